// What a table draws: how border lines meet at the grid's junctions, which
// cells count as decorated, and the whole table against a golden picture.
#include "TableTestFixture.h"

#include "objects/tables/CTableLineRenderer.h"
#include "objects/tables/TableInfoVisitor.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CStory.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "support/golden/GoldenImage.h"
#include "text/ColourAtt.h"
#include "text/render/TextRenderer.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;
using Table::CCellBorder;
using Factors = CTableLineRenderer::Factors;

namespace {

CCellBorder Line(double width, uint32_t rgb = 0, LineCap cap = LineCap::Butt)
{
    const CFillSolid fill{CRGBColour(rgb)};
    CLineStyleSolid style(width);
    style.SetCap(cap);
    return CCellBorder(&fill, &style);
}

} // namespace

TEST(TableLines, JunctionsGiveTheJointToTheLinesThatContinue)
{
    const CCellBorder thin = Line(1000);
    const CCellBorder thick = Line(3000);
    const CCellBorder capped = Line(1000, 0, LineCap::Square);
    CCellBorder hidden = Line(1000);
    hidden.SetHidden(true);
    const Factors all{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
    struct Case {
        const char* name;
        const CCellBorder *w, *e, *n, *s;
        Factors expected;
    };
    const Case cases[] = {
        {"four alike, cut ends", &thin, &thin, &thin, &thin, all},
        {"four alike, reaching ends", &capped, &capped, &capped, &capped,
         {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},
        {"row line with a column line stopping on it", &thin, &thin, &thick, nullptr,
         {{-1, -1}, {-1, -1}, {1, 1}, {1, 1}}},
        {"column line through, row line ending", nullptr, &thick, &thin, &thin,
         {{1, 1}, {1, 1}, {-1, -1}, {-1, -1}}},
        {"hidden lines count as absent", &hidden, &thin, &thin, &thin,
         {{1, 1}, {-1, -1}, {-1, -1}, {-1, -1}}},
        {"a corner of west and north", &thin, nullptr, &thin, nullptr,
         {{1, 0}, {1, 1}, {0, 1}, {1, 1}}},
        {"the column line and the west line alike, the east one ends on them", &thin, &thick, &thin, &thin,
         {{-1, -1}, {1, 1}, {-1, -1}, {-1, -1}}},
        {"a corner of east and south", nullptr, &thin, nullptr, &thin,
         {{1, 1}, {0, 1}, {1, 1}, {1, 0}}},
        {"nothing alike", &thin, &thick, nullptr, nullptr, Factors{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTableLineRenderer::Resolve(c.w, c.e, c.n, c.s), c.expected) << c.name;

    // Two crossing corners: X when east wins, Y otherwise.
    const CCellBorder thickS = Line(3000, 0x0000FF);
    const Factors x{{1, 1}, {0, 1}, {1, 1}, {1, 0}};
    const Factors y{{1, 0}, {1, 1}, {0, 1}, {1, 1}};
    EXPECT_EQ(CTableLineRenderer::Resolve(&thin, &thickS, &thin, &thickS), x);
    EXPECT_EQ(CTableLineRenderer::Resolve(&thickS, &thin, &thickS, &thin), y);
}

TEST(TableLines, OffsetsReachOverOrStopShortOfTheCrossingLines)
{
    const CCellBorder a = Line(2000);
    const CCellBorder b = Line(600);
    using Offsets = std::pair<double, double>;
    EXPECT_EQ(CTableLineRenderer::Offsets({1, 1}, &a, &b), Offsets(1000, 300));
    EXPECT_EQ(CTableLineRenderer::Offsets({-1, 0}, &a, &b), Offsets(-1000, -1000));
    EXPECT_EQ(CTableLineRenderer::Offsets({1, 1}, nullptr, &b), Offsets(-300, 300));
    EXPECT_EQ(CTableLineRenderer::Offsets({1, 1}, nullptr, nullptr), Offsets(0, 0));
}

TEST(TableInfo, OnlyFillsAndVisibleLinesDecorateATable)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 200000, 60000), 2, 2);
    auto decorated = [&] {
        bool answer = true;
        TableInfoVisitor pass(*object, answer);
        pass.VisitTable(*object->GetTable());
        return answer;
    };
    EXPECT_FALSE(decorated());
    EXPECT_FALSE(object->HasVisibleAppearance());
    const CFillSolid black{CRGBColour(0)};
    const CLineStyleSolid zero(0);
    object->GetTable()->GetCell(1, 1)->SetBorder(Table::CCell::kTop, CCellBorder(&black, &zero));
    EXPECT_FALSE(decorated()) << "a line of no width";
    object->GetTable()->GetCell(1, 1)->SetBorder(Table::CCell::kTop, Line(1));
    EXPECT_TRUE(decorated());
    EXPECT_TRUE(object->HasVisibleAppearance());

    // The text's line boxes lie inside their cells, moved by the object.
    object->GetTable()->GetCell(1, 0)->SetText(L"text");
    object->Recompose();
    std::vector<CRect> boxes;
    TableInfoVisitor lines(*object, boxes);
    lines.VisitTable(*object->GetTable());
    ASSERT_EQ(boxes.size(), 4u) << "every cell has a line, empty ones too";
    EXPECT_GE(boxes[1].left, 100000);
    EXPECT_LE(boxes[1].bottom, 30000);
}

TEST(TableGolden, AGraphicTableWithAHeaderAMergedCellAndBorders)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(10000, 10000, 370000, 190000), 4, 4, [](int x, int y) -> std::wstring {
        static const wchar_t* const texts[4][4] = {{L"Item", L"Qty", L"Price", L"Total"},
                                                   {L"Apples", L"3", L"0.50", L"1.50"},
                                                   {L"Pears", L"2", L"0.75", L"1.50"},
                                                   {L"Sum", L"", L"", L"3.00"}};
        return texts[y][x];
    });
    CTableProxy& table = *object->GetTable();
    ASSERT_TRUE(table.SetRangeBreaks(Table::CRange(0, 3, 3, 4), true));
    const CFillSolid header{CRGBColour(MakeRGB(200, 215, 240))};
    const CFillSolid total{CRGBColour(MakeRGB(250, 235, 200))};
    table.SetFill(Table::CRange(0, 0, 4, 1), &header, nullptr);
    table.SetFill(Table::CRange(0, 3, 4, 4), &total, nullptr);
    table.SetBorder(table.GetRange(), Table::CTable::kBorderAll, Line(600, MakeRGB(60, 60, 60)));
    table.SetBorder(table.GetRange(), Table::CTable::kBorderLeft | Table::CTable::kBorderTop |
                                          Table::CTable::kBorderRight | Table::CTable::kBorderBottom,
                    Line(2400, MakeRGB(20, 40, 120)));
    table.SetBorder(Table::CRange(0, 0, 4, 1), Table::CTable::kBorderBottom, Line(2400, MakeRGB(20, 40, 120)));
    table.GetCell(3, 3)->SetVAlignType(Table::CCell::kAlignBottom);
    object->Recompose();

    auto rc = vt::test::MakeWhiteRC(400, 240, 1000);
    rc->PushWorldTransform(object->GetLocalTransform());
    EXPECT_EQ(object->Render(*rc), 0);
    rc->PopWorldTransform();
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "tables", "table_header_merged_borders", vt::test::kGoldenTolerance));
}

TEST(TableGolden, HighlightedCellTextShowsItsHighlight)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 200000, 40000), 2, 1);
    Table::CCell& cell = *object->GetTable()->GetCell(1, 0);
    cell.SetText(L"lit words");
    Kernel::CPtr<ColourAtt> yellow(new ColourAtt(COLORREF(0x00FFFF)));
    Story::CGlyphAttsDelta highlight;
    highlight.AddAtt(TextRenderer::kBackgroundColourAtt, yellow.get());
    cell.GetStory()->ApplyDelta(0, 3, highlight);
    object->Recompose();
    auto rc = vt::test::MakeWhiteRC(220, 50, 1000);
    object->Render(*rc);
    int yellowPixels = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 100; x < 200; ++x) {
            const uint32_t p = rc->GetPixel(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            yellowPixels += r > 200 && g > 200 && b < 80;
        }
    EXPECT_GT(yellowPixels, 20);
}
