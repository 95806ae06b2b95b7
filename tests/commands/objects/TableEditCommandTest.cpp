// A table edited through an object dialog's command: its cells' texts stay
// the document's own stories, before and after undo and redo.
#include "../SameSaved.h"

#include "commands/objects/EditObjectCmd.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "objects/tables/TableObject.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CRoot.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct TableScene {
    TableScene()
    {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        RegisterTableObjectClasses();
        d.doc.SetStoryRoot(root.get());
        table = new TableObject;
        table->InitialiseInRect(CRect(10000, 10000, 210000, 90000));
        d.PageSpread(0)->GetTopLayer()->AppendChild(table);
        EXPECT_TRUE(table->CreateTable(&d.doc, 2, 3));
        for (Table::CCell* cell : table->GetTable()->GetCells())
            cell->SetText(std::wstring(L"cell ") + wchar_t(L'a' + cell->GetX() + 3 * cell->GetY()));
        table->Recompose();
        d.log.Take();
    }
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (Table::CCell* cell : table->GetTable()->GetCells())
            texts.push_back(cell->GetText());
        return texts;
    }
    std::unique_ptr<Story::CRoot> root{std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000)};
    StoryRootScope scope{root.get()};
    CmdDoc d{1};
    TableObject* table = nullptr;
};

} // namespace

TEST(TableEditCommand, AnEditUndoneAndRedoneLeavesTheDocumentsStoriesAsTheyWere)
{
    TableScene s;
    const size_t stories = s.root->GetStoryCount();
    ASSERT_GE(stories, 6u) << "each cell holds a story of the document";
    const std::vector<std::wstring> texts = s.Texts();
    const std::string before = s.d.Saved();

    std::unique_ptr<DrawObject> edited = EditObjectCmd::Snapshot(*s.table);
    EXPECT_EQ(s.root->GetStoryCount(), stories) << "the copy to edit brings no story into the document";
    auto& copy = static_cast<TableObject&>(*edited);
    EXPECT_EQ(copy.GetTable()->GetCell(1, 1)->GetText(), L"cell e") << "the copy keeps the cells' texts";
    copy.GetTable()->GetCell(1, 1)->SetVAlignType(2);
    edited->SetLabel(L"Edited");

    Selection selection = s.d.Select({s.table});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new EditObjectCmd(s.table, std::move(edited), L"Edit Table")), selection);
    EXPECT_EQ(s.root->GetStoryCount(), stories) << "the state kept for undo holds no story of the document";
    const std::string after = s.d.Saved();
    EXPECT_NE(after, before);
    vt::test::UndoRedoTwice(
        s.d, before, after,
        [&] {
            EXPECT_EQ(s.table->GetTable()->GetCell(1, 1)->GetVAlignType(), 2);
            EXPECT_EQ(s.table->GetLabel(), L"Edited");
        },
        [&] {
            EXPECT_EQ(s.table->GetTable()->GetCell(1, 1)->GetVAlignType(), 0);
            EXPECT_NE(s.table->GetLabel(), L"Edited");
        },
        [&] {
            EXPECT_EQ(s.root->GetStoryCount(), stories);
            EXPECT_EQ(s.Texts(), texts);
            for (Table::CCell* cell : s.table->GetTable()->GetCells())
                EXPECT_EQ(cell->GetStory()->GetRoot(), s.root.get()) << "every cell's text is the document's";
        });
}
