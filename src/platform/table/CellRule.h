#pragma once
// Which cells of a table one cell format styles, for tables of any size.
// Per axis: a first and last line, 1-based from the start when positive,
// from the end when negative (-1 the last); a last of 0 runs to the end of
// the body (the lines between the first and last border lines). A modulus
// (period, first, last) bands the body: body line j is covered only when
// (j - first body line) mod period lies between first and last.
#include "platform/geometry/CRect.h"

class CArchive;

namespace Table {

class CellRule {
public:
    struct Mod {
        int period = 1;
        int first = 0;
        int last = 0;
        bool operator==(const Mod&) const = default;
    };

    CellRule() = default;
    CellRule(int firstX, int lastX, int firstY, int lastY)
        : m_firstX(firstX), m_lastX(lastX), m_firstY(firstY), m_lastY(lastY)
    {
    }

    void SetXMod(int period, int first, int last) { m_xMod = {period, first, last}; }
    void SetYMod(int period, int first, int last) { m_yMod = {period, first, last}; }
    const Mod& GetXMod() const { return m_xMod; }
    const Mod& GetYMod() const { return m_yMod; }
    int GetFirstX() const { return m_firstX; }
    int GetLastX() const { return m_lastX; }
    int GetFirstY() const { return m_firstY; }
    int GetLastY() const { return m_lastY; }
    // Index of a cell format of the same table format.
    void SetFormat(int index) { m_format = index; }
    int GetFormat() const { return m_format; }

    // Whether the rule covers cell (x, y) of a table of `size` (columns,
    // rows) whose border lines are counted by `borders` (left first columns,
    // top header rows, right last columns, bottom footer rows).
    bool Covers(int x, int y, const CSize& size, const CRect& borders) const;
    // The cells of a sample grid of `size` the rule covers as one rectangle
    // (right and bottom excluded); the body's band for a banded rule.
    CRect GetRect(const CSize& size, const CRect& borders) const;

    bool operator==(const CellRule&) const = default;
    void Serialize(CArchive& ar);

private:
    int m_firstX = 1;
    int m_lastX = 0;
    int m_firstY = 1;
    int m_lastY = 0;
    Mod m_xMod;
    Mod m_yMod;
    int m_format = 0;
};

} // namespace Table
