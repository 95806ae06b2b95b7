#pragma once
// A text field of information about the object that shows the text (the
// name or place of the slider panel holding it).

#include "text/GlyphFieldColumnInfo.h"

class GlyphFieldObjectInfo : public GlyphFieldColumnInfo {
public:
    static constexpr char kClassName[] = "GlyphFieldObjectInfo";
    enum Kind { kSliderPanelName, kSliderPanelIndex, kKindCount };

    explicit GlyphFieldObjectInfo(int kind = kSliderPanelName);
    // Empty for a kind outside the table.
    static std::wstring GetLabel(int kind);
    std::wstring GetDescription() const override { return L"{" + GetLabel(GetKind()) + L"}"; }

    std::string GetStoredClassName() const override { return kClassName; }
};
