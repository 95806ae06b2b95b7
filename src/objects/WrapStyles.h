#pragma once
// How text wraps past an object, as the text engine names them in files. The
// names are stored in documents and must never change.
// (These belong with the text engine and move to it when it is built.)

#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/EnumNames.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Story {

// In the order the wrap-settings dialog offers them.
enum WrapStyle : int {
    WRAP_NONE = 0,
    WRAP_TOP_AND_BOTTOM = 1,
    WRAP_SQUARE = 2,
    WRAP_TIGHT = 3,
    WRAP_INSIDE = 4,
    WRAP_EDGE = 5,
};

enum WrapToSide : int {
    WRAP_SIDE_ALL = 0,
    WRAP_SIDE_BOTH = 1,
    WRAP_SIDE_LEFT = 2,
    WRAP_SIDE_RIGHT = 3,
    WRAP_SIDE_LARGEST = 4,
};

// What text layout keeps clear of: the wrap settings and, in spread
// coordinates, either a rectangle or polygons (one list of points with the
// point count of each polygon).
class CWrapShapeCopy : public Kernel::CRefCount {
public:
    void SetWrapStyle(int style) { m_style = style; }
    void SetWrapToSide(int side) { m_side = side; }
    void SetBorders(const CRect& borders) { m_borders = borders; }
    void SetRectangle(const CRect& r)
    {
        m_isRectangle = true;
        m_rectangle = r;
        m_points.clear();
        m_counts.clear();
    }
    void SetPolygon(const CPoint* points, std::size_t count) { SetPolyPolygon(points, &count, 1); }
    void SetPolyPolygon(const CPoint* points, const std::size_t* counts, std::size_t polygons)
    {
        m_isRectangle = false;
        m_rectangle = CRect();
        m_counts.assign(counts, counts + polygons);
        std::size_t total = 0;
        for (std::size_t c : m_counts)
            total += c;
        m_points.assign(points, points + total);
    }

    int GetWrapStyle() const { return m_style; }
    int GetWrapToSide() const { return m_side; }
    const CRect& GetBorders() const { return m_borders; }
    bool IsRectangle() const { return m_isRectangle; }
    const CRect& GetRectangle() const { return m_rectangle; }
    const std::vector<CPoint>& GetPoints() const { return m_points; }
    const std::vector<std::size_t>& GetCounts() const { return m_counts; }

private:
    int m_style = WRAP_NONE;
    int m_side = WRAP_SIDE_ALL;
    CRect m_borders;
    bool m_isRectangle = false;
    CRect m_rectangle;
    std::vector<CPoint> m_points;
    std::vector<std::size_t> m_counts;
};

} // namespace Story

template <>
inline const wchar_t* const Kernel::EnumTraits<Story::WrapStyle>::c_names[] = {
    L"None", L"TopAndBottom", L"Square", L"Tight", L"Inside", L"Edge", L""};

template <>
inline const wchar_t* const Kernel::EnumTraits<Story::WrapToSide>::c_names[] = {
    L"All", L"BothSides", L"Left", L"Right", L"LargestSide", L""};
