// Footnotes and endnotes placed by a layout that shows them: numbered in
// text order, footnotes at the foot of the column their reference lands in,
// endnotes after the end of the text; and the note settings of the sheet.
#include "platform/classlib/CArchiveException.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/story/CCmdNoteAtts.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CStyleSheet.h"

#include "ComposeSupport.h"
#include "StoryTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Story;
using story_test::Flow;

// A flow whose layout places notes, with helpers to add notes.
struct NoteFlow : Flow {
    explicit NoteFlow(std::wstring_view text, const std::vector<CRect>& columns = {CRect(0, 0, 200, 1000)})
        : Flow(text, columns)
    {
        layout->Set(CLayout::kShowNotes, true);
    }
    // A note of the type at the offset whose body holds the text.
    CGlyphNote* AddNote(size_t at, int type, std::wstring_view text)
    {
        Kernel::CPtr<CStory> body = factory.NewStory();
        root.Append(body.get());
        body->SetText(text);
        auto* note = new CGlyphNote(type, body.get());
        EXPECT_TRUE(story->InsertPlaceHolder(at, note));
        return note;
    }
    static std::wstring NoteText(const CNotePlacer::Note& note)
    {
        std::wstring text;
        for (const CLine& line : note.lines)
            text += note.body->GetText().substr(line.start, line.end - line.start - (line.endsWithMark ? 1 : 0));
        return text;
    }
};

TEST(Notes, FootnotesStandAtTheFootOfTheColumnOfTheirReference)
{
    NoteFlow flow(L"First paragraph.\nSecond paragraph.", {CRect(0, 0, 200, 300), CRect(0, 400, 200, 700)});
    flow.AddNote(5, CNoteAtts::kFootnote, L"A footnote.");
    flow.AddNote(flow.story->GetText().find(L"Second") + 6, CNoteAtts::kFootnote, L"Another.");
    flow.Compose();
    const CNotePlacer* placer = flow.Column(0).GetNotePlacer();
    ASSERT_NE(placer, nullptr);
    ASSERT_EQ(placer->GetNotes().size(), 2u);
    const auto& first = placer->GetNotes()[0];
    const auto& second = placer->GetNotes()[1];
    EXPECT_EQ(NoteFlow::NoteText(first), L"A footnote.");
    EXPECT_EQ(NoteFlow::NoteText(second), L"Another.");
    EXPECT_EQ(first.note->GetExpandText(), L"1");
    EXPECT_EQ(second.note->GetExpandText(), L"2");
    // Stacked at the foot, below the text and the rule between them.
    EXPECT_NEAR(second.bottom, 300, 0.5);
    EXPECT_NEAR(first.bottom, second.top, 1e-6);
    EXPECT_GT(first.top, flow.Lines().back().bottom);
    EXPECT_NEAR(first.lines.front().top, first.top, 1e-6);
    ASSERT_EQ(placer->GetSeparators().size(), 1u);
    EXPECT_GT(placer->GetSeparators()[0].y, flow.Lines().back().bottom);
    EXPECT_LT(placer->GetSeparators()[0].y, first.top);
    // The mark hangs before the body text, which is moved in to make room.
    const CLine& noteLine = first.lines.front();
    ASSERT_FALSE(noteLine.markRuns.empty());
    EXPECT_TRUE(noteLine.markRuns.front().marker);
    EXPECT_NEAR(noteLine.markRuns.front().left, 0, 1e-6);
    EXPECT_GT(noteLine.left, noteLine.markRuns.front().left + noteLine.markRuns.front().width - 1e-6);
    EXPECT_EQ(flow.Column(1).GetNotePlacer(), nullptr);
    EXPECT_FALSE(flow.layout->IsOverflowing());
}

TEST(Notes, ALineWhoseFootnoteDoesNotFitMovesOnWithIt)
{
    // Room for about four lines: the note's long body cannot stand under the
    // second paragraph's line in the first column.
    std::wstring longNote;
    for (int i = 0; i < 6; ++i)
        longNote += L"words words words ";
    NoteFlow flow(L"One.\nTwo.", {CRect(0, 0, 200, 70), CRect(0, 100, 200, 300)});
    flow.AddNote(8, CNoteAtts::kFootnote, longNote);
    flow.Compose();
    EXPECT_EQ(flow.Column(0).GetNotePlacer(), nullptr);
    ASSERT_EQ(flow.Lines(0).size(), 1u);
    EXPECT_EQ(flow.LineText(flow.Lines(0)[0]), L"One.");
    ASSERT_NE(flow.Column(1).GetNotePlacer(), nullptr);
    EXPECT_EQ(flow.Column(1).GetNotePlacer()->GetNotes().size(), 1u);
    EXPECT_EQ(flow.LineText(flow.Lines(1)[0]).substr(0, 3), L"Two");

    // The first line of a column stays even when its note runs past the foot.
    NoteFlow tight(L"Alone.", {CRect(0, 0, 200, 30)});
    tight.AddNote(5, CNoteAtts::kFootnote, longNote);
    tight.Compose();
    ASSERT_EQ(tight.Lines().size(), 1u);
    ASSERT_NE(tight.Column(0).GetNotePlacer(), nullptr);
}

TEST(Notes, EndnotesFollowTheTextAndMoveOnWhenTheColumnIsFull)
{
    NoteFlow flow(L"Text with notes.", {CRect(0, 0, 200, 60), CRect(0, 100, 200, 400)});
    flow.AddNote(4, CNoteAtts::kEndnote, L"First endnote.");
    flow.AddNote(10, CNoteAtts::kEndnote, L"Second endnote.");
    flow.AddNote(15, CNoteAtts::kEndnote, L"Third endnote.");
    flow.Compose();
    const CNotePlacer* here = flow.Column(0).GetNotePlacer();
    const CNotePlacer* next = flow.Column(1).GetNotePlacer();
    ASSERT_NE(here, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_FALSE(here->GetNotes().empty());
    EXPECT_EQ(NoteFlow::NoteText(here->GetNotes()[0]), L"First endnote.");
    EXPECT_EQ(here->GetNotes()[0].note->GetExpandText(), L"i");
    EXPECT_GT(here->GetNotes()[0].top, flow.Lines(0).back().bottom);
    EXPECT_LE(here->GetNotes().back().bottom, 60 + 1e-6);
    // A rule only where text stands above them.
    EXPECT_EQ(here->GetSeparators().size(), 1u);
    EXPECT_TRUE(next->GetSeparators().empty());
    EXPECT_EQ(here->GetNotes().size() + next->GetNotes().size(), 3u);
    EXPECT_EQ(NoteFlow::NoteText(next->GetNotes().back()), L"Third endnote.");
    EXPECT_EQ(next->GetNotes().back().note->GetExpandText(), L"iii");
    EXPECT_NEAR(next->GetNotes().front().top, 100, 1e-6);
    EXPECT_FALSE(flow.layout->IsOverflowing());

    // Without a column to go to they are overflow.
    NoteFlow single(L"Text with notes.", {CRect(0, 0, 200, 40)});
    for (size_t at : {4u, 10u, 15u})
        single.AddNote(at, CNoteAtts::kEndnote, L"An endnote.");
    single.Compose();
    EXPECT_TRUE(single.layout->IsOverflowing());
}

TEST(Notes, ALayoutThatDoesNotShowNotesOnlyNumbersThem)
{
    Flow flow(L"Plain text here.");
    Kernel::CPtr<CStory> body = flow.factory.NewStory();
    flow.root.Append(body.get());
    body->SetText(L"Body.");
    auto* second = new CGlyphNote(CNoteAtts::kFootnote, nullptr);
    ASSERT_TRUE(flow.story->InsertPlaceHolder(10, second));
    ASSERT_TRUE(flow.story->InsertPlaceHolder(5, new CGlyphNote(CNoteAtts::kFootnote, body.get())));
    flow.Compose();
    EXPECT_EQ(flow.Column(0).GetNotePlacer(), nullptr);
    EXPECT_EQ(second->GetExpandText(), L"2") << "numbered in text order, not order of insertion";
}

TEST(Notes, EditingANoteBodyLaysOutTheTextThatShowsIt)
{
    NoteFlow flow(L"Some text.");
    CGlyphNote* note = flow.AddNote(4, CNoteAtts::kFootnote, L"Short.");
    flow.Compose();
    ASSERT_TRUE(flow.layout->IsValid());
    note->GetBody()->InsertText(0, L"Much longer now. ");
    EXPECT_FALSE(flow.layout->IsValid());
    flow.Compose();
    const CNotePlacer* placer = flow.Column(0).GetNotePlacer();
    ASSERT_NE(placer, nullptr);
    EXPECT_EQ(NoteFlow::NoteText(placer->GetNotes()[0]), L"Much longer now. Short.");
}

TEST(Notes, TheSheetsNoteSettingsNumberTheNotesAndAreOneUndoStep)
{
    NoteFlow flow(L"Some text.");
    CGlyphNote* note = flow.AddNote(4, CNoteAtts::kFootnote, L"Body.");
    flow.Compose();
    EXPECT_EQ(note->GetExpandText(), L"1");
    Kernel::CPtr<CNoteAtts> letters(new CNoteAtts(CNoteAtts::kFootnote));
    ASSERT_TRUE(letters->SetNumberStyle(NumberFormat::kUpperLetter));
    EXPECT_FALSE(letters->SetNumberStyle(NumberFormat::kTypeCount));
    Kernel::CPtr<CCmd> command(new CCmdNoteAtts(flow.story.get(), nullptr, letters.get()));
    ASSERT_TRUE(command->Do());
    flow.Compose();
    EXPECT_EQ(note->GetExpandText(), L"A");
    ASSERT_TRUE(command->Undo());
    EXPECT_EQ(flow.root.GetStyleSheet()->GetNoteAtts(CNoteAtts::kFootnote), nullptr) << "the sheet had none";
    flow.Compose();
    EXPECT_EQ(note->GetExpandText(), L"1");
    ASSERT_TRUE(command->Redo());
    flow.Compose();
    EXPECT_EQ(note->GetExpandText(), L"A");
}

TEST(Notes, NoteSettingsAreStoredWithTheSheetInBothForms)
{
    CStyleSheet sheet;
    sheet.AddStyle(L"Body", CStyleSheet::Kind::Paragraph);
    Kernel::CPtr<CNoteAtts> endnotes(new CNoteAtts(CNoteAtts::kEndnote));
    endnotes->SetNumberStyle(NumberFormat::kUpperRoman);
    sheet.SetNoteAtts(CNoteAtts::kEndnote, endnotes.get());

    CStyleSheet archived;
    story_test::Load(archived, story_test::Store(sheet));
    EXPECT_TRUE(archived == sheet);
    ASSERT_NE(archived.GetNoteAtts(CNoteAtts::kEndnote), nullptr);
    EXPECT_EQ(archived.GetNoteAtts(CNoteAtts::kEndnote)->GetNumberStyle(), NumberFormat::kUpperRoman);
    EXPECT_EQ(archived.GetNoteAtts(CNoteAtts::kFootnote), nullptr);

    auto out = OCClassPropertySession::Create();
    IClassProperty* node = out->GetFork(L"document", true);
    ASSERT_TRUE(sheet.GetProperties(node));
    std::string xml;
    ASSERT_TRUE(WriteProperties(node, xml));
    auto in = OCClassPropertySession::Create();
    IClassProperty* read = in->GetFork(L"document", true);
    ASSERT_TRUE(XMLReadProperties(read, xml));
    CStyleSheet bagged;
    ASSERT_TRUE(bagged.SetProperties(read));
    EXPECT_TRUE(bagged == sheet);

    // A different setting makes a different sheet.
    Kernel::CPtr<CNoteAtts> other(new CNoteAtts(CNoteAtts::kEndnote));
    bagged.SetNoteAtts(CNoteAtts::kEndnote, other.get());
    EXPECT_FALSE(bagged == sheet);
}

TEST(Notes, DamagedNoteSettingsAreRefused)
{
    struct Case {
        int32_t type;
        int32_t style;
        uint8_t hasLine;
    };
    for (const Case& c : {Case{5, 0, 0}, Case{0, 99, 0}, Case{0, -1, 0}, Case{1, 0, 7}}) {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar << c.type << c.style << c.hasLine;
        ar.Close();
        CNoteAtts atts(CNoteAtts::kFootnote);
        EXPECT_THROW(story_test::Load(atts, file.Detach()), CArchiveException) << c.type << " " << c.style;
        EXPECT_EQ(atts.GetNumberStyle(), NumberFormat::kArabic) << "left as it was";
    }
}

} // namespace
