#pragma once
// What the Font page of a cell format edits: the character attributes of
// the cell format's glyph change (font, size, position, capitals, weight
// and italic, underline, strikethrough). An attribute the change leaves
// unset shows as no choice and stays unset unless the user picks one.
#include "platform/kernel/CRefCount.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Story {
class CGlyphAttsDelta;
}

class CellFontValues {
public:
    // Styles in list order.
    enum Style { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };
    // The engine's size unit: hundredths of a point.
    static constexpr int kSizeUnitsPerPoint = 100;

    // A changeable copy of the delta (a new empty one for none).
    explicit CellFontValues(const Story::CGlyphAttsDelta* atts);
    ~CellFontValues();

    const Story::CGlyphAttsDelta& GetAtts() const { return *m_atts; }

    std::optional<std::wstring> GetFontName() const;
    void SetFontName(const std::wstring& name);
    // Points; nothing when unset. An empty box removes the size.
    std::optional<double> GetSize() const;
    void SetSize(std::optional<double> points);
    // 0 none, 1 subscript, 2 superscript as the list shows them.
    std::optional<int> GetPosition() const;
    void SetPosition(int entry);
    // 0 none, 1 small capitals, 2 all capitals.
    std::optional<int> GetCaps() const;
    void SetCaps(int entry);
    // Only when both weight and italic are set.
    std::optional<Style> GetStyle() const;
    void SetStyle(Style style);
    std::optional<bool> GetUnderline() const;
    // A click on the box: set when it was unset or clear, else clear.
    void ClickUnderline();
    std::optional<bool> GetStrikethrough() const;
    void SetStrikethrough(bool on);
    // Text and highlight colours (0x00BBGGRR); nothing when unset. Setting
    // nothing removes the colour.
    enum ColourKind { kTextColour, kHighlight };
    std::optional<uint32_t> GetColour(ColourKind kind) const;
    void SetColour(ColourKind kind, std::optional<uint32_t> colour);

private:
    std::optional<bool> Flag(int attribute) const;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_atts;
};
