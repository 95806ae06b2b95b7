#include "support/golden/GoldenImage.h"

#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/print/IPrintQuestions.h"
#include "document/print/KDColourCounter.h"
#include "document/print/PaginateFull.h"
#include "document/print/PaginateMultiple.h"
#include "document/print/PaginateSingle.h"
#include "document/print/PaginateTiled.h"
#include "document/print/SheetRenderer.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/print/CDocPrintInfoBase.h"
#include "platform/print/OCPrinter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace OrvelGDI;

namespace {

constexpr int32_t kPageWidth = 200000;
constexpr int32_t kPageHeight = 300000;

// A filled box in one colour, so that a picture shows which page went where.
class ColourBox : public DrawObject {
public:
    // With a second colour, a gradient from the first to it.
    ColourBox(const CRect& r, COLORREF colour, std::optional<COLORREF> to = {}) : m_r(r), m_colour(colour), m_to(to) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<ColourBox>(*this); }
    using DrawObject::Render;
    void RecalcBounds() override { SetBoxes(m_r, m_r, m_r); }
    int Render(CRenderContext& rc) override
    {
        rc.PushWorldTransform(GetTotalTransform());
        if (m_to) {
            CFillLinear fill;
            fill.Add(CColourIntPair(CRGBColour(m_colour), 0));
            fill.Add(CColourIntPair(CRGBColour(*m_to), 10000));
            rc.PushBrush(CGDIBrush(fill));
        } else {
            rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(m_colour))));
        }
        rc.Rectangle(m_r.left, m_r.top, m_r.right, m_r.bottom);
        rc.PopBrush();
        rc.PopWorldTransform();
        return 0;
    }

private:
    CRect m_r;
    COLORREF m_colour;
    std::optional<COLORREF> m_to;
};

struct PrintDoc {
    PrintDoc(int pages, bool facing, bool leftStart = false)
    {
        RegisterDocumentClasses();
        auto owned = std::make_unique<DocModelMultiple>();
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        model->AssignPageSize(PageSize(L"Test", kPageWidth, kPageHeight));
        model->SetFacing(facing);
        model->SetLeftStart(leftStart);
        model->CreateDefaultPages();
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, nullptr);
    }
    // The page index a placement shows: its spread's first page plus the
    // page of that spread whose rectangle it is.
    int PageOf(const Placement& p) const
    {
        Spread* spread = p.GetSpread()->GetSpreadObject();
        for (int i = 0; i < spread->GetPageCount(); ++i)
            if (spread->GetPageRect(i) == p.GetRect())
                return model->GetFirstPageOfSpread(spread) + i;
        return -1;
    }
    std::vector<int> PagesOn(const BasePaginate& paginator, int sheet) const
    {
        std::vector<int> pages;
        for (const Placement& p : *paginator.GetSheetPlacements(sheet))
            pages.push_back(PageOf(p));
        return pages;
    }
    KendrelDoc doc;
    DocModelMultiple* model = nullptr;
};

// Four pages to a sheet after the blank cells.
CDocPrintInfoBase TwoByTwo(int blanks)
{
    CDocPrintInfoBase settings;
    settings.printOverMode = 4;
    settings.printOverride = 4; // n-up
    settings.nUpX = 2;
    settings.nUpY = 2;
    settings.insertedBlanks = blanks;
    return settings;
}

struct Answers : IPrintQuestions {
    bool AskYesNo(int id) override
    {
        asked.push_back(id);
        return yes;
    }
    bool yes = false;
    std::vector<int> asked;
};

} // namespace

TEST(PaginateFull, FacingPagesTwoUpStartWithABlankCell)
{
    PrintDoc d(4, true);
    OCPrinter printer(CSize(2 * kPageWidth + 1000, kPageHeight + 1000), CRect());
    CDocPrintInfoBase settings;
    settings.fillPage = true;
    PaginateFull paginator(printer, &d.doc, settings);
    EXPECT_EQ(paginator.Paginate(false), 5) << "four pages and the blank";
    int rows = 0, columns = 0;
    EXPECT_EQ(paginator.GetSheetGrid(rows, columns), 2);
    ASSERT_EQ(paginator.GetSheetCount(), 3);
    EXPECT_EQ(d.PagesOn(paginator, 0), (std::vector<int>{0}));
    EXPECT_EQ(d.PagesOn(paginator, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(d.PagesOn(paginator, 2), (std::vector<int>{3}));
    // Page 0 sits in the right-hand cell, as a right-hand page.
    const Placement& lone = paginator.GetSheetPlacements(0)->front();
    EXPECT_EQ(lone.GetPlacedRect().left, 500 + kPageWidth);
    int first = 0, last = 0;
    paginator.GetSheetPageRange(1, first, last);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(paginator.FindSheetOfPage(2), 1);
}

TEST(PaginateFull, WorkAndTurnOrdersPagesInFoursAndTurnsTheSecondRow)
{
    PrintDoc d(6, false);
    OCPrinter printer(CSize(kPageWidth + 1000, 2 * kPageHeight + 1000), CRect());
    CDocPrintInfoBase settings;
    settings.fillPage = true;
    settings.workAndTurn = true;
    PaginateFull paginator(printer, &d.doc, settings);
    EXPECT_EQ(paginator.Paginate(false), 8) << "six pages rounded up to eight";
    ASSERT_TRUE(paginator.CanWorkAndTurn());
    ASSERT_EQ(paginator.GetSheetCount(), 4);
    EXPECT_EQ(d.PagesOn(paginator, 0), (std::vector<int>{0, 3}));
    EXPECT_EQ(d.PagesOn(paginator, 1), (std::vector<int>{2, 1}));
    EXPECT_EQ(d.PagesOn(paginator, 2), (std::vector<int>{4}));
    EXPECT_EQ(d.PagesOn(paginator, 3), (std::vector<int>{5}));
    const auto& top = (*paginator.GetSheetPlacements(0))[0].GetTransform();
    const auto& turned = (*paginator.GetSheetPlacements(0))[1].GetTransform();
    EXPECT_GT(top.GetM11(), 0);
    EXPECT_LT(turned.GetM11(), 0) << "the second row is turned half round";
    EXPECT_LT(turned.GetM22(), 0);
    // The turned page still covers the second cell.
    const CRect cell2 = (*paginator.GetSheetPlacements(0))[1].GetPlacedRect();
    EXPECT_EQ(cell2, CRect(500, 500 + kPageHeight, 500 + kPageWidth, 500 + 2 * kPageHeight));
}

TEST(PaginateFull, WithoutFillEachPageIsCentredAloneWithItsCropMarks)
{
    PrintDoc d(2, false);
    OCPrinter printer(CSize(400000, 500000), CRect());
    CDocPrintInfoBase settings;
    settings.cropOnAll = true;
    settings.cropExtra = 10000;
    PaginateFull paginator(printer, &d.doc, settings);
    EXPECT_EQ(paginator.Paginate(false), 2);
    ASSERT_EQ(paginator.GetSheetCount(), 2);
    EXPECT_EQ(paginator.GetSheetPlacements(1)->front().GetPlacedRect(),
              CRect(100000, 100000, 100000 + kPageWidth, 100000 + kPageHeight));
    const auto* marks = paginator.GetSheetCropMarks(0);
    ASSERT_EQ(marks->size(), 1u);
    EXPECT_EQ(marks->front().GetEdges(), OrvelUiGdi::CCropMark::kAll);
    EXPECT_EQ(marks->front().GetLines().size(), 8u) << "two marks at each corner";
    EXPECT_EQ(paginator.GetSheetDataExtents(0), CRect(100000, 100000, 100000 + kPageWidth, 100000 + kPageHeight));
    EXPECT_TRUE(paginator.GetSheetMarkExtents(0).Width() > kPageWidth);
}

TEST(PaginateFull, OrientationIsAskedOnceAndTurnsThePaper)
{
    PrintDoc d(1, false);
    OCPrinter printer(CSize(kPageHeight + 1000, kPageWidth + 1000), CRect()); // landscape paper
    CDocPrintInfoBase settings;
    Answers answers;
    answers.yes = true;
    PaginateFull paginator(printer, &d.doc, settings, &answers);
    paginator.Paginate(false);
    EXPECT_EQ(answers.asked, (std::vector<int>{PaginateFull::kAskOrientation}));
    EXPECT_EQ(printer.GetPaperSize(), CSize(kPageWidth + 1000, kPageHeight + 1000));
    EXPECT_TRUE(paginator.Fits());
    paginator.Paginate(false);
    EXPECT_EQ(answers.asked.size(), 1u) << "asked once per settings";
}

TEST(PaginateFull, CropMarksOnEdgesOnlyOutlineTheGrid)
{
    PrintDoc d(4, false);
    OCPrinter printer(CSize(2 * kPageWidth + 1000, 2 * kPageHeight + 1000), CRect());
    CDocPrintInfoBase settings;
    settings.fillPage = true;
    settings.cropOnEdge = true;
    PaginateFull paginator(printer, &d.doc, settings);
    paginator.Paginate(false);
    const auto* marks = paginator.GetSheetCropMarks(0);
    ASSERT_EQ(marks->size(), 4u);
    using M = OrvelUiGdi::CCropMark;
    EXPECT_EQ((*marks)[0].GetEdges(), M::kTop | M::kLeft);
    EXPECT_EQ((*marks)[1].GetEdges(), M::kTop | M::kRight);
    EXPECT_EQ((*marks)[2].GetEdges(), M::kBottom | M::kLeft);
    EXPECT_EQ((*marks)[3].GetEdges(), M::kBottom | M::kRight);
}

TEST(PaginateFull, RangesPrintTheListedPagesInTheirOrder)
{
    PrintDoc d(5, false);
    OCPrinter printer(CSize(kPageWidth + 1000, kPageHeight + 1000), CRect());
    CDocPrintInfoBase settings;
    PaginateFull paginator(printer, &d.doc, settings);

    struct Case {
        std::vector<int> pages;
        bool grouped;
        std::vector<int> expected; // the page on each sheet
    };
    const Case cases[] = {
        // A page past the end has no print side and is skipped; a repeat starts over.
        {{3, 1, 9, 1, 4}, false, {3, 1, 1, 4}},
        {{2, 2, 0}, true, {2, 2, 0}},
        {{0, 1, 2}, true, {0, 1, 2}},
        {{9}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.grouped ? "grouped " : "ungrouped ") << c.pages.size() << " pages");
        EXPECT_EQ(paginator.PaginateRange(c.pages, c.grouped, false), static_cast<int>(c.expected.size()));
        ASSERT_EQ(paginator.GetSheetCount(), static_cast<int>(c.expected.size()));
        for (int s = 0; s < paginator.GetSheetCount(); ++s)
            EXPECT_EQ(d.PagesOn(paginator, s), std::vector<int>{c.expected[s]});
    }

    // Two merge records: the list runs once per record.
    settings.records = {5, 6};
    EXPECT_EQ(paginator.PaginateRange({0, 1}, false, true), 4);
    ASSERT_EQ(paginator.GetSheetCount(), 4);
    const int expectedRecords[] = {5, 5, 6, 6};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(d.PagesOn(paginator, s), std::vector<int>{s % 2});
        EXPECT_EQ(paginator.GetSheetPlacements(s)->front().GetRecordID(), expectedRecords[s]);
    }
}

TEST(BasePaginate, PageListsCountGroupsAndCompactPrintSides)
{
    PrintDoc d(6, false);
    EXPECT_EQ(BasePaginate::GroupedCount(d.model, {0, 1, 1, 5, 2}), 5) << "a repeated page is a group of its own";
    EXPECT_EQ(BasePaginate::GroupedCount(d.model, {7, 8}), 0);
    EXPECT_EQ(BasePaginate::CompactedList(d.model, {4, 0, 4, 2}), (std::vector<int>{4, 0, 4, 2}));
    d.model->SetLeftStart(true);
    d.model->SetFacing(true);
    EXPECT_EQ(BasePaginate::CompactedList(d.model, {0, 1}), (std::vector<int>{1, 2})) << "sides count the left start";
}

TEST(PaginateMultiple, NUpGridStartsAfterTheInsertedBlanks)
{
    PrintDoc d(6, false);
    OCPrinter printer(CSize(2 * kPageWidth, 2 * kPageHeight), CRect());
    CDocPrintInfoBase settings = TwoByTwo(3);
    PaginateMultiple paginator(printer, &d.doc, settings);
    EXPECT_EQ(paginator.Paginate(false), 9) << "three blanks and six pages";
    ASSERT_EQ(paginator.GetSheetCount(), 3);
    EXPECT_EQ(d.PagesOn(paginator, 0), (std::vector<int>{0})) << "the fourth cell of the first sheet";
    EXPECT_EQ(paginator.GetSheetPlacements(0)->front().GetPlacedRect(),
              CRect(kPageWidth, kPageHeight, 2 * kPageWidth, 2 * kPageHeight));
    EXPECT_EQ(d.PagesOn(paginator, 1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(d.PagesOn(paginator, 2), (std::vector<int>{5}));
}

TEST(PaginateMultiple, RangesFillTheGridWithTheListedPages)
{
    PrintDoc d(6, false);
    OCPrinter printer(CSize(2 * kPageWidth, 2 * kPageHeight), CRect());
    CDocPrintInfoBase settings = TwoByTwo(1);
    PaginateMultiple paginator(printer, &d.doc, settings);
    EXPECT_EQ(paginator.PaginateRange({5, 0, 9, 3, 2}, false, false), 5) << "a blank and four pages";
    ASSERT_EQ(paginator.GetSheetCount(), 2);
    EXPECT_EQ(d.PagesOn(paginator, 0), (std::vector<int>{5, 0, 3}));
    EXPECT_EQ(d.PagesOn(paginator, 1), (std::vector<int>{2}));
    EXPECT_EQ(paginator.PaginateRange({4, 4}, true, false), 3);
    EXPECT_EQ(d.PagesOn(paginator, 0), (std::vector<int>{4, 4})) << "a repeat is a group of its own";
    EXPECT_EQ(paginator.PaginateRange({}, false, false), 0);
    EXPECT_EQ(paginator.GetSheetCount(), 0);
}

TEST(PaginateMultiple, ScaledToFitAndThumbnailsShrinkThePages)
{
    PrintDoc d(7, false);
    OCPrinter printer(CSize(kPageWidth, kPageHeight), CRect());
    CDocPrintInfoBase settings;
    settings.printOverMode = 4;
    settings.printOverride = 2; // thumbnails, seven to a sheet
    settings.thumbnails = 7;
    PaginateMultiple paginator(printer, &d.doc, settings);
    EXPECT_EQ(paginator.Paginate(false), 7);
    ASSERT_EQ(paginator.GetSheetCount(), 1);
    EXPECT_EQ(paginator.GetCellsPerSheet(), 7);
    int rows = 0, columns = 0;
    paginator.GetSheetGrid(rows, columns);
    EXPECT_GE(rows * columns, 7);
    const CRect first = paginator.GetSheetPlacements(0)->front().GetPlacedRect();
    EXPECT_LT(first.Width(), kPageWidth / 2);
    for (const Placement& p : *paginator.GetSheetPlacements(0)) {
        const CRect r = p.GetPlacedRect();
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= kPageWidth && r.bottom <= kPageHeight) << "on the sheet";
    }
}

TEST(PaginateTiled, ALargePageNeedsTheSmallestCountOfOverlappingSheets)
{
    RegisterDocumentClasses();
    KendrelDoc doc;
    auto owned = std::make_unique<DocModelMultiple>();
    DocModelMultiple* model = owned.get();
    doc.SetDocModel(std::move(owned));
    constexpr int32_t mm = 72000 * 10 / 254; // about one millimetre
    model->AssignPageSize(PageSize(L"Banner", 1000 * mm, 200 * mm));
    model->CreateDefaultPages();
    OCPrinter printer(CSize(300 * mm, 400 * mm), CRect());
    CDocPrintInfoBase settings;
    settings.tileOverlap = 10 * mm;
    PaginateTiled paginator(printer, &doc, settings);
    EXPECT_EQ(paginator.Paginate(false), 1);
    int rows = 0, columns = 0;
    paginator.GetSheetGrid(rows, columns);
    EXPECT_EQ(columns, 4) << "3 x 290 + 10 mm falls short of 1000 mm";
    EXPECT_EQ(rows, 1);
    ASSERT_EQ(paginator.GetSheetCount(), 4);
    // Neighbouring sheets show the page shifted by the paper less the overlap.
    const CRect a = paginator.GetSheetPlacements(0)->front().GetPlacedRect();
    const CRect b = paginator.GetSheetPlacements(1)->front().GetPlacedRect();
    EXPECT_EQ(a.left - b.left, 300 * mm - 10 * mm);

    settings.tileOverlap = 400 * mm;
    EXPECT_EQ(paginator.Paginate(false), 0) << "an overlap as large as the paper tiles nothing";
    EXPECT_FALSE(paginator.Fits());
}

TEST(PaginateTiled, RangesTileEachListedPageAtItsOwnSize)
{
    PrintDoc d(3, false);
    d.doc.GetSpread(2)->LayoutPages(3 * kPageWidth, kPageHeight, false); // a wide last page
    OCPrinter printer(CSize(kPageWidth + 1000, kPageHeight + 1000), CRect());
    CDocPrintInfoBase settings;
    PaginateTiled paginator(printer, &d.doc, settings);
    EXPECT_EQ(paginator.PaginateRange({2, 0}, false, false), 2);
    ASSERT_EQ(paginator.GetSheetCount(), 4) << "three sheets for the wide page, one for page 0";
    EXPECT_EQ(d.PagesOn(paginator, 0), std::vector<int>{2});
    EXPECT_EQ(d.PagesOn(paginator, 3), std::vector<int>{0});
    int rows = 0, columns = 0;
    paginator.GetSheetGrid(rows, columns);
    EXPECT_EQ(columns, 1) << "refitted to page 0";
    EXPECT_EQ(paginator.PaginateRange({7}, false, false), 0) << "no such page";
    settings.tileOverlap = kPageWidth + 1000;
    EXPECT_EQ(paginator.PaginateRange({0}, false, false), 0) << "an overlap as large as the paper";
    EXPECT_EQ(paginator.GetSheetCount(), 0);
}

TEST(PaginateSingle, EachPageCentredOnItsOwnSheet)
{
    PrintDoc d(3, true);
    OCPrinter printer(CSize(400000, 400000), CRect());
    CDocPrintInfoBase settings;
    PaginateSingle paginator(printer, &d.doc, settings);
    EXPECT_EQ(paginator.Paginate(false), 3);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(d.PagesOn(paginator, s), (std::vector<int>{s}));
        EXPECT_EQ(paginator.GetSheetPlacements(s)->front().GetPlacedRect(),
                  CRect(100000, 50000, 100000 + kPageWidth, 50000 + kPageHeight));
        EXPECT_EQ(paginator.GetSheetCropMarks(s)->size(), 1u);
    }
    EXPECT_EQ(paginator.PaginateRange({2, 0}, false, false), 2);
    EXPECT_EQ(d.PagesOn(paginator, 0), (std::vector<int>{2}));
}

TEST(SheetRenderer, TwoUpSheetWithCropMarks)
{
    PrintDoc d(4, false);
    const COLORREF colours[] = {0x3050D0, 0x30A040, 0xD06020, 0x909090};
    for (int p = 0; p < 4; ++p) {
        Spread* s = d.doc.GetSpread(p);
        s->GetTopLayer()->AppendChild(new ColourBox(CRect(20000, 20000 + 30000 * p, 180000, 120000 + 30000 * p), colours[p]));
    }
    OCPrinter printer(CSize(2 * kPageWidth + 100000, kPageHeight + 100000), CRect());
    CDocPrintInfoBase settings;
    settings.fillPage = true;
    settings.cropOnAll = true;
    settings.cropExtra = 20000;
    PaginateFull paginator(printer, &d.doc, settings);
    paginator.Paginate(false);
    ASSERT_EQ(paginator.GetSheetCount(), 2);
    EXPECT_EQ(d.PagesOn(paginator, 1), (std::vector<int>{2, 3}));
    const CSize paper = paginator.GetPaperSize();
    auto rc = vt::test::MakeWhiteRC(paper.cx / 2500, paper.cy / 2500, 2500);
    // The paper in grey, so that the white pages show.
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(0xE0E0E0))));
    rc->Rectangle(0, 0, paper.cx, paper.cy);
    rc->PopBrush();
    SheetRenderer::Draw(paginator, 1, *rc);
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "document", "imposed_sheet_two_up", vt::test::kGoldenTolerance));
}

TEST(SheetRenderer, PageMarksGoOutsideThePagesOnlyWhenAsked)
{
    PrintDoc d(1, false);
    OCPrinter printer(CSize(kPageWidth + 200000, kPageHeight + 200000), CRect());
    CDocPrintInfoBase settings;
    PaginateFull paginator(printer, &d.doc, settings);
    paginator.Paginate(false);
    ASSERT_EQ(paginator.GetSheetCount(), 1);
    const CRect area = SheetRenderer::GetMarkedArea(paginator, 0);
    ASSERT_FALSE(area.IsRectEmpty());
    const CSize paper = paginator.GetPaperSize();
    constexpr double kUnits = 500; // per pixel
    struct Rgb {
        unsigned r, g, b;
    };
    auto at = [&](OrvelGDI::CAlphaBitmapRC& rc, const CPoint& p) {
        const uint32_t v = rc.GetPixel(int(p.x / kUnits), int(p.y / kUnits));
        return Rgb{(v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF};
    };
    auto centre = [](const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
    const auto regs = SheetRenderer::GetRegMarkCentres(area);
    // Inside the negative mark's black square, outside its circle.
    const CPoint corner(regs[0].x - SheetRenderer::kRegMarkRadius * 1.3, regs[0].y - SheetRenderer::kRegMarkRadius * 1.3);
    for (const bool on : {false, true}) {
        auto rc = vt::test::MakeWhiteRC(int(paper.cx / kUnits), int(paper.cy / kUnits), kUnits);
        PageMarkOptions marks;
        marks.regMarks = marks.regMarksNegative = marks.colourBar = marks.shadeBar = on;
        SheetRenderer::Draw(paginator, 0, *rc, true, marks);
        for (const CPoint& c : regs)
            EXPECT_FALSE(area.PtInRect(c)) << "marks stay off the pages";
        const Rgb cyan = at(*rc, centre(SheetRenderer::GetColourBarPatch(area, 0)));
        const Rgb blue = at(*rc, centre(SheetRenderer::GetColourBarPatch(area, 6)));
        const Rgb light = at(*rc, centre(SheetRenderer::GetShadeBarPatch(area, 0)));
        const Rgb black = at(*rc, centre(SheetRenderer::GetShadeBarPatch(area, 9)));
        const Rgb disc = at(*rc, corner);
        if (!on) {
            for (const Rgb& c : {cyan, blue, light, black, disc})
                EXPECT_TRUE(c.r == 255 && c.g == 255 && c.b == 255) << "nothing drawn without marks";
            continue;
        }
        EXPECT_TRUE(cyan.r < 20 && cyan.g > 235 && cyan.b > 235) << cyan.r << " " << cyan.g << " " << cyan.b;
        EXPECT_TRUE(blue.r < 20 && blue.g < 20 && blue.b > 235) << blue.r << " " << blue.g << " " << blue.b;
        EXPECT_TRUE(light.r > 200 && light.r < 255 && light.r == light.g && light.g == light.b) << light.r;
        EXPECT_TRUE(black.r < 20 && black.g < 20 && black.b < 20) << black.r;
        EXPECT_TRUE(disc.r < 20 && disc.g < 20 && disc.b < 20) << "a negative mark sits on black";
    }
}

namespace {

std::vector<COLORREF> Listed(const KDColourCounter& counter)
{
    std::vector<COLORREF> rgb;
    for (int i = 0; i < counter.GetColourCount(); ++i)
        rgb.push_back(counter.GetColour(i)->GetRGB());
    return rgb;
}

} // namespace

TEST(KDColourCounter, ListsEachPaintedColourOnceInOrderOfUse)
{
    PrintDoc d(4, false);
    const COLORREF colours[] = {0x3050D0, 0x30A040, 0xD06020, 0x3050D0};
    for (int p = 0; p < 4; ++p)
        d.doc.GetSpread(p)->GetTopLayer()->AppendChild(new ColourBox(CRect(20000, 20000, 180000, 120000), colours[p]));
    d.doc.GetSpread(3)->GetTopLayer()->AppendChild(
        new ColourBox(CRect(20000, 130000, 180000, 200000), 0xC0C0C0, 0x202020));
    OCPrinter printer(CSize(2 * kPageWidth + 100000, kPageHeight + 100000), CRect());
    CDocPrintInfoBase settings;
    settings.fillPage = true;
    PaginateFull paginator(printer, &d.doc, settings);
    paginator.Paginate(false);
    ASSERT_EQ(paginator.GetSheetCount(), 2);

    KDColourCounter counter;
    // The paper the preview whitens is no colour of the document.
    EXPECT_EQ(counter.Count(paginator, false), 5);
    EXPECT_EQ(Listed(counter), (std::vector<COLORREF>{0x3050D0, 0x30A040, 0xD06020, 0xC0C0C0, 0x202020}));
    EXPECT_EQ(counter.GetColour(5), nullptr);
    EXPECT_EQ(counter.GetColour(-1), nullptr);

    // Only the darkest of the gradient; the list is rebuilt, not added to.
    EXPECT_EQ(counter.Count(paginator, true), 4);
    EXPECT_EQ(Listed(counter), (std::vector<COLORREF>{0x3050D0, 0x30A040, 0xD06020, 0x202020}));

    // Crop marks are printed in black.
    settings.cropOnAll = true;
    settings.cropExtra = 20000;
    paginator.Paginate(false);
    EXPECT_EQ(counter.Count(paginator, true), 5);
    EXPECT_EQ(Listed(counter).back(), 0x202020u);
    EXPECT_EQ(Listed(counter)[2], 0u) << "the marks of the first sheet come before its second sheet's colours";

    PaginateFull empty(printer, &d.doc, settings);
    EXPECT_EQ(counter.Count(empty, false), 0) << "no sheets, no colours";
}
