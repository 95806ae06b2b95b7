// The formats editor's model: selecting, editing with undo and redo, Save,
// Save As, New and Delete, and what reaches the document at the end.
#include "app/tables/TableFormatsEditor.h"
#include "platform/table/TableFormats.h"

#include <gtest/gtest.h>

namespace {

struct Collection {
    Collection()
    {
        formats.Init();
        Kernel::CPtr<Table::TableFormat> plain(new Table::TableFormat(L"Plain"));
        plain->SetComment(L"mine");
        formats.Replace(plain);
        mine = plain.get();
    }
    Table::TableFormats formats;
    Table::TableFormat* mine = nullptr;
};

// One page edit: a cell format added, as the Table page would.
void EditOnce(TableFormatsEditor& editor, const wchar_t* name)
{
    editor.UpdateWorking();
    editor.Page().AddCellFormat(Table::CellFormat(name));
    editor.NotifyEdited();
}

} // namespace

TEST(TableFormatsEditor, EditsAreUndoneAndRedoneAndNothingReachesTheCollectionUntilTaken)
{
    Collection c;
    TableFormatsEditor editor(c.formats, false, c.mine);
    ASSERT_EQ(editor.GetNames(), (std::vector<std::wstring>{L"Grid", L"Plain"}));
    EXPECT_EQ(editor.GetSelectedFormat(), c.mine);
    EXPECT_EQ(editor.Comment(), L"mine");
    const size_t before = editor.Page().GetCellFormats().size();

    EditOnce(editor, L"one");
    EditOnce(editor, L"two");
    EXPECT_TRUE(editor.CanSave());
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Page().GetCellFormats().size(), before + 1);
    EXPECT_TRUE(editor.CanRedo());
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Page().GetCellFormats().size(), before);
    EXPECT_FALSE(editor.IsModified()) << "back where it started";
    EXPECT_FALSE(editor.Undo());
    ASSERT_TRUE(editor.Redo());
    EXPECT_TRUE(editor.IsModified());
    EXPECT_EQ(editor.Page().GetCellFormats().size(), before + 1);

    editor.Comment() = L"edited";
    editor.Save();
    EXPECT_FALSE(editor.IsModified());
    EXPECT_EQ(c.mine->GetComment(), L"mine") << "the collection's format is untouched";
    EXPECT_NE(editor.GetSelectedFormat(), c.mine) << "the list shows the edited copy";
    const TableFormatsEditor::Changes changes = editor.TakeChanges();
    ASSERT_EQ(changes.changed.size(), 1u);
    EXPECT_TRUE(changes.changed[0]->MatchesGuid(c.mine->GetGuid()));
    EXPECT_EQ(changes.changed[0]->GetComment(), L"edited");
    EXPECT_EQ(changes.changed[0]->GetCellFormats().size(), before + 1);
    EXPECT_TRUE(changes.deleted.empty());
}

TEST(TableFormatsEditor, LeavingUnsavedEditsAsksAndStoresThemOnYes)
{
    Collection c;
    TableFormatsEditor editor(c.formats, false, c.mine);
    int asked = 0;
    bool answer = false;
    editor.SetSaveQuestion([&] {
        ++asked;
        return answer;
    });
    EditOnce(editor, L"dropped");
    editor.Select(0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(editor.TakeChanges().empty()) << "No drops the edits";

    editor.Select(1);
    answer = true;
    EditOnce(editor, L"kept");
    editor.New(L"Plain Copy", 1);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(editor.GetNames().back(), L"Plain Copy");
    EXPECT_EQ(editor.GetSelected(), 2);
    const auto changes = editor.TakeChanges();
    ASSERT_EQ(changes.changed.size(), 1u) << "Yes stored the edits into the new format";
    EXPECT_EQ(changes.changed[0]->GetName(), L"Plain Copy");
    EXPECT_FALSE(changes.changed[0]->MatchesGuid(c.mine->GetGuid()));
}

TEST(TableFormatsEditor, SaveAsFindsANameInAnyCaseAndProtectedFormatsStayAsTheyAre)
{
    Collection c;
    TableFormatsEditor editor(c.formats, false, nullptr);
    EXPECT_TRUE(editor.IsSelectedProtected()) << "the initial Grid";
    EditOnce(editor, L"x");
    EXPECT_FALSE(editor.CanSave());
    EXPECT_FALSE(editor.Delete());

    editor.SaveAs(L"PLAIN");
    EXPECT_EQ(editor.GetSelected(), 1) << "stored into Plain";
    editor.SaveAs(L"Pla");
    EXPECT_EQ(editor.GetNames().back(), L"Pla") << "a name that only starts alike is new";
    editor.SaveAs(L"grid");
    EXPECT_EQ(editor.GetNames().size(), 3u);
    EXPECT_EQ(editor.GetSelected(), 2) << "the protected Grid takes no edits";
    const auto changes = editor.TakeChanges();
    EXPECT_EQ(changes.changed.size(), 2u);
    for (const auto& format : changes.changed)
        EXPECT_FALSE(format->MatchesGuid(Table::TableFormats::GetInitialTableGuid()));
}

TEST(TableFormatsEditor, DeletingRecordsOnlyFormatsTheCollectionHolds)
{
    Collection c;
    TableFormatsEditor editor(c.formats, false, c.mine);
    editor.New(L"Fresh", 1);
    ASSERT_TRUE(editor.Delete());
    EXPECT_EQ(editor.GetNames(), (std::vector<std::wstring>{L"Grid", L"Plain"}));
    EXPECT_EQ(editor.GetSelected(), 1) << "the entry before it";
    ASSERT_TRUE(editor.Delete());
    EXPECT_EQ(editor.GetSelected(), 0);
    const auto changes = editor.TakeChanges();
    EXPECT_TRUE(changes.changed.empty());
    ASSERT_EQ(changes.deleted.size(), 1u) << "Fresh was never in the document";
    EXPECT_TRUE(changes.deleted[0] == c.mine->GetGuid());
}

TEST(TableFormatsEditor, SaveDefaultsPutsTheChangesIntoTheCollectionAndKeepsTheSelection)
{
    Collection c;
    TableFormatsEditor editor(c.formats, false, c.mine);
    const OCGuid mine = c.mine->GetGuid();
    editor.Comment() = L"for every site";
    editor.NotifyCommentChanged();
    editor.Save();
    editor.ApplyToCollection();
    // The collection's own Plain was replaced: only its identifier is kept.
    EXPECT_EQ(c.formats.GetByGuid(mine)->GetComment(), L"for every site");
    EXPECT_EQ(editor.GetSelectedFormat(), c.formats.GetByGuid(mine))
        << "the list shows the collection's versions";
    EXPECT_TRUE(editor.TakeChanges().empty());

    TableFormatsEditor calendars(c.formats, true, nullptr);
    EXPECT_EQ(calendars.GetNames(), (std::vector<std::wstring>{L"Calendar Grid"}));
}
