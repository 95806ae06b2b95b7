#include "TileTestSupport.h"

#include "document/Spread.h"
#include "document/tile/TilePrinter.h"
#include "platform/print/CDocPrintInfoBase.h"
#include "platform/print/OCPrinter.h"

#include <gtest/gtest.h>

using vt::test::TiledDoc;

namespace {

TilePrinter& EnterPreview(TiledDoc& d)
{
    d.engine.SetViewMode(TileEngine::kModePrintPreview, -1);
    return *static_cast<TilePrinter*>(d.engine.GetModel());
}

} // namespace

TEST(TilePrinter, WithoutAPrinterShowsAnEmptySheetArea)
{
    TiledDoc d(2);
    TilePrinter& preview = EnterPreview(d);
    EXPECT_EQ(preview.GetExtent(), CRect(0, 0, 1000, 1000));
    EXPECT_EQ(preview.GetZoomFitRect(), CRect(0, 0, 100, 100));
    EXPECT_EQ(preview.GetSpreadIndexAtPoint(CPoint(10, 10)), -1);
    EXPECT_FALSE(preview.CanInsertPages());
    preview.SetPreviewGrid(3, 3, true); // nothing to lay out
    EXPECT_EQ(preview.GetPreviewColumns(), 1);
}

TEST(TilePrinter, SheetsSitInAGridOneCentimetreApartAndRouteClicks)
{
    TiledDoc d(3);
    TilePrinter& preview = EnterPreview(d);
    const OCPrinter printer;
    OrvelGDI::CDocPrintInfoBase settings;
    preview.SetPrinter(printer, settings);
    ASSERT_NE(preview.GetPaginator(), nullptr);
    ASSERT_EQ(preview.GetPaginator()->GetSheetCount(), 3);
    const CSize paper = preview.GetPaper();
    constexpr int32_t g = TilePrinter::kGap;

    d.engine.SetMultiPageGrid(1, 2); // the grid picker while previewing
    EXPECT_EQ(preview.GetPreviewColumns(), 2);
    EXPECT_EQ(preview.GetExtent(), CRect(-g, -g, g + 2 * (paper.cx + g), g + 2 * (paper.cy + g)));
    // Sheets 0 and 1 side by side, 2 under 0.
    EXPECT_EQ(preview.GetSheetTransform(1).Applied(CPoint(0, 0)), CPoint(paper.cx + g, 0));
    EXPECT_EQ(preview.GetSheetTransform(2).Applied(CPoint(0, 0)), CPoint(0, paper.cy + g));

    // A click on the page of sheet 2 finds its spread, and the spread's
    // transform maps the page there.
    for (int sheet = 0; sheet < 3; ++sheet) {
        const Placement& p = preview.GetPaginator()->GetSheetPlacements(sheet)->front();
        O2DLtGeneral onPreview = p.GetTransform();
        onPreview.Combine(preview.GetSheetTransform(sheet));
        const CPoint centre = onPreview.Applied(p.GetRect().CenterPoint());
        const int index = preview.GetSpreadIndexAtPoint(centre);
        EXPECT_EQ(index, p.GetSpread()->GetIndex());
        EXPECT_EQ(d.engine.GetSpreadTransformAt(index).Applied(p.GetRect().CenterPoint()), centre);
    }
    EXPECT_EQ(preview.GetSpreadIndexAtPoint(CPoint(paper.cx + g / 2, 10)), -1) << "between sheets";

    // Zooming to fit from the last sheet shows its row alone.
    d.engine.SetCurrentPage(2);
    EXPECT_EQ(preview.GetCurrentSheet(), 2);
    const CRect fit = preview.GetZoomFitRect();
    EXPECT_EQ(fit, CRect(-g, (g + paper.cy) - g, g + 1 * (g + paper.cx), g + (g + paper.cy) * 2));
}

TEST(TilePrinter, NextPageAtTheLastSheetOpensNoPageManager)
{
    TiledDoc d(2);
    TilePrinter& preview = EnterPreview(d);
    preview.SetPrinter(OCPrinter(), OrvelGDI::CDocPrintInfoBase());
    d.engine.SetCurrentPage(1);
    preview.GoToNextPage();
    EXPECT_FALSE(d.view.managerOpened);
    EXPECT_EQ(d.engine.GetCurrentIndex(), 1);
}

TEST(TilePrinter, PreviewShowsTheSelectedRecordOrTheFirstTwoHundred)
{
    EXPECT_EQ(TilePrinter::PreviewRecords(500, 7), std::vector<int>{7});
    const std::vector<int> first = TilePrinter::PreviewRecords(500, -1);
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(first.front(), 0);
    EXPECT_EQ(first.back(), 199);
    EXPECT_EQ(TilePrinter::PreviewRecords(3, -1), (std::vector<int>{0, 1, 2}));
}
