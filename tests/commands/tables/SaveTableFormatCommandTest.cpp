// Saving edited table formats into the document and deleting formats: the
// tables using them follow, and undo gives back the collection and tables.
#include "TableCmdDoc.h"

#include "commands/tables/SaveTableFormatCmd.h"
#include "objects/tables/TableFormats.h"
#include "platform/table/TableFormat.h"

using namespace vt::test;

namespace {

Kernel::CPtr<Table::TableFormat> AlignedFormat(const std::wstring& name, int align)
{
    Kernel::CPtr<Table::TableFormat> format(new Table::TableFormat(name));
    Table::CellFormat all(L"all");
    all.SetVAlign(align);
    format->AddDesFormat(all);
    format->SetFormatFromDesignation(0, 0);
    return format;
}

int Align(const TableObject& table)
{
    return table.GetTable()->GetCell(0, 0)->GetVAlignType();
}

struct TwoTables : TableCmdDoc {
    TwoTables()
    {
        second = new TableObject;
        second->InitialiseInRect(CRect(10000, 200000, 130000, 260000));
        PageSpread(0)->GetTopLayer()->AppendChild(second);
        second->AttachToDocumentTree();
        EXPECT_TRUE(second->CreateTable(&doc, 2, 2));
        formats = TableFormats::ForDocument(doc);
        custom = AlignedFormat(L"Middle", Table::CCell::kAlignMiddle);
        formats->Replace(custom->Clone());
        table->SetTableFormat(custom.get(), true);
        second->SetTableFormat(custom.get(), true);
    }
    TableObject* second = nullptr;
    TableFormats* formats = nullptr;
    Kernel::CPtr<Table::TableFormat> custom;
};

} // namespace

TEST(SaveTableFormat, AnEditedFormatMovesEveryTableUsingItAndUndoMovesThemBack)
{
    TwoTables d;
    ASSERT_NE(d.formats, nullptr);
    Kernel::CPtr<Table::TableFormat> edited = AlignedFormat(L"Middle", Table::CCell::kAlignBottom);
    edited->SetGuid(d.custom->GetGuid());
    SaveTableFormatCmd::Formats save{edited};
    std::vector<OCGuid> remove;
    d.Run(Kernel::CPtr<DocumentCmd>(new SaveTableFormatCmd(d.doc, save, remove)));
    EXPECT_TRUE(save.empty()) << "the command takes the list over";
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Align(*d.table), Table::CCell::kAlignBottom);
        EXPECT_EQ(Align(*d.second), Table::CCell::kAlignBottom);
        ASSERT_NE(d.formats->GetByGuid(d.custom->GetGuid()), nullptr);
        EXPECT_TRUE(d.formats->GetByGuid(d.custom->GetGuid())->IsEqual(*edited));
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(Align(*d.table), Table::CCell::kAlignMiddle);
        EXPECT_EQ(Align(*d.second), Table::CCell::kAlignMiddle);
        EXPECT_TRUE(d.formats->GetByGuid(d.custom->GetGuid())->IsEqual(*d.custom));
        ASSERT_TRUE(d.Stack().Redo());
    }
}

TEST(SaveTableFormat, DeletingAFormatMovesItsTablesToTheDefaultAndANewFormatIsAdded)
{
    TwoTables d;
    ASSERT_NE(d.formats, nullptr);
    const Table::TableFormat* fallback = d.formats->GetDefaultFormat(false);
    ASSERT_NE(fallback, nullptr);
    const OCGuid fallbackGuid = fallback->GetGuid();
    Kernel::CPtr<Table::TableFormat> added = AlignedFormat(L"New", Table::CCell::kAlignBottom);
    SaveTableFormatCmd::Formats save{added};
    std::vector<OCGuid> remove{d.custom->GetGuid()};
    const size_t before = d.formats->size();
    d.Run(Kernel::CPtr<DocumentCmd>(new SaveTableFormatCmd(d.doc, save, remove)));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(d.formats->GetByGuid(d.custom->GetGuid()), nullptr);
        EXPECT_NE(d.formats->GetByGuid(added->GetGuid()), nullptr);
        EXPECT_EQ(d.formats->size(), before);
        EXPECT_TRUE(d.table->GetTableFormat()->MatchesGuid(fallbackGuid));
        EXPECT_TRUE(d.second->GetTableFormat()->MatchesGuid(fallbackGuid));
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_NE(d.formats->GetByGuid(d.custom->GetGuid()), nullptr);
        EXPECT_EQ(d.formats->GetByGuid(added->GetGuid()), nullptr);
        EXPECT_TRUE(d.table->GetTableFormat()->MatchesGuid(d.custom->GetGuid()));
        EXPECT_TRUE(d.second->GetTableFormat()->MatchesGuid(d.custom->GetGuid()));
        ASSERT_TRUE(d.Stack().Redo());
    }
}
