#pragma once
// The placement of a view's spreads on its pasteboard: the engine holds the
// tile model of the view mode, keeps the current spread, converts between
// pasteboard (view) coordinates and spread and object coordinates, and
// routes points to the spread and page under them.
#include "document/tile/ITileView.h"
#include "document/tile/TileModel.h"
#include "platform/classlib/CCmdTarget.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <memory>
#include <string>
#include <vector>

class DrawObject;
class KendrelDoc;
class Selection;
class Spread;

class CCmdUI;
class Layer;

// The first target of its view's command chain, so the last one asked.
class TileEngine : public CCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum ViewMode : int {
        kModeNone = 0,
        kModeSingle = 1,
        kModeMultiPage = 2,
        kModeMasters = 3,
        kModePrintPreview = 4,
        kModeLogo = 5,
        kModeTiled = 6,
        kModeDrawStudio = 7,
        kModeButtonStudio = 8,
    };
    static constexpr int kHintPagesAdded = 11;
    static constexpr int kHintPagesRemoved = 12;
    static constexpr int kHintRefreshed = 13;
    static constexpr int kHintCurrentPage = 14;

    // The view is not owned and may be none.
    explicit TileEngine(KendrelDoc* document, ITileView* view = nullptr);
    TileEngine(const TileEngine&) = delete;
    TileEngine& operator=(const TileEngine&) = delete;
    ~TileEngine() override;

    KendrelDoc* GetDocument() const { return m_document; }
    ITileView* GetView() const { return m_view; }
    TileModel* GetModel() const { return m_model.get(); }
    int GetViewMode() const { return m_mode; }
    int GetCurrentIndex() const { return m_current; }
    static bool IsPageMode(int mode) { return mode == kModeSingle || mode == kModeMultiPage || mode == kModeTiled; }
    bool IsSingleSpreadMode() const { return m_mode == kModeSingle || m_mode == kModeMasters; }
    bool IsNotTiledView() const { return m_mode != kModeTiled; }

    // Once, on the view's first update: normal pages at the first spread.
    void Init();
    // -1: the saved mode. Modes without a model of this library are refused.
    void SetViewMode(int mode, int spreadIndex);
    // Clamped to the last spread; the model hears it leave and enter.
    void SetCurrentPage(int spreadIndex);
    void ResetView();
    void RefreshView();
    // Hints 11 and 12 re-place the spreads; every hint reaches the model.
    void OnUpdate(int hint, CObject* object = nullptr);

    // The pasteboard's spreads as the model places them.
    void DrawSpreads(OrvelGDI::CRenderContext& rc);
    // Before the spreads: the model's own background, else the pasteboard.
    void DrawBackground(OrvelGDI::CRenderContext& rc);
    // The pasteboard's vertical gradient over the view and the extent.
    void DrawPasteboard(OrvelGDI::CRenderContext& rc);
    Spread* GetCurrentSpread() const;
    // The spread under a pasteboard point or rectangle; the document's mode
    // spread (its pasteboard) when no placed spread is there.
    Spread* GetSpreadAtPoint(CPoint point) const;
    Spread* GetSpreadInRect(const CRect& rect) const;
    bool IsOnPasteboard(CPoint point) const;
    int GetPageNumberAtPoint(CPoint point) const;
    // The objects under a pasteboard point or inside a rectangle, as the
    // model routes them; a negative tolerance is 4 screen pixels at the
    // view's zoom.
    bool HitTestPoint(std::vector<DrawObject*>& hits, CPoint point, int32_t tolerance = -1) const;
    bool HitTestRect(std::vector<DrawObject*>& hits, const CRect& rect) const;
    bool HitTestPolygon(std::vector<DrawObject*>& hits, const O2DPolyPolygon& lasso) const;
    bool HitTestConnector(std::vector<DrawObject*>& hits, CPoint point, int32_t tolerance = -1) const;
    // Objects of the masters under the point, for clicks through a page.
    bool HitTestMasters(std::vector<TileModel::MasterHit>& hits, CPoint point, int32_t tolerance = -1) const;
    // The dynamic guides' search: the nearest object vertex within the
    // distance of a pasteboard point, the excluded selection's objects left
    // out (a negative distance is 4 screen pixels).
    bool FindVertexNear(CPoint point, const Selection* excluded, DrawObject*& object, CPoint& vertex, int& kind,
                        int32_t distance = -1) const;

    O2DLtGeneral GetSpreadTransformAt(int index) const;
    O2DLtGeneral GetInverseSpreadTransformAt(int index) const;
    // Identity for no spread or one the model does not place.
    O2DLtGeneral GetSpreadToViewTransform(const Spread* spread) const;
    O2DLtGeneral GetViewToSpreadTransform(const Spread* spread) const;
    // The object's total transform, then its spread's placement (the current
    // spread's when the object has none).
    O2DLtGeneral GetObjectToViewTransform(DrawObject* object) const;
    O2DLtGeneral GetViewToObjectTransform(DrawObject* object) const;
    CPoint ViewPointToObject(CPoint point, DrawObject* object) const;

    // Shows a spread: masters switch to the master mode, page spreads back
    // to the page mode. Answers the model's new current index.
    int ShowSpread(Spread* spread);
    // 1-based page number.
    void GoToPage(int pageNumber);
    // The master of a page on a layer: false when there is none.
    bool GoToMasterOfPage(Layer* layer, int pagePosition);
    // The first page of the layer's spread with a master, else the first
    // non-primary layer whose first page has one.
    void GoToMasterOfLayer(Layer* layer);
    void SetMultiPageGrid(int rows, int columns);

    // The container an object sits in: its outermost group below the layer,
    // else its spread.
    DrawObject* GetHostOf(DrawObject* object) const;
    // The container it should sit in where it now lies: the model's choice,
    // else its outermost group, else the spread under its bounds.
    DrawObject* FindHostFor(DrawObject* object) const;
    // Moves each object (not locked) whose container changed into the new
    // one, keeping it where it lies on the pasteboard. Answers how many moved.
    int ReparentSelection(const std::vector<DrawObject*>& objects);
    void SetViewScale(ViewScale x, ViewScale y);
    ViewScale GetViewScaleX() const { return m_scaleX; }

    // Application settings the models read.
    bool ShowPageHints() const;
    bool GridDotsToBack() const;
    bool GuidesVisible() const;
    bool GuidesToBack() const;
    bool ShowBleed() const;
    bool CropPreview() const;
    bool TrimPageContent() const;
    bool CleanDesign() const;
    bool LayoutGuidesVisible() const;

    // Pasteboard colours, 0xRRGGBB. A mid-grey workspace colour gives way to
    // 0x888888 so the pages stand out.
    static uint32_t GetPasteboardBaseColour(uint32_t workspaceColour);
    uint32_t GetPasteboardBaseColour() const;
    uint32_t GetPasteboardTopColour(bool master) const;
    uint32_t GetPasteboardBottomColour(bool master) const;
    // The gradient's colour at height y of an area from top to bottom, the
    // same for every partial repaint.
    static uint32_t InterpolateColour(uint32_t top, uint32_t bottom, int32_t areaTop, int32_t areaBottom, int32_t y);

    // Command handlers (public so the view can route straight to them).
    void OnViewMode(uint32_t id);
    void OnUpdateViewMode(CCmdUI* ui);
    void OnMasterPage();
    void OnUpdateMasterPage(CCmdUI* ui);
    void OnFirstPage();
    void OnUpdateFirstPage(CCmdUI* ui);
    void OnHomePage();
    void OnUpdateHomePage(CCmdUI* ui);
    void OnLastPage();
    void OnUpdateLastPage(CCmdUI* ui);
    void OnNoAction(uint32_t id);
    void OnUpdateNextPage(CCmdUI* ui);
    void OnUpdatePreviousPage(CCmdUI* ui);
    void OnUpdateStatusStep(CCmdUI* ui);
    void OnStatusEnd(uint32_t id);
    void OnUpdateStatusEnd(CCmdUI* ui);
    // The command a status-bar page button stands for (next, previous,
    // first or last page, by the document's binding); the button takes its
    // enabled state and its tooltip (the command's name) from it. 0 for any
    // other id.
    uint32_t GetStatusButtonCommand(uint32_t id) const;

    static constexpr uint32_t kCmdFirstPage = 40635;
    static constexpr uint32_t kCmdHomePage = 40738;
    static constexpr uint32_t kCmdLastPage = 40962;
    static constexpr uint32_t kCmdStatusStepA = 40976;
    static constexpr uint32_t kCmdStatusEndA = 40977;
    static constexpr uint32_t kCmdNextPage = 41047;
    static constexpr uint32_t kCmdPreviousPage = 41119;
    static constexpr uint32_t kCmdStatusStepB = 41161;
    static constexpr uint32_t kCmdStatusEndB = 41162;
    static constexpr uint32_t kCmdMultiPage = 41523;
    static constexpr uint32_t kCmdMasterPage = 41524;
    static constexpr uint32_t kCmdNormalPage = 41530;
    static constexpr uint32_t kCmdTiledView = 41535;

private:
    // A negative tolerance is 4 screen pixels at the zoom, in document units.
    int32_t PointTolerance(int32_t tolerance) const;
    std::unique_ptr<TileModel> MakeModel(int mode);
    bool IsRightToLeftBinding() const;
    // Whether some layer of the current spread shows a master on any page.
    bool CurrentSpreadHasMaster() const;

    KendrelDoc* m_document; // not owned
    ITileView* m_view;      // not owned
    std::unique_ptr<TileModel> m_model;
    int m_mode = kModeNone;
    int m_savedMode = kModeNone;
    int m_current = 0;
    int m_savedIndex = 0;
    ViewScale m_scaleX;
    ViewScale m_scaleY;
};
