#pragma once
// One paragraph itemized and shaped: bidirectional levels (ICU), script and
// font runs with fallback fonts, glyphs from HarfBuzz, each character's
// advance and the line-break opportunities (ICU). Composition fits lines from
// it without shaping again; an edit that touches the paragraph makes a new one.
//
// Offsets are character offsets inside the paragraph; measures are in the
// root's units.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CParaAtts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class OCFontMap;

namespace Story {

class CFont;

class CShapedParagraph : public Kernel::CRefCount {
public:
    // Characters [start, next run's start) carry `atts`.
    struct AttsRun {
        size_t start;
        Kernel::CPtr<const CGlyphAtts> atts;
    };
    struct Glyph {
        uint32_t id;
        double advance;
        double dx;
        double dy;
        size_t cluster;  // offset of the first character of the glyph's cluster
    };
    // Characters of one font, attributes, script and level; glyphs in
    // visual order (right to left items reversed, as shaped).
    struct Item {
        size_t start;
        size_t end;
        const CFont* font;  // null for a tab or text no font can show
        Kernel::CPtr<const CGlyphAtts> atts;
        double size;  // em size
        uint8_t level;
        bool isTab;
        std::vector<Glyph> glyphs;
        double ascent;
        double descent;
        double lineGap;
        Kernel::CPtr<CGlyphPlaceHolder> object;  // the object a U+FFFC stands for
    };
    // Objects in the paragraph, by offset in it.
    using Objects = std::vector<std::pair<size_t, Kernel::CPtr<CGlyphPlaceHolder>>>;
    enum Break : uint8_t { kNoBreak = 0, kSoftBreak = 1, kHardBreak = 2 };

    // `text` is the paragraph without its paragraph end; the runs cover it
    // (the first starts at 0 and carries the attributes of an empty paragraph too).
    // A face the font map substitutes is shaped in its substitute.
    CShapedParagraph(std::wstring_view text, const std::vector<AttsRun>& runs, const CParaAtts& para,
                     int unitsPerInch, const Objects& objects = {}, const OCFontMap* fontMap = nullptr);

    size_t GetLength() const { return m_advances.size(); }
    const std::vector<Item>& GetItems() const { return m_items; }
    uint8_t GetBaseLevel() const { return m_baseLevel; }
    // Advance of each character (a cluster's whole advance on its first character).
    const std::vector<double>& GetAdvances() const { return m_advances; }
    // Whether a line may end before character i (i in 1..length; length is the paragraph's end).
    Break BreakBefore(size_t i) const { return i < m_breaks.size() ? Break(m_breaks[i]) : kNoBreak; }
    bool IsSpace(size_t i) const { return i < m_space.size() && m_space[i]; }
    // The item holding character i (the last item for the paragraph's end).
    size_t ItemAt(size_t i) const;
    // Metrics of an empty paragraph (or its end).
    double GetEmptyAscent() const { return m_emptyAscent; }
    double GetEmptyDescent() const { return m_emptyDescent; }

    struct Utf16;

private:
    void Itemize(std::u32string_view text, const std::vector<AttsRun>& runs, const std::vector<uint8_t>& levels,
                 const OCFontMap* fontMap, int unitsPerInch, const Objects& objects);
    // Shapes `length` characters of the text from `start` (the rest is context) into the item.
    void Shape(std::u32string_view text, Item& item, size_t start, size_t length) const;
    void FindBreaks(std::u32string_view text, const Utf16& utf16);

    std::vector<Item> m_items;
    std::vector<double> m_advances;
    std::vector<uint8_t> m_breaks;
    std::vector<uint8_t> m_space;
    std::vector<int> m_scripts;  // ICU script code per item
    // Characters shown as small capitals (lower-case letters of small-caps text).
    std::vector<uint8_t> m_smallCaps;
    uint8_t m_baseLevel = 0;
    double m_emptyAscent = 0;
    double m_emptyDescent = 0;
};

} // namespace Story
