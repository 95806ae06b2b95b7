// Tables of Word documents come in as table objects standing in the text.
#include "TableTestFixture.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/InlineTableMaker.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/story/CStory.h"
#include "platform/story/CTextImport.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellBorder.h"
#include "platform/table/CTable.h"
#include "text/DocumentStoryRoot.h"
#include "text/GlyphObject.h"

#include <gtest/gtest.h>

namespace {

// A Word 2007 document holding the body given.
std::string WordDocument(const std::string& body)
{
    OCCompressionArchive archive;
    EXPECT_TRUE(archive.NewArchive());
    const std::string document =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" + body +
        "</w:body></w:document>";
    archive.AddFile("word/document.xml", std::string_view(document));
    EXPECT_TRUE(archive.CloseArchive());
    return archive.TakeMemory();
}

std::string WordTable()
{
    // Three columns of an inch, an inch and two; the first row's first cell
    // spans two columns, the second row's first cell runs down two rows.
    const std::string body =
        "<w:p><w:r><w:t>Before</w:t></w:r></w:p>"
        "<w:tbl><w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"8\" w:color=\"00FF00\"/>"
        "<w:insideH w:val=\"nil\"/></w:tblBorders>"
        "<w:tblCellMar><w:left w:w=\"100\"/><w:right w:w=\"200\"/></w:tblCellMar></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"1440\"/><w:gridCol w:w=\"1440\"/><w:gridCol w:w=\"2880\"/></w:tblGrid>"
        "<w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr><w:p><w:r><w:t>Wide</w:t></w:r></w:p></w:tc>"
        "<w:tc><w:tcPr><w:shd w:fill=\"FF0000\"/><w:tcBorders><w:right w:val=\"double\" w:sz=\"16\"/></w:tcBorders>"
        "</w:tcPr><w:p><w:r><w:t>R</w:t></w:r></w:p></w:tc></w:tr>"
        "<w:tr><w:tc><w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr><w:p><w:r><w:t>Tall</w:t></w:r></w:p></w:tc>"
        "<w:tc><w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc></w:tr>"
        "<w:tr><w:trPr><w:trHeight w:val=\"720\" w:hRule=\"exact\"/></w:trPr>"
        "<w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc>"
        "<w:tc><w:p><w:r><w:t>e</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>f</w:t></w:r><w:r><w:t>f</w:t></w:r></w:p></w:tc></w:tr>"
        "</w:tbl><w:p><w:r><w:t>After</w:t></w:r></w:p>";
    return WordDocument(body);
}

struct DocumentWithTables {
    DocumentWithTables()
    {
        RegisterTableTestClasses();
        document.SetStoryRoot(&root);
        InlineTableMaker::Install();
    }
    ~DocumentWithTables()
    {
        KDObjectFactory::SetTableMaker(nullptr);
        document.SetStoryRoot(nullptr);
    }
    KendrelDoc document;
    DocumentStoryRoot root{document};
};

} // namespace

TEST(InlineTableMaker, AWordTableBecomesATableObjectInItsOwnParagraph)
{
    DocumentWithTables scene;
    Story::CStory::Fragment piece;
    std::wstring error;
    ASSERT_TRUE(Story::TextImport::ImportDocx(WordTable(), piece, nullptr, &error)) << error;
    EXPECT_EQ(piece.text, L"Before\n\uFFFC\nAfter\n");
    ASSERT_EQ(piece.objects.size(), 1u);
    EXPECT_EQ(piece.objects.front().first, 7u);
    const auto* glyph = dynamic_cast<const GlyphObject*>(piece.objects.front().second.get());
    ASSERT_NE(glyph, nullptr);
    EXPECT_FALSE(glyph->GetSettings().isFloating);
    auto* table = dynamic_cast<TableObject*>(glyph->GetObject());
    ASSERT_NE(table, nullptr);
    Table::CTable& grid = *table->GetTable();
    ASSERT_EQ(grid.GetLimX(), 3);
    ASSERT_EQ(grid.GetLimY(), 3);

    struct Case {
        int x, y;
        const wchar_t* text;
    } cases[] = {{0, 0, L"Wide"}, {2, 0, L"R"}, {0, 1, L"Tall"}, {1, 1, L"b"}, {2, 2, L"ff"}};
    for (const Case& c : cases)
        EXPECT_EQ(grid.GetCell(c.x, c.y)->GetStory()->GetText(), c.text) << c.x << "," << c.y;
    const Table::CRange wide = grid.GetMergedRange(1, 0), tall = grid.GetMergedRange(0, 2);
    EXPECT_EQ(wide.x0, 0);
    EXPECT_EQ(wide.x1, 2);
    EXPECT_EQ(tall.y0, 1);
    EXPECT_EQ(tall.y1, 3);
    EXPECT_EQ(grid.GetColWidth(0), 72000);
    EXPECT_EQ(grid.GetColWidth(2), 144000);
    EXPECT_EQ(grid.GetRowHeight(2), 36000) << "an exact height is kept";
    EXPECT_GT(grid.GetRowHeight(0), 0);
    EXPECT_EQ(grid.GetCell(1, 1)->GetMargin().left, 5000);
    EXPECT_EQ(grid.GetCell(1, 1)->GetMargin().right, 10000);
    const auto* red = dynamic_cast<const OrvelGDI::CFillSolid*>(grid.GetCell(2, 0)->GetBrushFill());
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->GetColour().GetUntintedRGB(), 0x0000FFu);
    EXPECT_EQ(grid.GetCell(1, 1)->GetStory()->GetRoot(), scene.document.GetStoryRoot());
    // The table's top line along the top row; the red cell's own right line.
    struct Line {
        int x, y, side;
        bool drawn;
        double width;
    } lines[] = {{0, 0, Table::CCell::kTop, true, 1000}, {2, 0, Table::CCell::kTop, true, 1000},
                 {2, 0, Table::CCell::kRight, true, 2000}, {1, 1, Table::CCell::kRight, false, 0}};
    for (const Line& l : lines) {
        const Table::CCellBorder* border = grid.GetCell(l.x, l.y)->GetBorder(l.side);
        const bool drawn = border && border->IsVisible();
        EXPECT_EQ(drawn, l.drawn) << l.x << "," << l.y << " side " << l.side;
        if (drawn && l.drawn) {
            EXPECT_EQ(border->GetWidth(), l.width);
        }
    }
    EXPECT_EQ(table->GetObjectSize().cx, grid.GetBBox().Width());
}

TEST(InlineTableMaker, ColumnsTakeTheWidestWidthGivenForTheirCells)
{
    DocumentWithTables scene;
    // No grid: the cells say how wide they are (the second column by its widest cell).
    const std::string body =
        "<w:tbl><w:tr><w:tc><w:tcPr><w:tcW w:w=\"2880\" w:type=\"dxa\"/></w:tcPr><w:p/></w:tc>"
        "<w:tc><w:tcPr><w:tcW w:w=\"720\"/></w:tcPr><w:p/></w:tc></w:tr>"
        "<w:tr><w:tc><w:p/></w:tc><w:tc><w:tcPr><w:tcW w:w=\"1440\"/></w:tcPr><w:p/></w:tc></w:tr>"
        "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"5000\" w:type=\"pct\"/></w:tcPr><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>";
    Story::CStory::Fragment piece;
    ASSERT_TRUE(Story::TextImport::ImportDocx(WordDocument(body), piece, nullptr, nullptr));
    ASSERT_EQ(piece.objects.size(), 1u);
    auto* table = dynamic_cast<TableObject*>(static_cast<const GlyphObject*>(piece.objects.front().second.get())->GetObject());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTable()->GetColWidth(0), 144000) << "a share of the page is not a width";
    EXPECT_EQ(table->GetTable()->GetColWidth(1), 72000);
}

TEST(InlineTableMaker, WithoutATableMakerTheTableIsReadAsParagraphs)
{
    DocumentWithTables scene;
    KDObjectFactory::SetTableMaker(nullptr);
    Story::CStory::Fragment piece;
    ASSERT_TRUE(Story::TextImport::ImportDocx(WordTable(), piece, nullptr, nullptr));
    EXPECT_TRUE(piece.objects.empty());
    EXPECT_NE(piece.text.find(L"Wide\nR\nTall\n"), std::wstring::npos);
}
