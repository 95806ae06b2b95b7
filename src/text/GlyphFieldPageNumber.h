#pragma once
// A text field of the number of the page its text lands on, in the page's
// numbering style; "{PageNo}" where no page is known.

#include "text/GlyphFieldColumnInfo.h"

class GlyphFieldPageNumber : public GlyphFieldColumnInfo {
public:
    static constexpr char kClassName[] = "GlyphFieldPageNumber";

    GlyphFieldPageNumber() : GlyphFieldColumnInfo(Story::CLayout::kPageNumberInfo, 0) {}
    std::wstring GetDescription() const override { return L"{PageNo}"; }
    std::string GetStoredClassName() const override { return kClassName; }
};
