// A table in a document: inserted, saved to the document's package, reopened
// and drawn as it was.
#include "TableTestFixture.h"

#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/TableObject.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "support/TempDir.h"
#include "support/golden/GoldenImage.h"
#include "text/DocumentStoryRoot.h"

#include <gtest/gtest.h>

namespace {

TableObject* FindTable(DrawObject& parent)
{
    for (Tree* child = parent.GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* table = dynamic_cast<TableObject*>(child))
            return table;
        if (auto* draw = dynamic_cast<DrawObject*>(child))
            if (TableObject* inner = FindTable(*draw))
                return inner;
    }
    return nullptr;
}

std::unique_ptr<OrvelGDI::CAlphaBitmapRC> Draw(TableObject& table)
{
    auto rc = vt::test::MakeWhiteRC(260, 120, 1000);
    rc->PushWorldTransform(table.GetLocalTransform());
    table.Render(*rc);
    rc->PopWorldTransform();
    return rc;
}

} // namespace

TEST(TableDocument, ATableIsSavedReopenedAndDrawnAlike)
{
    RegisterTableTestClasses();
    RegisterDocumentClasses();
    DocumentStoryRoot::Install();
    vt::test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "tables.vtp";
    {
        KendrelDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_GT(doc.GetSpreadCount(), 0);
        Spread* spread = doc.GetSpread(0);
        auto* table = new TableObject;
        table->InitialiseInRect(CRect(10000, 10000, 250000, 100000));
        spread->AppendChild(table);
        table->AttachToDocumentTree();
        ASSERT_TRUE(table->CreateTable(&doc, 3, 3));
        EXPECT_EQ(table->GetTable()->GetName(), L"Table 1");
        for (Table::CCell* cell : table->GetTable()->GetCells())
            cell->SetText(L"r" + std::to_wstring(cell->GetY()) + L"c" + std::to_wstring(cell->GetX()));
        const OrvelGDI::CFillSolid ink{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 80, 0))};
        const OrvelGDI::CLineStyleSolid line(1000);
        table->GetTable()->SetBorder(table->GetTable()->GetRange(), Table::CTable::kBorderAll,
                                     Table::CCellBorder(&ink, &line));
        table->GetTable()->SetRangeBreaks(Table::CRange(1, 1, 3, 3), true);
        table->Recompose();
        EXPECT_EQ(table->GetTable()->GetCell(0, 0)->GetStory()->GetRoot(), doc.GetStoryRoot());
        auto before = Draw(*table);
        ASSERT_TRUE(vt::test::MatchesGolden(*before, "tables", "table_in_document", vt::test::kGoldenTolerance));
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    TableObject* table = nullptr;
    for (int i = 0; i < back.GetSpreadCount() && !table; ++i)
        table = FindTable(*back.GetSpread(i));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTable()->GetName(), L"Table 1");
    EXPECT_EQ(table->GetTable()->GetCell(1, 1)->GetText(), L"r1c1\nr1c2\nr2c1\nr2c2");
    EXPECT_EQ(table->GetTable()->GetCell(0, 0)->GetStory()->GetRoot(), back.GetStoryRoot());
    table->Recompose();
    auto after = Draw(*table);
    EXPECT_TRUE(vt::test::MatchesGolden(*after, "tables", "table_in_document", vt::test::kGoldenTolerance));
}

TEST(TableDocument, CellsChangedInACommandAreRefreshedOnceWhenItEnds)
{
    RegisterTableTestClasses();
    RegisterDocumentClasses();
    DocumentStoryRoot::Install();
    KendrelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Without the program's command stacks the document takes a plain one.
    OCCmdStack* stack = doc.GetUndoStack() ? doc.GetUndoStack() : doc.AddUndoStack();
    ASSERT_NE(stack, nullptr);
    auto* table = new TableObject;
    table->InitialiseInRect(CRect(0, 0, 200000, 60000));
    doc.GetSpread(0)->AppendChild(table);
    table->AttachToDocumentTree();
    ASSERT_TRUE(table->CreateTable(&doc, 2, 2));
    CTableProxy& cells = *table->GetTable();
    // Composing the new table changed its cells: it waits for the next end.
    EXPECT_TRUE(stack->HasNotifyTarget(&cells));
    stack->Open(L"Nothing");
    stack->Close();
    EXPECT_FALSE(stack->HasNotifyTarget(&cells));
    EXPECT_FALSE(cells.HasChanged());

    stack->Open(L"Typing");
    cells.GetCell(1, 0)->SetText(L"typed");
    cells.GetCell(1, 0)->Compose();
    EXPECT_TRUE(cells.HasChanged());
    EXPECT_TRUE(stack->HasNotifyTarget(&cells)) << "the table waits for the command's end";
    stack->Close();
    EXPECT_FALSE(cells.HasChanged());
    EXPECT_FALSE(stack->HasNotifyTarget(&cells));
    EXPECT_TRUE(cells.GetCell(1, 0)->IsComposed());

    // Without a document nothing waits on a stack.
    TestStoryRoot root;
    auto loose = MakeTable(CRect(0, 0, 200000, 60000), 2, 2);
    loose->GetTable()->GetCell(0, 0)->SetText(L"x");
    loose->GetTable()->GetCell(0, 0)->Compose();
    EXPECT_TRUE(loose->GetTable()->HasChanged());
    EXPECT_EQ(loose->GetTable()->GetNotifyingStack(), nullptr);
}
