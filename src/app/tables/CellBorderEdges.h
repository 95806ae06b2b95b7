#pragma once
// The six edges of a selected cell range as the Border page edits them: per
// edge a line style, a fill and whether it is selected. Index order left,
// top, right, bottom, inside vertical, inside horizontal.
#include <array>
#include <memory>

namespace OrvelGDI {
class CFill;
class CLineStyle;
} // namespace OrvelGDI

class CellBorderEdges {
public:
    static constexpr int kCount = 6;
    // The engine's side mask of each edge.
    static constexpr std::array<unsigned, kCount> kMasks{64, 1, 128, 8, 32, 16};
    // A set edge that had no drawable line gets a solid line of 0.75 point.
    static constexpr double kDefaultWidth = 750;

    CellBorderEdges();
    ~CellBorderEdges();

    // Absent values are ignored.
    void SetEdgeLineStyle(int index, const OrvelGDI::CLineStyle* style);
    void SetEdgeFill(int index, const OrvelGDI::CFill* fill);
    const OrvelGDI::CLineStyle* GetEdgeLineStyle(int index) const;
    const OrvelGDI::CFill* GetEdgeFill(int index) const;
    bool IsSelected(int index) const;
    bool AnySelected() const;

    // A click on an edge selects it alone; with `add` it joins the others.
    void Click(int index, bool add);
    // The preset of a picture button (its control id); false for an id that
    // is no preset. Every edge is unselected first.
    bool ApplyPreset(int controlId);
    // Gives the edge a drawable line and a fill when it lacks them, and
    // selects it.
    void SetEdge(int index);
    // The edge draws nothing and is unselected.
    void ClearEdge(int index);

    // What the line dialog opens with: the selected edges' first style and
    // fill, each only when every selected edge shares it (null otherwise).
    void GetShared(const OrvelGDI::CLineStyle*& style, const OrvelGDI::CFill*& fill) const;
    // The line dialog's answer for every selected edge. A colour without a
    // line, or a line without a colour, is no line; edges left without a
    // line become unselected.
    void ApplyLineChoice(const OrvelGDI::CLineStyle& style, const OrvelGDI::CFill& fill);

private:
    struct Edge {
        std::unique_ptr<OrvelGDI::CLineStyle> style;
        std::unique_ptr<OrvelGDI::CFill> fill;
        bool selected = false;
    };
    static bool IsValid(int index) { return index >= 0 && index < kCount; }
    std::array<Edge, kCount> m_edges;
};
