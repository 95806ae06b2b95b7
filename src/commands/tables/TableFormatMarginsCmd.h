#pragma once
// Sets the text margins of the cells of a range, the sides chosen by bits;
// the margins before are kept on every run for undo.
#include "commands/tables/TableSelectionCmd.h"
#include "platform/geometry/CRect.h"

#include <vector>

class TableFormatMarginsCmd : public TableSelectionCmd {
public:
    // Bits of `sides`, applied in this order: the later win for a side.
    static constexpr int kLeft = 0x02;
    static constexpr int kRight = 0x04;
    // The side text starts (ends) on: left (right) in a left-to-right
    // table, right (left) in a right-to-left one.
    static constexpr int kStart = 0x40;
    static constexpr int kEnd = 0x80;
    static constexpr int kTop = 0x01;
    static constexpr int kBottom = 0x08;

    // Margins left, top, right, bottom in document units.
    TableFormatMarginsCmd(const Table::CRange& range, const CRect& margins, int sides)
        : m_range(range), m_margins(margins), m_sides(sides)
    {
    }

    std::wstring GetDescription(int) const override { return L"Table Cell Formatting"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    CRect NewMargins(const CRect& current, bool rightToLeft) const;
    // Gives the cell the margins when they differ; its text is composed again.
    static void SetMargins(Table::CCell& cell, const CRect& margins);

    Table::CRange m_range;
    CRect m_margins;
    int m_sides;
    std::vector<CRect> m_savedMargins;
    // Rows the new margins grew shrink back on undo.
    std::vector<int> m_savedPosX;
    std::vector<int> m_savedPosY;
};
