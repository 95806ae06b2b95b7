#pragma once
// Print preview: the printer sheets that a paginator makes of the document,
// laid out in a grid on the pasteboard one centimetre apart, each drawn as
// paper with its crop marks and the spreads placed on it.
#include "document/print/BasePaginate.h"
#include "document/tile/TileModel.h"
#include "platform/print/CDocPrintInfoBase.h"
#include "platform/print/OCPrinter.h"

#include <memory>
#include <vector>

class TilePrinter : public TileModel {
public:
    static constexpr int32_t kGap = 28346; // 1 cm
    static constexpr int kHintPrinterChanged = 27;
    static constexpr int kMaxPreviewRecords = 200;

    explicit TilePrinter(TileEngine& engine);
    ~TilePrinter() override;

    CRect GetExtent() override { return m_extent; }
    bool IsSpreadPlaced(const Spread* spread) const override;
    bool CanInsertPages() const override { return false; }
    // The spread index of the first placement under the point; the hit is
    // kept for GetSpreadTransform.
    int GetSpreadIndexAtPoint(CPoint point) override;
    int GetSpreadIndexInRect(const CRect&) override { return -1; }
    void Draw(OrvelGDI::CRenderContext& rc) override;
    // The last hit placement onto the pasteboard; the index is not read.
    O2DLtGeneral GetSpreadTransform(int index) const override;
    void Reset() override;
    void OnPagesRemoved() override;
    void OnPagesAdded() override;
    void OnEnterSpread() override;
    void OnUpdate(int hint, CObject* object) override;
    CRect GetZoomFitRect() override;
    // Sheets show the document; nothing on them is picked.
    bool HitTestPoint(std::vector<DrawObject*>&, CPoint, int32_t) override { return false; }
    bool HitTestRect(std::vector<DrawObject*>&, const CRect&) override { return false; }
    bool HitTestPolygon(std::vector<DrawObject*>&, const O2DPolyPolygon&) override { return false; }
    bool HitTestConnector(std::vector<DrawObject*>&, CPoint, int32_t) override { return false; }
    bool HitTestMasters(std::vector<MasterHit>&, CPoint, int32_t) override { return false; }

    // A new printer or new settings: a new paginator by print mode, then
    // the sheets again. The model keeps its own copies of both.
    void SetPrinter(const OCPrinter& printer, const OrvelGDI::CDocPrintInfoBase& settings);
    // The printer and settings again, as after a change of either.
    void RefreshPrinter();
    void Repaginate();
    // Values below 1 count as 1; the current sheet goes back to the first.
    void SetPreviewGrid(int rows, int columns, bool force);

    // The merge records a preview shows: the selected one alone, or the
    // first ones up to the preview's limit.
    static std::vector<int> PreviewRecords(int recordCount, int selectedRecord);

    BasePaginate* GetPaginator() const { return m_paginator.get(); }
    int GetPreviewRows() const { return m_rows; }
    int GetPreviewColumns() const { return m_columns; }
    int GetCurrentSheet() const { return m_currentSheet; }
    CSize GetPaper() const { return CSize(m_paperWidth, m_paperHeight); }
    // Sheet to pasteboard: the sheet's cell of the grid, turned with the
    // paginator's rotated flag.
    O2DLtGeneral GetSheetTransform(int sheet) const;

private:
    bool Ready() const { return m_paginator != nullptr; }
    void RereadExtent();

    CRect m_extent{0, 0, 1000, 1000};
    CRect m_printable{0, 0, 1000, 1000};
    OCPrinter m_printer;
    OrvelGDI::CDocPrintInfoBase m_settings;
    std::unique_ptr<BasePaginate> m_paginator;
    int m_hitSheet = -1;
    int m_hitPlacement = -1;
    int m_rows = 1;
    int m_columns = 1;
    int32_t m_paperWidth = 1000;
    int32_t m_paperHeight = 1000;
    int m_currentSheet = 0;
};
