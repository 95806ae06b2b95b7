// Notes, index-mark and contents commands of the text command helper on a
// real story root.
#include "TextCmdScene.h"

#include "platform/story/CFactory.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CStyleSheet.h"
#include "text/TableOfContents.h"
#include "text/commands/CmdAlterToc.h"
#include "text/commands/CmdCreateToc.h"
#include "text/commands/CmdRemoveToc.h"

#include <gtest/gtest.h>

namespace {

std::vector<Story::CGlyphIndex*> Marks(const Story::CStory& story)
{
    std::vector<Story::CGlyphIndex*> marks;
    for (const auto& [offset, object] : story.GetPlaceHolders())
        if (auto* mark = dynamic_cast<Story::CGlyphIndex*>(object.get()))
            marks.push_back(mark);
    return marks;
}

std::vector<size_t> MarkOffsets(const Story::CStory& story)
{
    std::vector<size_t> offsets;
    for (const auto& [offset, object] : story.GetPlaceHolders())
        if (dynamic_cast<Story::CGlyphIndex*>(object.get()))
            offsets.push_back(offset);
    return offsets;
}

Story::CGlyphNote* PutNote(TextCmdScene& s, size_t at)
{
    Kernel::CPtr<Story::CStory> body = s.root.GetFactory()->NewStory();
    s.root.Append(body.get());
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(0, body.get()));
    s.story->InsertPlaceHolder(at, note.get());
    return note.get();
}

void Heading(Story::CStory& story, size_t at)
{
    Story::CParaAttsDelta heading;
    heading.SetStyleName(L"Heading 1");
    story.ApplyDelta(at, at, heading);
}

} // namespace

TEST(TextNoteCommands, InsertingANoteShowsItsBodyAndIsOneUndoStep)
{
    TextCmdScene s(L"one two");
    s.Select(3, 3);
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdInsertFootnote));
    s.owner.multiple = true;
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdInsertFootnote));
    s.owner.multiple = false;

    Story::CStory* opened = nullptr;
    TextCmdDialogs::Get().openStory = [&](Story::CStory* story, size_t, size_t) { opened = story; };
    TextCmdDialogs::Get().footnotes = [](TextCmdDialogs::NoteChoice& choice) {
        EXPECT_EQ(choice.selected, nullptr);
        EXPECT_TRUE(choice.inFrame);
        EXPECT_FALSE(choice.onNote);
        choice.type = 1;
        choice.mark = L"*";
        return true;
    };
    s.Run(TextCmdHelper::kCmdInsertFootnote);
    auto* note = dynamic_cast<Story::CGlyphNote*>(s.story->GetPlaceHolder(3));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetNoteType(), 1);
    EXPECT_EQ(note->GetExpandText(), L"*");
    EXPECT_EQ(s.story->GetLength(), 8u);
    // The body goes to the story editor, and knows its way back to the text.
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened, note->GetBody());
    EXPECT_EQ(opened->GetRoot(), &s.root);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Insert Note");
    s.Stack().Undo();
    EXPECT_EQ(s.Text(), L"one two");

    // Cancelled: nothing.
    TextCmdDialogs::Get().footnotes = [](TextCmdDialogs::NoteChoice&) { return false; };
    s.Run(TextCmdHelper::kCmdInsertFootnote);
    EXPECT_EQ(s.Text(), L"one two");
}

TEST(TextNoteCommands, ASelectedNoteChangesKindAndMarkAndCloseStaysInTheText)
{
    TextCmdScene s(L"one two");
    Story::CGlyphNote* note = PutNote(s, 3);
    s.Select(3, 4);
    int opened = 0;
    TextCmdDialogs::Get().openStory = [&](Story::CStory*, size_t, size_t) { ++opened; };
    TextCmdDialogs::Get().footnotes = [&](TextCmdDialogs::NoteChoice& choice) {
        EXPECT_EQ(choice.selected, note);
        EXPECT_TRUE(choice.onNote);
        choice.type = 1;
        choice.mark = L"a";
        choice.result = TextCmdDialogs::NoteChoice::kClose;
        return true;
    };
    s.Run(TextCmdHelper::kCmdInsertFootnote);
    EXPECT_EQ(s.story->GetPlaceHolders().size(), 1u); // changed, not another one
    EXPECT_EQ(note->GetNoteType(), 1);
    EXPECT_EQ(note->GetCustomMark(), L"a");
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Modify Note");
    s.Stack().Undo();
    EXPECT_EQ(note->GetNoteType(), 0);
    EXPECT_EQ(note->GetCustomMark(), L"");
    s.Stack().Redo();
    EXPECT_EQ(note->GetCustomMark(), L"a");
}

TEST(TextNoteCommands, ChangedNoteSettingsGoToTheSheetInTheSameUndoStep)
{
    TextCmdScene s(L"one two");
    s.Select(3, 3);
    TextCmdDialogs::Get().openStory = [](Story::CStory*, size_t, size_t) {};
    // Offered the factory's settings while the sheet has none; "Close" with
    // other endnote numbering changes only those.
    TextCmdDialogs::Get().footnotes = [](TextCmdDialogs::NoteChoice& choice) {
        EXPECT_NE(choice.settings[0], nullptr);
        EXPECT_NE(choice.settings[1], nullptr);
        Kernel::CPtr<Story::CNoteAtts> endnotes(new Story::CNoteAtts(*choice.settings[1]));
        endnotes->SetNumberStyle(Story::NumberFormat::kUpperLetter);
        choice.settings[1] = endnotes;
        choice.result = TextCmdDialogs::NoteChoice::kClose;
        return true;
    };
    s.Run(TextCmdHelper::kCmdInsertFootnote);
    const Story::CStyleSheet& sheet = *s.root.GetStyleSheet();
    EXPECT_EQ(sheet.GetNoteAtts(0), nullptr);
    ASSERT_NE(sheet.GetNoteAtts(1), nullptr);
    EXPECT_EQ(sheet.GetNoteAtts(1)->GetNumberStyle(), Story::NumberFormat::kUpperLetter);
    EXPECT_EQ(s.Text(), L"one two");
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Note Settings");

    // Unchanged settings add nothing to an insertion; changed ones join it.
    TextCmdDialogs::Get().footnotes = [](TextCmdDialogs::NoteChoice& choice) {
        Kernel::CPtr<Story::CNoteAtts> footnotes(new Story::CNoteAtts(*choice.settings[0]));
        footnotes->SetInitialLine(nullptr);
        choice.settings[0] = footnotes;
        return true;
    };
    s.Run(TextCmdHelper::kCmdInsertFootnote);
    ASSERT_EQ(s.Stack().GetSize(), 2);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Insert Note");
    ASSERT_NE(sheet.GetNoteAtts(0), nullptr);
    EXPECT_EQ(sheet.GetNoteAtts(0)->GetInitialLine(), nullptr);
    s.Stack().Undo();
    EXPECT_EQ(sheet.GetNoteAtts(0), nullptr);
    EXPECT_EQ(s.Text(), L"one two");
    s.Stack().Undo();
    EXPECT_EQ(sheet.GetNoteAtts(1), nullptr);
}

TEST(TextNoteCommands, GoingToTheNoteFromItsBodyPutsTheCaretAfterTheReference)
{
    TextCmdScene s(L"one two");
    Kernel::CPtr<Story::CLayout> layout(new Story::CLayout);
    s.story->AppendLayout(layout.get());
    Story::CGlyphNote* note = PutNote(s, 3);
    note->GetBody()->SetText(L"the note");
    s.owner.selection.reset(new Story::CSelection(note->GetBody()));
    s.owner.selection->SetCaret(2);
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdInsertFootnote)); // no notes of notes
    s.helper.GoToNote();
    EXPECT_EQ(s.owner.caretLayout, layout.get());
    EXPECT_EQ(s.owner.caretOffset, 4u);
}

TEST(TextIndexCommands, MarkIndexPutsAMarkAfterTheWordAndMarkingAgainReplacesIt)
{
    TextCmdScene s(L"one two three");
    s.Select(5, 5);
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdMarkIndex));
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdEditIndexMark));
    std::wstring proposed;
    TextCmdDialogs::Get().indexEntry = [&](TextCmdDialogs::IndexEntryChoice& choice) {
        proposed = choice.entry;
        choice.entry = L"Two";
        choice.subEntry = L"numbers";
        return true;
    };
    s.Run(TextCmdHelper::kCmdMarkIndex);
    EXPECT_EQ(proposed, L"two");
    EXPECT_EQ(MarkOffsets(*s.story), std::vector<size_t> {7});
    EXPECT_EQ(s.Stack().GetUndo(0), L"Mark Index Entry");

    // Again on the same word: the dialog starts from the mark, which it replaces.
    s.Select(5, 5);
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdEditIndexMark));
    TextCmdDialogs::Get().indexEntry = [&](TextCmdDialogs::IndexEntryChoice& choice) {
        EXPECT_TRUE(choice.hasMark);
        proposed = choice.entry;
        choice.entry = L"Deux";
        return true;
    };
    s.Run(TextCmdHelper::kCmdEditIndexMark);
    EXPECT_EQ(proposed, L"Two");
    ASSERT_EQ(Marks(*s.story).size(), 1u);
    EXPECT_EQ(Marks(*s.story)[0]->GetEntry(), L"Deux");
    EXPECT_EQ(MarkOffsets(*s.story), std::vector<size_t> {7});
    ASSERT_EQ(s.Stack().GetSize(), 2);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Edit entry");
    s.Stack().Undo();
    ASSERT_EQ(Marks(*s.story).size(), 1u);
    EXPECT_EQ(Marks(*s.story)[0]->GetEntry(), L"Two");

    // Never inside a generated index.
    s.owner.label = L"Index";
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdMarkIndex));
}

TEST(TextIndexCommands, MarkAllMarksEachUnmarkedWholeWordInOneStep)
{
    TextCmdScene s(L"Cat cat concat\nthe ca\u00adt.");
    Kernel::CPtr<Story::CStory> other = s.root.GetFactory()->NewStory();
    s.root.Append(other.get());
    other->SetText(L"a cat");
    Kernel::CPtr<Story::CGlyphIndex> existing(new Story::CGlyphIndex(L"Old"));
    other->InsertPlaceHolder(5, existing.get());
    s.Select(1, 1);
    std::wstring phrase;
    TextCmdDialogs::Get().markAll = [&](TextCmdDialogs::MarkAllChoice& choice) {
        phrase = choice.phrase;
        choice.entry = L"Cats";
        return true;
    };
    s.Run(TextCmdHelper::kCmdMarkAllIndex);
    EXPECT_EQ(phrase, L"Cat");
    // After "Cat", "cat" and the soft-hyphenated "ca-t"; not inside "concat"
    // nor again where a mark already stands.
    EXPECT_EQ(MarkOffsets(*s.story), (std::vector<size_t> {3, 8, 25}));
    for (auto* mark : Marks(*s.story))
        EXPECT_EQ(mark->GetEntry(), L"Cats");
    EXPECT_EQ(Marks(*other).size(), 1u);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Mark All Index Entries");
    s.Stack().Undo();
    EXPECT_TRUE(Marks(*s.story).empty());

    // From the index-entry dialog's mark-all button: the marks are made
    // there and no single mark follows.
    TextCmdDialogs::Get().indexEntry = [](TextCmdDialogs::IndexEntryChoice& choice) {
        choice.result = TextCmdDialogs::IndexEntryChoice::kMarkAll;
        return true;
    };
    s.Run(TextCmdHelper::kCmdMarkIndex);
    EXPECT_EQ(Marks(*s.story).size(), 3u);
}

TEST(TextContentsCommands, DeleteAsksThenTakesTextAndDefinitionInOneUndoStep)
{
    TextCmdScene s(L"Intro\nChapter");
    s.root.GetStyleSheet()->AddStyle(L"Heading 1", Story::CStyleSheet::Kind::Paragraph);
    Heading(*s.story, 6);
    Kernel::CPtr<Story::CTocAtts> toc(new Story::CTocAtts(L"Main"));
    toc->SetLevel(L"Heading 1", 1);
    toc->SetIsDisplayPageNumbers(false);
    ASSERT_TRUE(TableOfContents::Insert(s.root, *s.story, 0, *toc));
    const std::wstring withContents = s.Text();
    EXPECT_EQ(withContents, L"Contents\nChapter\nIntro\nChapter");
    s.Select(10, 10);
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdDeleteToc));
    s.root.GetTocDefinitions().Add(toc.get());

    std::wstring asked;
    bool answer = false;
    TextCmdDialogs::Get().ask = [&](const std::wstring& question) {
        asked = question;
        return answer;
    };
    s.Run(TextCmdHelper::kCmdDeleteToc);
    EXPECT_EQ(asked, L"Are you sure you wish to delete table of contents Main?");
    EXPECT_EQ(s.Text(), withContents);
    answer = true;
    s.Run(TextCmdHelper::kCmdDeleteToc);
    EXPECT_EQ(s.Text(), L"Intro\nChapter");
    EXPECT_TRUE(s.root.GetTocDefinitions().GetAll().empty());
    EXPECT_EQ(s.root.GetTocDefinitions().GetCurrent(), nullptr);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Delete Table of Contents");
    s.Stack().Undo();
    EXPECT_EQ(s.Text(), withContents);
    EXPECT_EQ(s.root.GetTocDefinitions().GetCurrent(), toc.get());
    s.Stack().Redo();
    EXPECT_EQ(s.Text(), L"Intro\nChapter");
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdDeleteToc));
}

TEST(TextContentsCommands, RegenerateKeepsTheCaretOnTheSameEntry)
{
    TextCmdScene s(L"Front\nAlpha\nBeta\nAlpha");
    s.root.GetStyleSheet()->AddStyle(L"Heading 1", Story::CStyleSheet::Kind::Paragraph);
    for (size_t at : {6u, 12u, 17u})
        Heading(*s.story, at);
    Kernel::CPtr<Story::CTocAtts> toc(new Story::CTocAtts(L"Main"));
    toc->SetLevel(L"Heading 1", 1);
    toc->SetIsDisplayPageNumbers(false);
    // Not in the document's list (as after reopening): read back from the contents themselves.
    ASSERT_TRUE(TableOfContents::Insert(s.root, *s.story, 0, *toc));
    ASSERT_EQ(s.Text(), L"Contents\nAlpha\nBeta\nAlpha\nFront\nAlpha\nBeta\nAlpha");
    // The caret in the second "Alpha" entry, after "Al".
    s.Select(22, 22);
    // A new heading before the others moves every entry down.
    const size_t bodyStart = s.Text().find(L"Front");
    s.story->InsertText(bodyStart + 6, L"Aardvark\n");
    Heading(*s.story, bodyStart + 6);
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdRegenerateToc));
    s.Run(TextCmdHelper::kCmdRegenerateToc);
    ASSERT_EQ(s.Text().substr(0, 38), L"Contents\nAardvark\nAlpha\nBeta\nAlpha\nFro");
    EXPECT_EQ(s.owner.caretOffset, 31u);
    const Story::CTocAtts* recovered = s.root.GetTocDefinitions().Find(L"Main");
    ASSERT_NE(recovered, nullptr);
    EXPECT_EQ(recovered->GetStyleMap(), toc->GetStyleMap());
    EXPECT_EQ(recovered->GetTitle(), L"Contents");
    EXPECT_EQ(recovered->GetStylePrefix(), toc->GetStylePrefix());
    EXPECT_FALSE(recovered->IsDisplayPageNumbers());
    EXPECT_EQ(s.Stack().GetSize(), 1);
    s.Stack().Undo();
    EXPECT_EQ(s.Text().substr(0, 30), L"Contents\nAlpha\nBeta\nAlpha\nFron");
}

TEST(TextContentsCommands, DefinitionsComeAndGoAsUndoSteps)
{
    TextCmdScene s;
    TocDefinitions& list = s.root.GetTocDefinitions();
    Kernel::CPtr<Story::CTocAtts> first(new Story::CTocAtts(L"First"));
    Kernel::CPtr<Story::CTocAtts> second(new Story::CTocAtts(L"Second"));
    const auto run = [&](DocumentCmd* command) {
        CmdTransaction transaction;
        transaction.Open(&s.doc);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        transaction.Close();
    };
    run(new CmdCreateToc(list, first.get()));
    run(new CmdCreateToc(list, second.get()));
    EXPECT_EQ(list.GetCurrent(), first.get());
    EXPECT_EQ(list.Find(L"Second"), second.get());
    EXPECT_EQ(list.Find(L""), nullptr);

    // Removing the current one makes the first that remains current; undo brings the same object back.
    run(new CmdRemoveToc(list, first.get()));
    EXPECT_EQ(list.GetCurrent(), second.get());
    // One not in the list: nothing, and its undo adds nothing.
    run(new CmdRemoveToc(list, first.get()));
    s.Stack().Undo();
    EXPECT_EQ(list.GetAll().size(), 1u);
    s.Stack().Undo();
    ASSERT_EQ(list.GetAll().size(), 2u);
    EXPECT_EQ(list.GetAll().back(), first);
    s.Stack().Undo();
    s.Stack().Undo();
    EXPECT_TRUE(list.GetAll().empty());
    EXPECT_EQ(list.GetCurrent(), nullptr);
    s.Stack().Redo();
    EXPECT_EQ(list.GetCurrent(), first.get());

    // New settings go into the same definition object; undo and redo trade them back and forth.
    Story::CTocAtts settings(L"First");
    settings.SetTitle(L"In this site");
    settings.SetIsDisplayPageNumbers(false);
    run(new CmdAlterToc(first.get(), settings));
    EXPECT_EQ(list.Find(L"First"), first.get());
    EXPECT_EQ(first->GetTitle(), L"In this site");
    EXPECT_FALSE(first->IsDisplayPageNumbers());
    s.Stack().Undo();
    EXPECT_EQ(first->GetTitle(), L"Contents");
    EXPECT_TRUE(first->IsDisplayPageNumbers());
    s.Stack().Redo();
    EXPECT_EQ(first->GetTitle(), L"In this site");
}

TEST(TextNotesCommands, EditStoryOpensTheSelectionsStoryWithTheSelection)
{
    TextCmdScene s;
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdEditStory)) << "no story editor to open";
    Story::CStory* opened = nullptr;
    size_t from = 99, to = 99;
    TextCmdDialogs::Get().openStory = [&](Story::CStory* story, size_t a, size_t b) {
        opened = story;
        from = a;
        to = b;
    };
    s.Select(4, 7);
    ASSERT_TRUE(s.Enabled(TextCmdHelper::kCmdEditStory));
    s.Run(TextCmdHelper::kCmdEditStory);
    EXPECT_EQ(opened, s.story.get());
    EXPECT_EQ(from, 4u);
    EXPECT_EQ(to, 7u);
    EXPECT_EQ(s.Stack().GetSize(), 0) << "opening changes nothing";
    s.owner.multiple = true;
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdEditStory));
}
