#pragma once
// The user's own code attached to a page and to the master pages under it,
// by where the page writer puts it. A master's code comes before the page's.
#include "web/export/engine/HtmlCodeWriter.h"

#include <vector>

class Spread;

class PageCode {
public:
    // Page slot and the master slot of the same place.
    struct Place {
        int32_t page;
        int32_t master;
    };
    static constexpr Place kPreamble{6809, 6810};
    static constexpr Place kHead{6811, 6812};
    static constexpr Place kBodyStyle{6813, 6814};
    static constexpr Place kBodyTag{6815, 6816};
    static constexpr Place kBodyStart{6817, 6818};
    static constexpr Place kPageStart{6819, 6820};
    static constexpr Place kPageEnd{6821, 6822};
    static constexpr Place kBodyEnd{6823, 6824};
    static constexpr Place kPostamble{6825, 6826};
    static constexpr Place kStyleSheet{6827, 6828};
    static constexpr Place kPageDivStyle{9818, 9817};
    static constexpr Place kPageDivTag{9820, 9819};
    static constexpr Place kAfterPageDiv{6854, 6855};

    // The page at `position` of the spread, and the masters its layers put
    // under it.
    PageCode(const Spread& spread, int position, HtmlCodeWriter::Tokens tokens);

    // The master pages under the page, each once.
    const std::vector<const Spread*>& GetMasters() const { return m_masters; }

    // Code as it stands, one piece a line; empty when there is none.
    std::wstring Code(Place place) const;
    // For the inside of a style attribute, pieces joined by ';'.
    std::wstring StyleAttribute(Place place) const;
    // For the inside of a style element.
    std::wstring StyleElement(Place place) const;
    // For the attributes of a tag, each led by a blank.
    std::wstring TagAttributes(Place place) const;

private:
    using Form = std::wstring (*)(const HTMLAnnotationListOwner&, int32_t, const HtmlCodeWriter::Tokens&);
    std::wstring Join(Place place, Form form, const wchar_t* separator) const;

    const Spread& m_spread;
    std::vector<const Spread*> m_masters;
    HtmlCodeWriter::Tokens m_tokens;
};
