#include "text/GlyphFieldWebPageInfo.h"

namespace {

// Two names end in a blank: stored documents carry them so.
const wchar_t* const kPageInfoNames[] = {
    L"ThisPageName", L"ChildPageName", L"ParentPageName", L"PrevPageName", L"NextPageName",
    L"ThisPageTitle", L"ChildPageTitle", L"ParentPageTitle", L"PrevPageTitle ", L"NextPageTitle",
    L"ThisPageDesc", L"ChildPageDesc", L"ParentPageDesc", L"PrevPageDesc ", L"NextPageDesc"};
const wchar_t* const kPageInfoLabels[] = {
    L"Page Name", L"Child Page Name", L"Parent Page Name", L"Previous Page Name", L"Next Page Name",
    L"Page Title", L"Child Page Title", L"Parent Page Title", L"Previous Page Title", L"Next Page Title",
    L"Page Description", L"Child Page Description", L"Parent Page Description", L"Previous Page Description",
    L"Next Page Description"};

} // namespace

GlyphFieldWebPageInfo::GlyphFieldWebPageInfo(int kind)
    : GlyphFieldColumnInfo(Story::CLayout::kPageInfo, kind, kPageInfoNames, kKindCount)
{
}

std::wstring GlyphFieldWebPageInfo::GetLabel(int kind)
{
    return kind >= 0 && kind < kKindCount ? kPageInfoLabels[kind] : L"";
}
