#pragma once
// How a list paragraph's marker is published: as the marker of an HTML list
// where a CSS list style shows that very marker (the usual bullets, and
// numbers in decimal, letter or Roman form followed by '.'), else as the
// program draws it.
#include <string>

namespace Story {
class CParaAtts;
}

struct HtmlListMarker {
    enum Kind { kDrawn, kBullet, kNumbered };
    Kind kind = kDrawn;
    // The list style number of GetListStyleType (1..8).
    int style = 0;
    // The number a numbered item shows.
    int value = 0;

    // `marker` is the text the program draws before the paragraph.
    static HtmlListMarker For(const Story::CParaAtts& para, const std::wstring& marker);
    const wchar_t* Tag() const { return kind == kNumbered ? L"ol" : L"ul"; }
};
