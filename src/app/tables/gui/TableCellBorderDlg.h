#pragma once
// The Border page of "Cell Properties": which of the six edges of the
// selected cells to set, by picture presets or by clicking the edge
// picture, and the line and colour they take.
#include "app/tables/CellBorderEdges.h"

#include <wx/panel.h>

#include <functional>

class EdgeCtrl;
class wxButton;

class TableCellBorderDlg : public wxPanel {
public:
    static constexpr int kLineStyle = 12838;
    static constexpr int kFirstPreset = 11423;
    static constexpr int kLastPreset = 11432;

    // Asks for the line of the selected edges, prefilled with the shared
    // style and fill (either may be null); false when cancelled.
    using LineChooser = std::function<bool(wxWindow* parent, const OrvelGDI::CLineStyle* style,
                                           const OrvelGDI::CFill* fill, std::unique_ptr<OrvelGDI::CLineStyle>& chosen,
                                           std::unique_ptr<OrvelGDI::CFill>& chosenFill)>;

    explicit TableCellBorderDlg(wxWindow* parent);

    CellBorderEdges& GetEdges() { return m_edges; }
    const CellBorderEdges& GetEdges() const { return m_edges; }
    void SetLineChooser(LineChooser chooser) { m_chooser = std::move(chooser); }

    // What the buttons do, callable from tests.
    void PressPreset(int controlId);
    void ChooseLineStyle();

    wxButton* GetLineStyleButton() const { return m_lineStyle; }
    EdgeCtrl* GetEdgeCtrl() const { return m_edgeCtrl; }

private:
    void UpdateButtons();

    CellBorderEdges m_edges;
    LineChooser m_chooser;
    EdgeCtrl* m_edgeCtrl;
    wxButton* m_lineStyle;
};
