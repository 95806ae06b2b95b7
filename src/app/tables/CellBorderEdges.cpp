#include "app/tables/CellBorderEdges.h"

#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"

#include <initializer_list>

namespace {

struct BorderPreset {
    int controlId;
    std::initializer_list<int> edges;
};

// The picture buttons of the Border page and the edges each sets.
const BorderPreset kBorderPresets[] = {
    {11423, {0, 1, 2, 3, 4, 5}}, {11429, {0, 1, 2, 3}}, {11426, {4, 5}}, {11432, {0, 2, 4}}, {11425, {1, 3, 5}},
    {11428, {}},                 {11431, {1}},          {11424, {3}},    {11427, {0}},       {11430, {2}},
};

bool IsNoLine(const OrvelGDI::CLineStyle* style)
{
    return !style || style->IsNone();
}

bool IsNoFill(const OrvelGDI::CFill* fill)
{
    return !fill || fill->IsNone();
}

} // namespace

CellBorderEdges::CellBorderEdges() = default;
CellBorderEdges::~CellBorderEdges() = default;

void CellBorderEdges::SetEdgeLineStyle(int index, const OrvelGDI::CLineStyle* style)
{
    if (IsValid(index) && style)
        m_edges[index].style = style->Clone();
}

void CellBorderEdges::SetEdgeFill(int index, const OrvelGDI::CFill* fill)
{
    if (IsValid(index) && fill)
        m_edges[index].fill = fill->Clone();
}

const OrvelGDI::CLineStyle* CellBorderEdges::GetEdgeLineStyle(int index) const
{
    return IsValid(index) ? m_edges[index].style.get() : nullptr;
}

const OrvelGDI::CFill* CellBorderEdges::GetEdgeFill(int index) const
{
    return IsValid(index) ? m_edges[index].fill.get() : nullptr;
}

bool CellBorderEdges::IsSelected(int index) const
{
    return IsValid(index) && m_edges[index].selected;
}

bool CellBorderEdges::AnySelected() const
{
    for (const Edge& edge : m_edges)
        if (edge.selected)
            return true;
    return false;
}

void CellBorderEdges::Click(int index, bool add)
{
    if (!IsValid(index))
        return;
    if (!add)
        for (Edge& edge : m_edges)
            edge.selected = false;
    m_edges[index].selected = true;
}

bool CellBorderEdges::ApplyPreset(int controlId)
{
    for (const BorderPreset& preset : kBorderPresets) {
        if (preset.controlId != controlId)
            continue;
        for (Edge& edge : m_edges)
            edge.selected = false;
        bool set[kCount] = {};
        for (int index : preset.edges)
            set[index] = true;
        for (int index = 0; index < kCount; ++index) {
            if (set[index])
                SetEdge(index);
            else
                ClearEdge(index);
        }
        return true;
    }
    return false;
}

void CellBorderEdges::SetEdge(int index)
{
    if (!IsValid(index))
        return;
    Edge& edge = m_edges[index];
    if (IsNoLine(edge.style.get()) || edge.style->GetWidth() == 0)
        edge.style = std::make_unique<OrvelGDI::CLineStyleSolid>(kDefaultWidth);
    if (IsNoFill(edge.fill.get()))
        edge.fill = std::make_unique<OrvelGDI::CFillSolid>();
    edge.selected = true;
}

void CellBorderEdges::ClearEdge(int index)
{
    if (!IsValid(index))
        return;
    m_edges[index].style = std::make_unique<OrvelGDI::CLineStyleNone>();
    m_edges[index].selected = false;
}

void CellBorderEdges::GetShared(const OrvelGDI::CLineStyle*& style, const OrvelGDI::CFill*& fill) const
{
    style = nullptr;
    fill = nullptr;
    bool first = true;
    bool sameStyle = true;
    bool sameFill = true;
    for (const Edge& edge : m_edges) {
        if (!edge.selected)
            continue;
        if (first) {
            style = edge.style.get();
            fill = edge.fill.get();
            first = false;
            continue;
        }
        const bool styleEqual = style && edge.style ? style->IsEqual(*edge.style) : style == edge.style.get();
        const bool fillEqual = fill && edge.fill ? fill->IsEqual(*edge.fill) : fill == edge.fill.get();
        sameStyle = sameStyle && styleEqual;
        sameFill = sameFill && fillEqual;
    }
    if (!sameStyle)
        style = nullptr;
    if (!sameFill)
        fill = nullptr;
}

void CellBorderEdges::ApplyLineChoice(const OrvelGDI::CLineStyle& style, const OrvelGDI::CFill& fill)
{
    const bool noLine = style.IsNone() || fill.IsNone();
    for (Edge& edge : m_edges) {
        if (!edge.selected)
            continue;
        if (noLine) {
            edge.style = std::make_unique<OrvelGDI::CLineStyleNone>();
            edge.fill = std::make_unique<OrvelGDI::CFillNone>();
        } else {
            edge.style = style.Clone();
            edge.fill = fill.Clone();
        }
    }
    for (Edge& edge : m_edges)
        if (IsNoLine(edge.style.get()))
            edge.selected = false;
}
