#include "document/tile/TilePrinter.h"

#include "document/Spread.h"
#include "document/core/ISpread.h"
#include "document/core/KendrelDoc.h"
#include "document/records/DocPrintInfo.h"
#include "document/print/PaginateFull.h"
#include "document/print/PaginateMultiple.h"
#include "document/print/PaginateTiled.h"
#include "document/print/SheetRenderer.h"
#include "document/tile/TileEngine.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <algorithm>

using namespace OrvelGDI;

TilePrinter::TilePrinter(TileEngine& engine) : TileModel(engine) {}

TilePrinter::~TilePrinter() = default;

std::vector<int> TilePrinter::PreviewRecords(int recordCount, int selectedRecord)
{
    if (selectedRecord >= 0)
        return {selectedRecord};
    std::vector<int> records(static_cast<size_t>(std::clamp(recordCount, 0, kMaxPreviewRecords)));
    for (size_t i = 0; i < records.size(); ++i)
        records[i] = static_cast<int>(i);
    return records;
}

void TilePrinter::SetPrinter(const OCPrinter& printer, const CDocPrintInfoBase& settings)
{
    m_paginator.reset();
    m_printer = printer;
    m_settings = settings;
    m_paperWidth = m_printer.GetPaperSize().cx;
    m_paperHeight = m_printer.GetPaperSize().cy;
    m_printable = m_printer.GetPrintableRect();
    KendrelDoc* document = GetDocument();
    const int mode = m_settings.GetPrintOverMode();
    if (mode == 1 || (mode == 4 && m_settings.GetPrintOverride() == 3))
        m_paginator = std::make_unique<PaginateTiled>(m_printer, document, m_settings);
    else if (mode == 2 || mode == 3 || mode == 4)
        m_paginator = std::make_unique<PaginateMultiple>(m_printer, document, m_settings);
    else
        m_paginator = std::make_unique<PaginateFull>(m_printer, document, m_settings);
    Repaginate();
    m_hitSheet = m_hitPlacement = -1;
    m_currentSheet = 0;
}

void TilePrinter::RefreshPrinter()
{
    if (!Ready())
        return;
    const OCPrinter printer = m_printer;
    const CDocPrintInfoBase settings = m_settings;
    SetPrinter(printer, settings);
    RereadExtent();
}

void TilePrinter::Repaginate()
{
    if (!Ready())
        return;
    m_paginator->Paginate(true);
    const CSize paper = m_paginator->GetPaperSize();
    m_paperWidth = paper.cx;
    m_paperHeight = paper.cy;
    m_printable = m_printer.GetPrintableRect();
    int rows = 1;
    int columns = 1;
    m_paginator->GetSheetGrid(rows, columns);
    if (m_paginator->IsRotated())
        std::swap(rows, columns);
    SetPreviewGrid(rows, columns, true);
}

void TilePrinter::SetPreviewGrid(int rows, int columns, bool force)
{
    if (!Ready())
        return;
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    if (force || rows != m_rows || columns != m_columns) {
        m_rows = rows;
        m_columns = columns;
        const int sheets = m_paginator->GetSheetCount();
        const int usedRows = (sheets + columns - 1) / columns;
        int32_t w = m_paperWidth;
        int32_t h = m_paperHeight;
        if (m_paginator->IsRotated())
            std::swap(w, h);
        m_extent = CRect(-kGap, -kGap, kGap + std::min(columns, sheets) * (w + kGap), kGap + usedRows * (h + kGap));
    }
    m_currentSheet = 0;
}

O2DLtGeneral TilePrinter::GetSheetTransform(int sheet) const
{
    const int column = m_columns > 0 ? sheet % m_columns : 0;
    const int row = m_columns > 0 ? sheet / m_columns : 0;
    O2DLtGeneral t;
    if (m_paginator && m_paginator->IsRotated()) {
        // 90.01 degrees, not 90, as the printer driver would turn it.
        t.Combine(O2DLtRotate(OCAngle(9001)));
        t.Combine(O2DLtTranslate(0, m_paperWidth));
        t.Combine(O2DLtTranslate(static_cast<double>(column) * (m_paperHeight + kGap),
                                 static_cast<double>(row) * (m_paperWidth + kGap)));
    } else {
        t.Combine(O2DLtTranslate(static_cast<double>(column) * (m_paperWidth + kGap),
                                 static_cast<double>(row) * (m_paperHeight + kGap)));
    }
    return t;
}

bool TilePrinter::IsSpreadPlaced(const Spread* spread) const
{
    return spread && spread->GetIndex() != -1;
}

int TilePrinter::GetSpreadIndexAtPoint(CPoint point)
{
    if (!Ready())
        return -1;
    for (int i = 0; i < m_paginator->GetSheetCount(); ++i) {
        const auto* placements = m_paginator->GetSheetPlacements(i);
        if (!placements)
            continue;
        const O2DLtGeneral sheet = GetSheetTransform(i);
        for (size_t j = 0; j < placements->size(); ++j) {
            const Placement& p = (*placements)[j];
            O2DLtGeneral t = p.GetTransform();
            t.Combine(sheet);
            if (t.Applied(p.GetRect()).Normalized().PtInRect(point)) {
                m_hitSheet = i;
                m_hitPlacement = static_cast<int>(j);
                return p.GetSpread() ? p.GetSpread()->GetIndex() : -1;
            }
        }
    }
    return -1;
}

O2DLtGeneral TilePrinter::GetSpreadTransform(int /*index*/) const
{
    if (!Ready() || m_hitSheet < 0)
        return O2DLtGeneral();
    const auto* placements = m_paginator->GetSheetPlacements(m_hitSheet);
    if (!placements || m_hitPlacement < 0 || m_hitPlacement >= static_cast<int>(placements->size()))
        return O2DLtGeneral();
    O2DLtGeneral t = (*placements)[m_hitPlacement].GetTransform();
    t.Combine(GetSheetTransform(m_hitSheet));
    return t;
}

void TilePrinter::RereadExtent()
{
    if (ITileView* view = m_engine.GetView())
        view->RefreshView();
}

void TilePrinter::Reset()
{
    if (!Ready())
        return;
    Repaginate();
    GoToFirstPage();
    RereadExtent();
}

void TilePrinter::OnPagesRemoved()
{
    Reset();
}

void TilePrinter::OnPagesAdded()
{
    if (!Ready())
        return;
    Repaginate();
    GoToLastPage();
    RereadExtent();
}

void TilePrinter::OnEnterSpread()
{
    TileModel::OnEnterSpread();
    m_currentSheet = 0;
    const Spread* spread = GetCurrentSpread();
    if (!Ready() || !spread)
        return;
    for (int i = 0; i < m_paginator->GetSheetCount(); ++i)
        if (const auto* placements = m_paginator->GetSheetPlacements(i))
            for (const Placement& p : *placements)
                if (p.GetSpread() && p.GetSpread()->GetSpreadObject() == spread) {
                    m_currentSheet = i;
                    return;
                }
}

void TilePrinter::OnUpdate(int hint, CObject* object)
{
    if (hint == kHintPrinterChanged)
        RefreshPrinter();
    TileModel::OnUpdate(hint, object);
}

CRect TilePrinter::GetZoomFitRect()
{
    if (!Ready())
        return CRect(0, 0, 100, 100);
    const int sheets = m_paginator->GetSheetCount();
    const int c = std::max(m_columns, 1);
    const int d = m_currentSheet / c;
    const int b = sheets - c * d;
    int r = m_rows;
    if (c * r >= b)
        r = (b + c - 1) / c;
    int32_t h = kGap + m_paperHeight;
    int32_t w = m_paperWidth;
    if (m_paginator->IsRotated()) {
        h = kGap + m_paperWidth;
        w = m_paperHeight;
    }
    return CRect(-kGap, d * h - kGap, kGap + std::min(c, b) * (kGap + w), kGap + h * (d + r));
}

void TilePrinter::Draw(CRenderContext& rc)
{
    if (!Ready())
        return;
    const int oldMode = rc.GetDrawMode();
    rc.SetDrawMode(3);
    PageMarkOptions marks;
    if (const KendrelDoc* document = GetDocument())
        if (const DocPrintInfo* settings = DocPrintInfo::Of(*document))
            marks = settings->GetPageMarks();
    for (int i = 0; i < m_paginator->GetSheetCount(); ++i) {
        rc.PushWorldTransform(GetSheetTransform(i));
        // Paper with a shadow three device pixels down and right.
        const double shadow = 3 * rc.OneLogicalPixel();
        rc.PushPen(CGDIPen(CRGBColour(0), 0));
        rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
        rc.Rectangle(shadow, shadow, m_paperWidth + shadow, m_paperHeight + shadow);
        rc.PopBrush();
        rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0xFFFFFF))));
        rc.Rectangle(0, 0, m_paperWidth, m_paperHeight);
        rc.PopBrush();
        rc.PopPen();
        // Nothing prints outside the printer's reach.
        rc.PushClipRect(m_printable.left, m_printable.top, m_printable.right, m_printable.bottom);
        SheetRenderer::Draw(*m_paginator, i, rc, true, marks);
        rc.PopClipArea();
        rc.PopWorldTransform();
    }
    rc.SetDrawMode(oldMode);
}
