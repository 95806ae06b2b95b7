#include "text/GlyphFieldObjectInfo.h"

namespace {

const wchar_t* const kObjectInfoNames[] = {L"SliderPanelName", L"SliderPanelIndex"};
const wchar_t* const kObjectInfoLabels[] = {L"Slider Panel Name", L"Slider Panel Index"};

} // namespace

GlyphFieldObjectInfo::GlyphFieldObjectInfo(int kind)
    : GlyphFieldColumnInfo(Story::CLayout::kObjectInfo, kind, kObjectInfoNames, kKindCount)
{
}

std::wstring GlyphFieldObjectInfo::GetLabel(int kind)
{
    return kind >= 0 && kind < kKindCount ? kObjectInfoLabels[kind] : L"";
}
