#pragma once
// A text field of the name, title or description of the page its text lies
// on, or of that page's first child, parent or neighbours in the site.

#include "text/GlyphFieldColumnInfo.h"

class GlyphFieldWebPageInfo : public GlyphFieldColumnInfo {
public:
    static constexpr char kClassName[] = "GlyphFieldWebPageInfo";
    // Names 0..4, titles 5..9, descriptions 10..14, each of this page, its
    // first child, parent, previous and next sibling.
    enum Kind { kThisPageName = 0, kThisPageTitle = 5, kThisPageDesc = 10, kKindCount = 15 };
    enum Relative { kThis, kChild, kParent, kPrevious, kNext };

    explicit GlyphFieldWebPageInfo(int kind = kThisPageName);
    static std::wstring GetLabel(int kind);
    std::wstring GetDescription() const override { return L"{" + GetLabel(GetKind()) + L"}"; }
    static Relative GetRelative(int kind) { return Relative(kind % 5); }

    std::string GetStoredClassName() const override { return kClassName; }
};
