#pragma once
// The logo studio's view: one canvas (the first page of the document's logo
// spread) around the logo being designed, the design area inside the canvas
// layout's margins. The canvas follows the selection unless the user fixed it.
#include "document/Layout.h"
#include "document/Selection.h"
#include "document/tile/TileModel.h"

#include <memory>

namespace OrvelGDI {
class CColour;
}
class LogoObject;

class TileLogo : public TileModel {
public:
    static constexpr int32_t kInch = 72000;
    static constexpr int kHintSelected = 4;
    static constexpr int kHintDeselected = 5;
    static constexpr int kHintObjectsChanged = 7;
    static constexpr int kHintObjectsAltered = 9;
    static constexpr int kHintObjectsAdded = 18;
    static constexpr int kHintLayoutChanged = 71;
    static constexpr int kHintLayoutApplied = 73;
    static constexpr int kHintCanvasRefit = 95;

    explicit TileLogo(TileEngine& engine);
    ~TileLogo() override;

    Spread* GetSpreadAt(int index) const override;
    int GetSpreadCount() const override { return 1; }
    int IndexOfSpread(const Spread* spread) const override;
    CRect GetExtent() override;
    CRect GetCurrentSpreadBounds() override;
    bool IsSpreadPlaced(const Spread*) const override { return true; }
    int GetSpreadIndexAtPoint(CPoint) override { return 0; }
    int GetSpreadIndexInRect(const CRect&) override { return 0; }
    void Draw(OrvelGDI::CRenderContext& rc) override;
    DrawObject* FindHostForObject(DrawObject* object) override;
    void OnUpdate(int hint, CObject* object) override;
    // Only the logo being designed is hit; nothing without one.
    bool HitTestPoint(std::vector<DrawObject*>& hits, CPoint point, int32_t tolerance) override;
    bool HitTestRect(std::vector<DrawObject*>& hits, const CRect& rect) override;

    // Created when missing.
    Spread* GetLogoSpread() const;
    LogoObject* GetLogoObject() const;
    const Selection* GetSelection() const { return m_selection.get(); }
    // The canvas goes round the selection's bounds; a logo brings back its
    // guides, layout and canvas colour. Null lets go of the selection.
    void SetSelection(const Selection* selection);
    void AddToSelection(DrawObject* object);
    void SetCanvasColour(const OrvelGDI::CColour* colour);
    const OrvelGDI::CColour* GetCanvasColour() const { return m_canvasColour.get(); }
    // The design area stays; the canvas takes the new layout's margins.
    void ApplyCanvasLayout(const Layout& layout);
    const Layout& GetCanvasLayout() const { return m_layout; }
    // Centres the selection (with the extra area) in the design area and
    // grows the canvas to hold it; the fixed-canvas setting stops all but a
    // forced fit.
    void FitCanvas(const CRect* extra, bool forced = false);
    void FitCanvasToSelection();
    CRect GetLogoSpreadRect() const;
    bool IsCanvasFixed() const { return m_canvasFixed; }

private:
    CRect SelectionBounds() const;
    // The area inside the canvas's margins.
    CRect DesignArea() const;
    void SetCanvas(const CRect& rect);
    void Invalidate(const CRect& area) const;
    Page* CanvasPage() const;

    std::unique_ptr<Selection> m_selection;
    std::unique_ptr<OrvelGDI::CColour> m_canvasColour;
    Layout m_layout;
    bool m_canvasFixed;
    CRect m_shadowOffset;
};
