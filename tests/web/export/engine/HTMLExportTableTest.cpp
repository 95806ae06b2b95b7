// HTML tables are published as table elements whose cells keep their text;
// graphic tables, and tables HTML cannot show as drawn, as pictures.
#include "SiteFixture.h"

#include "document/Spread.h"
#include "objects/tables/TableObject.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "support/TempDir.h"
#include "web/export/engine/SitePublisher.h"

#include <gtest/gtest.h>

namespace {

TableObject* AddTable(SiteFixture& site, const CRect& rect, bool html)
{
    auto* object = new TableObject;
    object->InitialiseInRect(rect);
    site.pages[0]->AppendChild(object);
    EXPECT_TRUE(object->CreateTable(&site.doc, 3, 3));
    object->SetHtmlTable(html);
    CTableProxy& table = *object->GetTable();
    const wchar_t* const texts[3][3] = {{L"Name", L"Mon", L"Tue"}, {L"Fish & chips", L"4", L"5"}, {L"Total", L"", L""}};
    for (Table::CCell* cell : table.GetCells())
        cell->SetText(texts[cell->GetY()][cell->GetX()]);
    const OrvelGDI::CFillSolid ink{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(10, 40, 90))};
    const OrvelGDI::CLineStyleSolid line(750);
    table.SetBorder(table.GetRange(), Table::CTable::kBorderAll, Table::CCellBorder(&ink, &line));
    const OrvelGDI::CFillSolid shade{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 240, 200))};
    table.SetFill(Table::CRange(0, 0, 3, 1), &shade, nullptr);
    EXPECT_TRUE(table.SetRangeBreaks(Table::CRange(0, 2, 3, 3), true));
    object->Recompose();
    return object;
}

} // namespace

TEST(HTMLExportTable, AnHtmlTableIsATableWithItsTextRowAndCellIdsAndLook)
{
    SiteFixture site;
    vt::test::TempDir dir;
    TableObject* object = AddTable(site, CRect(150000, 30000, 450000, 150000), true);
    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    const size_t at = home.find("<table");
    ASSERT_NE(at, std::string::npos) << home;
    const std::string table = home.substr(at, home.find("</table>", at) - at);
    std::string id(object->GetObjectID().begin(), object->GetObjectID().end());
    ASSERT_FALSE(id.empty());
    EXPECT_NE(table.find("id=\"" + id + "\""), std::string::npos) << table;
    EXPECT_NE(table.find("<tr id=\"" + id + "_R02\""), std::string::npos) << table;
    EXPECT_NE(table.find("<td id=\"" + id + "_R02C03\""), std::string::npos) << table;
    EXPECT_NE(table.find("colspan=\"3\""), std::string::npos) << "the merged last row";
    EXPECT_EQ(table.find("_R03C02"), std::string::npos) << "covered cells are not written";
    EXPECT_NE(table.find("Fish &amp; chips"), std::string::npos);
    EXPECT_NE(table.find("background-color:#fff0c8"), std::string::npos) << table;
    EXPECT_NE(table.find("border-top:1px solid #0a285a"), std::string::npos) << table;
    size_t rows = 0;
    for (size_t tr = table.find("<tr"); tr != std::string::npos; tr = table.find("<tr", tr + 1))
        ++rows;
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html"}), "");
}

TEST(HTMLExportTable, TablesHtmlCannotShowAreDrawn)
{
    const std::pair<const char*, void (*)(TableObject&)> cases[] = {
        {"graphic table", [](TableObject& t) { t.SetHtmlTable(false); }},
        {"turned", [](TableObject& t) { t.Transform(O2DLtRotate(0.3, O2DDblPoint{300000, 90000})); }},
        {"see-through cell", [](TableObject& t) {
             const OrvelGDI::CTransparencyFlat half(128);
             t.GetTable()->GetCell(1, 1)->SetBrushTransparency(&half);
         }},
        {"a row no cell begins on", [](TableObject& t) {
             ASSERT_TRUE(t.GetTable()->SetRangeBreaks(Table::CRange(0, 1, 3, 3), true));
         }},
    };
    for (const auto& [what, change] : cases) {
        SiteFixture site;
        vt::test::TempDir dir;
        TableObject* object = AddTable(site, CRect(150000, 30000, 450000, 150000), true);
        change(*object);
        ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported) << what;
        const std::string home = ReadText(dir.Path() / "index.html");
        EXPECT_EQ(home.find("<table"), std::string::npos) << what;
        EXPECT_EQ(home.find("Fish"), std::string::npos) << what;
        EXPECT_NE(home.find(".png"), std::string::npos) << what << ": the table is missing\n" << home;
    }
}
