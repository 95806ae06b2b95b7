#include "text/GlyphFieldDocInfo.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/story/CLayout.h"
#include "text/IStoryRootHost.h"
#include "text/StoryRoot.h"

namespace {

const wchar_t* const kDocInfoNames[] = {L"FileName", L"Title",    L"Author",  L"PageCount",
                                        L"LastEdit", L"Revision", L"BaseUrl", L"SiteName"};
const wchar_t* const kDocInfoLabels[] = {L"Site Filename",  L"Site Title", L"Author",   L"Page Count",
                                         L"Last Edit Time", L"Revision Count", L"Base URL", L"Site Name"};

} // namespace

std::wstring GlyphFieldDocInfo::GetLabel(int kind)
{
    return kDocInfoLabels[kind >= 0 && kind < kKindCount ? kind : kTitle];
}

const wchar_t* GlyphFieldDocInfo::GetPropertyName(int kind)
{
    return kDocInfoNames[kind >= 0 && kind < kKindCount ? kind : kTitle];
}

std::wstring GlyphFieldDocInfo::Expand() const
{
    const Story::CLayout* layout = GetExpandingLayout();
    if (layout && layout->IsShowFieldDescription())
        return GetDescription();
    const auto* root = layout ? dynamic_cast<const StoryRoot*>(layout->GetRoot()) : nullptr;
    return root && root->GetHost() ? root->GetHost()->GetDocInfo(GetKind()) : std::wstring();
}

bool GlyphFieldDocInfo::WriteProperties(IClassProperty* node) const
{
    if (GetKind() != kFileName)
        node->AddAttribute(L"format", CVariant(std::wstring(GetPropertyName(GetKind()))));
    return true;
}

bool GlyphFieldDocInfo::ReadProperties(IClassProperty* node)
{
    const std::wstring name = node->GetAttributeStr(L"format");
    for (int kind = 0; kind < kKindCount; ++kind)
        if (name == kDocInfoNames[kind])
            m_kind = kind;
    return true;
}
