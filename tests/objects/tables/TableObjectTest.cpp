// The table page object: making a table, growth, records, undo of removal,
// what it answers, and its cells' ids.
#include "TableTestFixture.h"

#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/TreeConnection.h"
#include "objects/tables/TableCellProxy.h"
#include "objects/tables/TableLayout.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/table/CUndoCells.h"
#include "text/CStoryProxy.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

namespace {

std::wstring Coords(int x, int y)
{
    return std::to_wstring(x) + L":" + std::to_wstring(y);
}

std::wstring Long(int, int)
{
    std::wstring text;
    for (int i = 0; i < 50; ++i)
        text += L"growing ";
    return text;
}

// Every cell's layout is a TableLayout that knows its cell, boundary cells too.
void ExpectLinked(const TableObject& object)
{
    CTableProxy& table = *object.GetTable();
    for (int y = 0; y <= table.GetLimY(); ++y)
        for (int x = 0; x <= table.GetLimX(); ++x) {
            auto* cell = dynamic_cast<TableCellProxy*>(table.GetCell(x, y));
            ASSERT_NE(cell, nullptr) << x << "," << y;
            auto* layout = dynamic_cast<TableLayout*>(cell->GetLayout());
            ASSERT_NE(layout, nullptr) << x << "," << y;
            EXPECT_EQ(layout->GetCell(), cell) << x << "," << y;
            EXPECT_EQ(layout->GetTableObject(), &object) << x << "," << y;
        }
}

} // namespace

TEST(TableObject, ANewTableFillsTheObjectsBoxWithLinkedCells)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(1000, 2000, 301000, 92000), 3, 2, Coords);
    EXPECT_EQ(object->GetObjectSize(), CSize(300000, 90000));
    EXPECT_EQ(object->GetColumnCount(), 6);
    EXPECT_EQ(object->GetStory(4)->GetText(), L"1:1") << "index 4 is column 1, row 1";
    EXPECT_EQ(object->GetColumn(6), nullptr);
    EXPECT_EQ(object->GetColumn(-1), nullptr);
    EXPECT_TRUE(object->IsComposed());
    EXPECT_TRUE(object->HasText());
    ExpectLinked(*object);
    EXPECT_EQ(TextObject::StoryGetFrameAt(object->GetColumn(2)), object.get());

    // Without a box a table takes five inches square.
    RegisterTableTestClasses();
    TableObject fresh;
    EXPECT_EQ(fresh.GetNaturalSize(), CSize(360000, 360000));
    ASSERT_TRUE(fresh.CreateTable(nullptr, 2, 2));
    EXPECT_EQ(fresh.GetObjectSize(), CSize(360000, 360000));
    EXPECT_EQ(fresh.GetInsertSize(), CSize(360000, 360000));
}

TEST(TableObject, TextThatDoesNotFitGrowsItsRowAndTheObject)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 200000, 60000), 2, 2);
    const int before = object->GetObjectSize().cy;
    Table::CCell* cell = object->GetTable()->GetCell(1, 0);
    cell->SetText(Long(0, 0));
    object->Recompose();
    const int rowHeight = object->GetTable()->GetRowHeight(0);
    EXPECT_EQ(rowHeight, cell->GetMinHeight()) << "the row is as tall as the text needs";
    EXPECT_EQ(object->GetObjectSize().cy, before + rowHeight - 30000);
    EXPECT_EQ(object->GetTable()->GetBBox().Height(), object->GetObjectSize().cy);
    EXPECT_FALSE(TableObject::IsGrowingToFit());

    // A cell that keeps its size leaves the object as it is.
    auto fixed = MakeTable(CRect(0, 0, 200000, 60000), 2, 2);
    fixed->GetTable()->GetCell(0, 1)->SetNoGrow(true);
    fixed->GetTable()->GetCell(0, 1)->SetText(Long(0, 0));
    fixed->Recompose();
    EXPECT_EQ(fixed->GetObjectSize().cy, 60000);
}

TEST(TableObject, RecordsAndPropertiesBringTheTableBack)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 300000, 90000), 3, 3, Coords);
    ASSERT_TRUE(object->GetTable()->SetRangeBreaks(Table::CRange(1, 1, 3, 3), true));
    object->SetHtmlTable(true);
    object->Recompose();

    std::unique_ptr<DrawObject> reads[] = {ArchiveRoundTrip(*object), PropertyRoundTrip(*object)};
    for (const auto& read : reads) {
        auto* table = dynamic_cast<TableObject*>(read.get());
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->IsSameAs(*object, 0));
        EXPECT_TRUE(table->IsHtmlTable());
        EXPECT_EQ(table->GetTable()->GetCell(1, 1)->GetText(), L"1:1\n2:1\n1:2\n2:2");
        EXPECT_EQ(table->GetTable()->GetCell(0, 0)->GetStory()->GetRoot(), root.root.get());
        ExpectLinked(*table);
    }

    auto copy = object->Duplicate();
    EXPECT_TRUE(copy->IsSameAs(*object, 0));
    static_cast<TableObject&>(*copy).SetHtmlTable(false);
    EXPECT_FALSE(copy->IsSameAs(*object, 0)) << "the HTML flag alone tells them apart";
}

TEST(TableObject, OlderRecordsSkipTheirObsoleteObjects)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 100000, 30000), 1, 1, Coords);
    object->SetHtmlTable(true);
    struct Case {
        int schema;
        int obsolete;
        bool html;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{2, 3, true}, Case{3, 6, true}}) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            // The ports name their owner: it is known to the archive already.
            ar.MapObject(object.get());
            int schema = c.schema;
            OCFF::SerializeSchema(ar, schema);
            object->DrawObject::Serialize(ar);
            ar.WriteObject(object->GetTable());
            if (c.schema >= 1) {
                bool html = true;
                OCFF::SerializeAsBool(ar, html);
            }
            for (int i = 0; i < c.obsolete; ++i)
                ar.WriteObject(nullptr);
            ar << int32_t(0x5EED);  // what follows the record
            ar.Close();
        }
        CMemFile loaded(file.Detach());
        CArchive ar(&loaded, CArchive::load);
        TableObject read;
        SCOPED_TRACE(c.schema);
        ar.MapObject(&read);
        read.Serialize(ar);
        int32_t after = 0;
        ar >> after;
        EXPECT_EQ(after, 0x5EED) << "schema " << c.schema;
        EXPECT_EQ(read.IsHtmlTable(), c.html) << "schema " << c.schema;
        EXPECT_EQ(read.GetStory(0)->GetText(), L"0:0");
    }
}

TEST(TableObject, RemovalTakesEveryCellsTextAwayAndUndoBringsItBack)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 200000, 60000), 2, 2, Coords);
    ASSERT_TRUE(object->GetTable()->SetRangeBreaks(Table::CRange(0, 0, 2, 1), true));
    const size_t stories = root.root->GetStoryCount();
    ASSERT_EQ(stories, 9u);
    std::unique_ptr<TreeConnection> record = object->Disconnect();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(root.root->GetStoryCount(), 0u);
    EXPECT_FALSE(record->IsUnchanged()) << "the texts are out of the root";
    record->Restore();
    EXPECT_EQ(root.root->GetStoryCount(), stories);
    EXPECT_EQ(object->GetTable()->GetCell(0, 0)->GetText(), L"0:0\n1:0");
    EXPECT_TRUE(record->IsUnchanged());
}

TEST(TableObject, HtmlTablesRefuseWhatOnlyGraphicsCanDo)
{
    RegisterTableTestClasses();
    TableObject graphic;
    TableObject html;
    html.SetHtmlTable(true);
    struct Case {
        const char* name;
        bool (TableObject::*ask)() const;
        bool forGraphic;
        bool forHtml;
    };
    const Case cases[] = {
        {"rotate", &TableObject::CanRotate, true, false},
        {"effects", &TableObject::CanHaveEffects, true, false},
        {"transparency", &TableObject::CanTakeTransparency, true, false},
        {"mesh warp", &TableObject::CanMeshWarp, true, false},
        {"decoration", &TableObject::CanHaveDecoration, true, false},
        {"graphic export", &TableObject::IsGraphicExportSafe, true, false},
        {"flip", &TableObject::CanFlip, false, false},
        {"line edges", &TableObject::CanSelectLineEdges, false, false},
        {"irregular crop", &TableObject::SupportsIrregularCrop, false, false},
        {"defaults", &TableObject::HasObjectDefaults, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((graphic.*c.ask)(), c.forGraphic) << c.name;
        EXPECT_EQ((html.*c.ask)(), c.forHtml) << c.name;
    }
    EXPECT_EQ(graphic.GetNameBase(), L"Creative Table");
    EXPECT_EQ(html.GetNameBase(), L"Table");
    EXPECT_EQ(graphic.GetHtmlIdPrefixId(), 3570u);
    EXPECT_STREQ(graphic.GetEditToolName(), "TableEditTool");
}

TEST(TableObject, CellsNameTheirRowAndThemselvesCountedFromOne)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 1100000, 3000000), 11, 100);
    struct Case {
        int x, y;
        const wchar_t* row;
        const wchar_t* cell;
        const wchar_t* rowIndex;
        const wchar_t* columnIndex;
    };
    const Case cases[] = {
        {10, 2, L"_R03", L"_R03C11", L"2", L"10"},
        {0, 99, L"_R100", L"_R100C01", L"99", L"0"},
    };
    for (const Case& c : cases) {
        auto* cell = dynamic_cast<TableCellProxy*>(object->GetTable()->GetCell(c.x, c.y));
        ASSERT_NE(cell, nullptr);
        std::wstring text;
        ASSERT_TRUE(cell->GetRowId(text));
        EXPECT_EQ(text, c.row);
        ASSERT_TRUE(cell->GetCellId(text));
        EXPECT_EQ(text, c.cell);
        ASSERT_TRUE(cell->GetRowIndexText(text));
        EXPECT_EQ(text, c.rowIndex);
        ASSERT_TRUE(cell->GetColumnIndexText(text));
        EXPECT_EQ(text, c.columnIndex);
        EXPECT_EQ(cell->GetOwnerObject(), object.get());
    }
}

TEST(TableObject, CellFragmentsTravelWithPastesThatAskForThem)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 200000, 30000), 2, 1);
    auto* from = dynamic_cast<TableCellProxy*>(object->GetTable()->GetCell(0, 0));
    auto* to = dynamic_cast<TableCellProxy*>(object->GetTable()->GetCell(1, 0));
    from->SetFragment(1, L"<b>mine</b>");
    to->SetFragment(2, L"<i>kept</i>");
    to->Paste(*from, Table::CCell::kPasteText);
    EXPECT_EQ(to->GetFragment(2), L"<i>kept</i>");
    to->Paste(*from, Table::CCell::kPasteText | TableCellProxy::kPasteFragments);
    EXPECT_EQ(to->GetFragment(1), L"<b>mine</b>");
    EXPECT_FALSE(to->HasFragment(2));

    auto read = ArchiveRoundTrip(*object);
    auto* cell = dynamic_cast<TableCellProxy*>(static_cast<TableObject&>(*read).GetTable()->GetCell(0, 0));
    EXPECT_EQ(cell->GetFragment(1), L"<b>mine</b>");
}

TEST(TableObject, TabbedTextMakesATableOfItsRowsAndColumns)
{
    TestStoryRoot root;
    RegisterTableTestClasses();
    TableObject object;
    object.InitialiseInRect(CRect(0, 0, 300000, 60000));
    EXPECT_FALSE(object.InsertTabbedText(nullptr, L""));
    EXPECT_TRUE(object.GetTable()->IsEmpty());
    ASSERT_TRUE(object.InsertTabbedText(nullptr, L"Name\tAge\r\nAnn\t41\r\nBob\r\n"));
    EXPECT_EQ(object.GetTable()->GetLimX(), 2);
    EXPECT_EQ(object.GetTable()->GetLimY(), 3);
    EXPECT_EQ(object.GetStory(3)->GetText(), L"41");
    EXPECT_EQ(object.GetStory(5)->GetText(), L"");
}

TEST(TableObject, DefaultsRoundTripThroughTheSettingsOfItsKind)
{
    TestStoryRoot root;
    auto source = MakeTable(CRect(0, 0, 200000, 60000), 2, 2);
    source->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00AA00)));
    source->SetMargins(CRect(100, 200, 300, 400), true);
    Story::CGlyphAttsDelta big;
    big.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(2000)));
    source->GetStory(0)->ApplyDelta(0, 0, big);
    source->GetStory(0)->SetText(L"x");
    source->GetStory(0)->ApplyDelta(0, 1, big);
    OCAttributesMgr settings;
    source->StoreDefaultAttributes(settings);

    auto target = MakeTable(CRect(0, 0, 200000, 60000), 2, 2);
    target->ApplyDefaultAttributes(settings);
    target->ApplyDefaultTextAttributes(settings);
    ASSERT_NE(target->GetBrushFill(), nullptr);
    EXPECT_TRUE(target->GetBrushFill()->IsEqual(*source->GetBrushFill()));
    EXPECT_EQ(target->GetTable()->GetCell(1, 1)->GetMargin(), CRect(100, 200, 300, 400));
    EXPECT_TRUE(target->GetStory(3)->GetGlyphAtts(0)->Has(Story::GlyphAttNo::kSize));

    // An HTML table reads the HTML keys, which these are not.
    auto html = MakeTable(CRect(0, 0, 200000, 60000), 2, 2);
    html->SetHtmlTable(true);
    html->ApplyDefaultAttributes(settings);
    EXPECT_TRUE(!html->GetBrushFill() || !html->GetBrushFill()->IsEqual(*source->GetBrushFill()));
    EXPECT_NE(html->GetTable()->GetCell(1, 1)->GetMargin(), CRect(100, 200, 300, 400));
}

TEST(TableObject, ATablePutIntoADocumentTakesItsTextsIntoThatDocumentsStories)
{
    TestStoryRoot elsewhere;
    auto object = MakeTable(CRect(0, 0, 200000, 60000), 2, 2, Coords);
    ASSERT_EQ(elsewhere.root->GetStoryCount(), 9u);
    KendrelDoc document;
    Story::CRoot documentRoot(GetTextStoryFactory(), 72000);
    document.SetStoryRoot(&documentRoot);
    auto* spread = new Spread;
    document.InsertSpread(spread);
    spread->InsertPage(nullptr, nullptr);
    TableObject* placed = object.release();
    spread->AppendChild(placed);
    placed->AttachToDocumentTree();
    EXPECT_EQ(elsewhere.root->GetStoryCount(), 0u);
    ASSERT_NE(document.GetStoryRoot(), nullptr);
    EXPECT_EQ(placed->GetTable()->GetCell(1, 1)->GetStory()->GetRoot(), document.GetStoryRoot());
    EXPECT_EQ(placed->GetTable()->GetDocument(), &document);
    EXPECT_EQ(placed->GetStory(3)->GetText(), L"1:1");
    placed->Unlink();
    delete placed;
    document.SetStoryRoot(nullptr);
}

TEST(TableObject, ItAnswersForTheColumnsOfExactlyTheCellsInItsGrid)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 300000, 60000), 3, 2);
    CTableProxy& table = *object->GetTable();
    const Story::CColumn* boundary = table.GetCell(3, 2)->GetColumn();
    EXPECT_EQ(TextObject::StoryGetFrameAt(boundary), object.get());
    Kernel::CPtr<Table::CCell> leaving(table.GetCell(1, 0));
    ASSERT_TRUE(table.DelX(1, 1));
    EXPECT_EQ(TextObject::StoryGetFrameAt(leaving->GetColumn()), nullptr) << "a deleted column's cells";
    ASSERT_TRUE(table.InsY(0, 1));
    EXPECT_EQ(TextObject::StoryGetFrameAt(table.GetCell(0, 0)->GetColumn()), object.get()) << "a new row's cells";

    // Cells put back by undo belong to the object again.
    Table::CUndoCells undo(table, Table::CRange(0, 0, 1, 1));
    const Story::CColumn* replaced = table.GetCell(0, 0)->GetColumn();
    undo.Swap();
    EXPECT_EQ(TextObject::StoryGetFrameAt(replaced), nullptr);
    EXPECT_EQ(TextObject::StoryGetFrameAt(table.GetCell(0, 0)->GetColumn()), object.get());
    auto* layout = dynamic_cast<TableLayout*>(table.GetCell(0, 0)->GetLayout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetCell(), table.GetCell(0, 0));

    // A copied-over table's cells, and none once the object is gone.
    auto other = MakeTable(CRect(0, 0, 100000, 30000), 1, 1);
    const Story::CColumn* old = object->GetColumn(0);
    object->CopyFrom(*other);
    EXPECT_EQ(TextObject::StoryGetFrameAt(old), nullptr);
    EXPECT_EQ(TextObject::StoryGetFrameAt(object->GetColumn(0)), object.get());
    const Story::CColumn* last = object->GetTable()->GetCell(1, 1)->GetColumn();
    Kernel::CPtr<CTableProxy> kept(object->GetTable());
    object.reset();
    EXPECT_EQ(TextObject::StoryGetFrameAt(last), nullptr);
}

TEST(TableObject, TheCellsOfAnHtmlTableKnowTheirTextIsHtml)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 200000, 60000), 2, 2);
    auto html = [](const TableObject& table, int x, int y) {
        auto* story = dynamic_cast<CStoryProxy*>(table.GetTable()->GetCell(x, y)->GetStory());
        return story && story->IsHtmlText();
    };
    EXPECT_FALSE(html(*object, 0, 0));
    object->SetHtmlTable(true);
    EXPECT_TRUE(html(*object, 1, 1));
    ASSERT_TRUE(object->GetTable()->InsX(2, 1));
    EXPECT_TRUE(html(*object, 2, 0)) << "new cells";
    std::unique_ptr<DrawObject> reads[] = {ArchiveRoundTrip(*object), PropertyRoundTrip(*object), object->Duplicate()};
    for (const auto& read : reads)
        EXPECT_TRUE(html(static_cast<TableObject&>(*read), 1, 0));
}
