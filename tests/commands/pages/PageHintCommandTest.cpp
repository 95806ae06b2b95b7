// Page hints added, deleted, edited and moved, each given back exactly by
// undo: a deleted hint returns to its place among the others, and a post-it
// note's window state follows which version is shown.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "commands/pages/PageHintCmd.h"
#include "objects/CPageHint.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

CPageHint* Note(Spread* spread, const wchar_t* text, int icon = CPageHint::kLightBulb)
{
    auto* hint = new CPageHint(spread, L"Ann");
    hint->SetContents(text);
    hint->SetIcon(icon);
    return hint;
}

std::vector<std::wstring> Texts(Spread* spread)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < spread->GetPageHintCount(); ++i)
        texts.push_back(spread->GetPageHint(i)->GetContents());
    return texts;
}

} // namespace

TEST(PageHintCommand, AddDeleteAndEditAreGivenBackExactly)
{
    CmdDoc d(1);
    Spread* spread = d.PageSpread(0);
    for (const wchar_t* text : {L"one", L"two", L"three"})
        spread->AddPageHint(std::unique_ptr<CPageHint>(Note(spread, text)), false);
    const struct {
        const char* name;
        std::function<PageHintCmd*()> make;
        std::vector<std::wstring> after;
    } rows[] = {
        {"add", [&] { return new PageHintCmd(PageHintCmd::kAdd, spread, Note(spread, L"four"), -1); },
         {L"one", L"two", L"three", L"four"}},
        {"delete the middle one",
         [&] { return new PageHintCmd(PageHintCmd::kDelete, spread, spread->GetPageHint(1), 1); },
         {L"one", L"three"}},
        {"edit", [&] { return new PageHintCmd(PageHintCmd::kEdit, spread, Note(spread, L"TWO"), 1); },
         {L"one", L"TWO", L"three"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::wstring> start = Texts(spread);
        const std::string before = d.Saved();
        d.Run(Kernel::CPtr<DocumentCmd>(row.make()));
        EXPECT_EQ(Texts(spread), row.after);
        vt::test::UndoRedoTwice(
            d, before, d.Saved(), [&] { EXPECT_EQ(Texts(spread), row.after); },
            [&] { EXPECT_EQ(Texts(spread), start); });
        ASSERT_TRUE(d.Stack().Undo());
    }
}

TEST(PageHintCommand, EditingAPostItShowsTheNewVersionOpenAndUndoSwapsTheStates)
{
    CmdDoc d(1);
    Spread* spread = d.PageSpread(0);
    CPageHint* old = Note(spread, L"old", CPageHint::kPostIt);
    spread->AddPageHint(std::unique_ptr<CPageHint>(old), false);
    CPageHint* edited = Note(spread, L"new", CPageHint::kPostIt);
    auto* command = new PageHintCmd(PageHintCmd::kEdit, spread, edited, 0);
    EXPECT_EQ(command->GetDescription(0), L"Edit Page Hint");
    d.Run(Kernel::CPtr<DocumentCmd>(command));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(spread->GetPageHint(0), edited);
        EXPECT_EQ(edited->GetWindowState(), CPageHint::kActive);
        EXPECT_EQ(old->GetWindowState(), CPageHint::kInactive);
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(spread->GetPageHint(0), old);
        EXPECT_EQ(old->GetWindowState(), CPageHint::kActive);
        EXPECT_EQ(edited->GetWindowState(), CPageHint::kInactive);
        ASSERT_TRUE(d.Stack().Redo());
    }
}
