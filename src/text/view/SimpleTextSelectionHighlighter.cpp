#include "text/view/SimpleTextSelectionHighlighter.h"

#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CSelection.h"

#include <algorithm>
#include <cmath>

SimpleTextSelectionHighlighter::SimpleTextSelectionHighlighter(OrvelGDI::CRenderContext* rc, bool lightStyle,
                                                               bool mergeMode, bool boundsOnly)
    : m_rc(rc), m_light(lightStyle), m_merge(mergeMode), m_boundsOnly(boundsOnly || !rc)
{
}

void SimpleTextSelectionHighlighter::VisitSelection(Story::CSelection& selection, Story::CLayout& layout)
{
    m_wholeSelection = true;
    for (const Story::CSelection::Range& range : selection.GetRanges())
        if (range.from != range.to)
            VisitRange(layout, range.from, range.to);
    m_wholeSelection = false;
}

void SimpleTextSelectionHighlighter::VisitRange(Story::CLayout& layout, size_t from, size_t to)
{
    m_from = from;
    m_to = to;
    Walk(layout);
    FlushHighlights();
}

bool SimpleTextSelectionHighlighter::PrepareColumn(Story::CColumn&, O2DLtGeneral& toDevice)
{
    toDevice = O2DLtGeneral();
    return true;
}

bool SimpleTextSelectionHighlighter::VisitColumn(Story::CColumn& column)
{
    // A column outside the range, or one the subclass cannot place, is passed over (the walk goes on).
    m_skip = column.GetLines().empty() || column.GetEnd() <= m_from || column.GetStart() >= m_to
             || !PrepareColumn(column, m_current);
    return true;
}

bool SimpleTextSelectionHighlighter::VisitLine(Story::CColumn& column, const Story::CLine& line, size_t)
{
    if (m_skip)
        return true;
    // The pieces may stand in any visual order (mixed directions): their box.
    O2DDblRect box;
    if (line.GetRangeBox(m_from, m_to, box))
        AddHighlightRect(&column, box);
    // A selected object placed away from its line shows as selected where it stands.
    for (const Story::CLineRun& run : line.runs)
        if (run.object && run.floating && run.start >= m_from && run.start < m_to)
            HighlightObjectBox(column, O2DDblRect(run.floatLeft, run.floatTop, run.floatLeft + run.floatWidth,
                                                  run.floatTop + run.floatHeight));
    return true;
}

void SimpleTextSelectionHighlighter::HighlightObjectBox(Story::CColumn& column, const O2DDblRect& box)
{
    // Drawn alone, never merged into the outline of the text.
    O2DDblRect bounds = GetColumnHighlightBounds(&column);
    if (bounds.Width() <= 0 && bounds.Height() <= 0)
        bounds = box;
    else
        bounds = O2DDblRect(std::min(bounds.left, box.left), std::min(bounds.top, box.top),
                            std::max(bounds.right, box.right), std::max(bounds.bottom, box.bottom));
    RecordBounds(&column, bounds);
    DrawThrough({MergedOutline(&box, nullptr)}, m_current);
}

void SimpleTextSelectionHighlighter::RecordBounds(Story::CColumn* column, const O2DDblRect& rect)
{
    m_bounds[column] = rect;
}

O2DDblRect SimpleTextSelectionHighlighter::GetColumnHighlightBounds(const Story::CColumn* column) const
{
    const auto it = m_bounds.find(column);
    return it == m_bounds.end() ? O2DDblRect() : it->second;
}

void SimpleTextSelectionHighlighter::AddHighlightRect(Story::CColumn* column, const O2DDblRect& rect)
{
    if (m_merge) {
        m_collected.push_back({rect, column, m_current});
        return;
    }
    RecordBounds(column, rect);
    DrawThrough({MergedOutline(&rect, nullptr)}, m_current);
}

std::vector<O2DDblPoint> SimpleTextSelectionHighlighter::MergedOutline(const O2DDblRect* first, const O2DDblRect* block)
{
    const auto box = [](const O2DDblRect& r) {
        return std::vector<O2DDblPoint>{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    };
    if (!first && !block)
        return {};
    if (!block)
        return box(*first);
    if (!first)
        return box(*block);
    const double m = (block->top + first->bottom) / 2;
    const double right = std::max(first->right, block->right);
    return {{first->left, first->top}, {first->right, first->top}, {first->right, m},     {right, m},
            {right, block->bottom},    {block->left, block->bottom}, {block->left, m}, {first->left, m}};
}

void SimpleTextSelectionHighlighter::FlushHighlights()
{
    if (!m_merge) {
        m_collected.clear();
        return;
    }
    size_t i = 0;
    while (i < m_collected.size()) {
        // A group: consecutive rectangles drawn through the same transform (one object).
        size_t end = i + 1;
        while (end < m_collected.size() && m_collected[end].transform == m_collected[i].transform)
            ++end;
        O2DDblRect first;
        O2DDblRect block;
        bool hasFirst = false;
        bool hasBlock = false;
        for (size_t k = i; k < end; ++k) {
            const O2DDblRect& r = m_collected[k].rect;
            if (k == i && m_wholeSelection && end - i > 1) {
                first = r;
                hasFirst = true;
            } else if (!hasBlock) {
                block = r;
                hasBlock = true;
            } else {
                block = {std::min(block.left, r.left), std::min(block.top, r.top), std::max(block.right, r.right),
                         std::max(block.bottom, r.bottom)};
            }
        }
        const std::vector<O2DDblPoint> outline = MergedOutline(hasFirst ? &first : nullptr, hasBlock ? &block : nullptr);
        O2DDblRect bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const O2DDblPoint& p : outline)
            bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
                      std::max(bounds.bottom, p.y)};
        RecordBounds(m_collected[i].column, bounds);
        DrawThrough({outline}, m_collected[i].transform);
        i = end;
    }
    m_collected.clear();
}

void SimpleTextSelectionHighlighter::DrawThrough(const Shape& shape, const O2DLtGeneral& transform)
{
    if (m_boundsOnly)
        return;
    m_rc->PushWorldTransform(transform);
    DrawHighlight(shape);
    m_rc->PopWorldTransform();
}

void SimpleTextSelectionHighlighter::DrawHighlight(const Shape& shape)
{
    if (m_boundsOnly || shape.empty())
        return;
    const uint32_t colour = m_rc->GetRCFlag(kDarkFlag) ? kDarkColour : kColour;
    const OrvelGDI::CRGBColour rgb(colour);
    const double pixel = m_rc->OneLogicalPixel();
    m_rc->PushBrush(OrvelGDI::CGDIBrush(rgb, m_light ? kLightOpacity : kOutlineOpacity));
    m_rc->PushPen(m_light ? OrvelGDI::CGDIPen::GetNull() : OrvelGDI::CGDIPen(rgb, pixel));
    const OrvelGDI::FillMode before = m_rc->SetPolyFillMode(OrvelGDI::FillMode::Winding);
    std::vector<O2DDblPoint> points;
    std::vector<size_t> counts;
    for (const auto& figure : shape) {
        points.insert(points.end(), figure.begin(), figure.end());
        counts.push_back(figure.size());
    }
    m_rc->PolyPolygon(points.data(), counts.data(), counts.size());
    m_rc->SetPolyFillMode(before);
    m_rc->PopPen();
    m_rc->PopBrush();
}
