#pragma once
// The placement of a view's spreads on its pasteboard: the engine holds the
// tile model of the view mode, keeps the current spread, converts between
// pasteboard (view) coordinates and spread and object coordinates, and
// routes points to the spread and page under them.
#include "document/tile/ITileView.h"
#include "document/tile/TileModel.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <memory>
#include <string>

class DrawObject;
class KendrelDoc;
class Spread;

class TileEngine {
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
    ~TileEngine();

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
    void OnUpdate(int hint);

    // The pasteboard's spreads as the model places them.
    void DrawSpreads(OrvelGDI::CRenderContext& rc);
    Spread* GetCurrentSpread() const;
    // The spread under a pasteboard point or rectangle; the document's mode
    // spread (its pasteboard) when no placed spread is there.
    Spread* GetSpreadAtPoint(CPoint point) const;
    Spread* GetSpreadInRect(const CRect& rect) const;
    bool IsOnPasteboard(CPoint point) const;
    int GetPageNumberAtPoint(CPoint point) const;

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
    bool GoToMasterOfPage(class Layer* layer, int pagePosition);
    void SetMultiPageGrid(int rows, int columns);
    void SetViewScale(ViewScale x, ViewScale y);
    ViewScale GetViewScaleX() const { return m_scaleX; }

    // Application settings the models read.
    bool ShowBleed() const;
    bool CleanDesign() const;

private:
    std::unique_ptr<TileModel> MakeModel(int mode);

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
