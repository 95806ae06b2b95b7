// The notes, index and contents commands of the text command helper:
// footnotes and endnotes, index marks, and the table of contents holding
// the caret.
#include "text/commands/TextCmdHelper.h"

#include "commands/CmdTransaction.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/OCStringConv.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdInsertGlyphs.h"
#include "platform/story/CCmdNoteAtts.h"
#include "platform/story/CCmdModifyGlyphNote.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelecter.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "text/IndexMarks.h"
#include "text/StoryRoot.h"
#include "text/TableOfContents.h"
#include "text/TocPositionPreserver.h"
#include "text/commands/CmdDeleteTocAtts.h"
#include "text/commands/TextCmdDialogs.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/commands/TextEngineCmd.h"

#include <algorithm>

namespace {

// The label of generated index frames: no marks are made in an index.
constexpr wchar_t kIndexLabel[] = L"Index";

Story::CGlyphNote* NoteAt(const Story::CStory& story, size_t pos)
{
    return pos < story.GetLength() ? dynamic_cast<Story::CGlyphNote*>(story.GetPlaceHolder(pos)) : nullptr;
}

// The note selected on its own (a range of one glyph that is a note).
Story::CGlyphNote* SelectedNote(const Story::CSelection& selection, size_t* at)
{
    const auto ranges = selection.GetRanges();
    if (ranges.size() != 1 || ranges[0].to != ranges[0].from + 1)
        return nullptr;
    Story::CGlyphNote* note = NoteAt(*selection.GetStory(), ranges[0].from);
    if (note && at)
        *at = ranges[0].from;
    return note;
}

// The note reference at the caret, or just before it (where inserting one leaves the caret).
Story::CGlyphNote* NoteNearCaret(const Story::CSelection& selection, size_t* at)
{
    if (Story::CGlyphNote* note = SelectedNote(selection, at))
        return note;
    const Story::CStory& story = *selection.GetStory();
    const size_t caret = selection.GetCaret();
    for (size_t pos : {caret, caret - 1}) {
        if (pos == static_cast<size_t>(-1))
            continue;
        if (Story::CGlyphNote* note = NoteAt(story, pos)) {
            if (at)
                *at = pos;
            return note;
        }
    }
    return nullptr;
}

bool HoldsIndexMark(const Story::CSelection& selection)
{
    const Story::CStory& story = *selection.GetStory();
    for (const auto& range : selection.GetRanges()) {
        if (range.from == range.to) {
            const auto word = Story::CSelecter::WordAt(story, range.from);
            if (IndexMarks::FindNear(story, word.from, word.to))
                return true;
        } else if (IndexMarks::FindNear(story, range.from, range.to)) {
            return true;
        }
    }
    return false;
}

Kernel::CPtr<Story::CGlyphIndex> NewMark(const TextCmdDialogs::IndexEntryChoice& choice)
{
    Kernel::CPtr<Story::CGlyphIndex> mark(new Story::CGlyphIndex(choice.entry, choice.subEntry));
    mark->SetSortKeys(choice.sortKey, choice.subSortKey, choice.useSortKeys);
    return mark;
}

} // namespace

Story::CSelection* TextCmdHelper::PositionedSelection() const
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    return selection && selection->GetStory() && !selection->GetRanges().empty() ? selection : nullptr;
}

// --- Notes ---

void TextCmdHelper::OnEditStory()
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    const auto& open = TextCmdDialogs::Get().openStory;
    if (!open || !selection || !selection->GetStory() || selection->GetRanges().empty())
        return;
    const auto range = selection->GetRanges().back();
    open(selection->GetStory(), range.from, range.to);
}

void TextCmdHelper::OnUpdateEditStory(CCmdUI* ui)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    ui->Enable(TextCmdDialogs::Get().openStory && selection && selection->GetStory() && !m_owner.IsMultiObjectSelection());
}

void TextCmdHelper::OnUpdateFootnote(CCmdUI* ui)
{
    const Story::CSelection* selection = PositionedSelection();
    const bool inFrame = selection && !selection->GetStory()->IsNote() && m_owner.IsCaretInTextFrame();
    ui->Enable(selection && !m_owner.IsMultiObjectSelection() && (inFrame || NoteNearCaret(*selection, nullptr)));
}

void TextCmdHelper::OnFootnote()
{
    Story::CSelection* selection = PositionedSelection();
    const auto& dialog = TextCmdDialogs::Get().footnotes;
    if (!selection || m_owner.IsMultiObjectSelection() || !dialog)
        return;
    Story::CStory* story = selection->GetStory();
    size_t notePos = 0;
    Story::CGlyphNote* selected = SelectedNote(*selection, &notePos);
    TextCmdDialogs::NoteChoice choice;
    choice.selected = selected;
    choice.inFrame = !story->IsNote() && m_owner.IsCaretInTextFrame();
    choice.onNote = story->IsNote() || NoteNearCaret(*selection, nullptr);
    if (selected) {
        choice.type = selected->GetNoteType();
        choice.mark = selected->GetCustomMark();
    }
    const Story::CStyleSheet* sheet = story->GetStyleSheet();
    Story::CRoot* root = story->GetRoot();
    for (int type : {Story::CNoteAtts::kFootnote, Story::CNoteAtts::kEndnote}) {
        choice.settings[type].reset(sheet ? sheet->GetNoteAtts(type) : nullptr);
        if (!choice.settings[type])
            choice.settings[type] = root && root->GetFactory() ? root->GetFactory()->NewNoteAtts(type)
                                                               : Kernel::CPtr<Story::CNoteAtts>(new Story::CNoteAtts(type));
    }
    const Kernel::CPtr<const Story::CNoteAtts> offered[2] = {choice.settings[0], choice.settings[1]};
    if (!dialog(choice))
        return;
    CancelPreview();
    std::vector<Kernel::CPtr<Story::CCmd>> commands;
    // Settings the sheet does not have yet, for either kind of note.
    for (int type : {Story::CNoteAtts::kFootnote, Story::CNoteAtts::kEndnote})
        if (const auto& chosen = choice.settings[type];
            chosen && chosen->GetNoteType() == type && !chosen->IsEqual(*offered[type]))
            commands.emplace_back(new Story::CCmdNoteAtts(story, selection, chosen.get()));
    const size_t settings = commands.size();
    if (selected) {
        commands.emplace_back(new Story::CCmdModifyGlyphNote(story, selection, notePos, choice.type, choice.mark));
    } else if (choice.result == TextCmdDialogs::NoteChoice::kInsert && !story->IsNote()) {
        // Notes of notes are not made: a note's body holds text only.
        // The body joins the root, so it composes with the root's styles and
        // finds its way back; a body whose note is undone goes at the next store.
        Kernel::CPtr<Story::CStory> body;
        if (root) {
            body = root->GetFactory()->NewStory();
            root->Append(body.get());
        }
        Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(choice.type, body.get()));
        note->SetCustomMark(choice.mark);
        const auto range = selection->GetRanges().back();
        commands.emplace_back(new Story::CCmdInsertGlyphs(story, selection, range.from, range.to, note.get()));
    }
    if (!commands.empty())
        RunInTransaction(commands, selected                      ? L"Modify Note"
                                   : commands.size() > settings ? L"Insert Note"
                                                                : L"Note Settings");
    if (choice.result != TextCmdDialogs::NoteChoice::kClose)
        GoToNote();
}

void TextCmdHelper::GoToNote()
{
    Story::CSelection* selection = PositionedSelection();
    if (!selection)
        return;
    Story::CStory* story = selection->GetStory();
    if (Story::CGlyphNote* note = NoteNearCaret(*selection, nullptr)) {
        // No layout of ours shows notes on the page: the body opens in the story editor.
        if (const auto& open = TextCmdDialogs::Get().openStory; open && note->GetBody())
            open(note->GetBody(), 0, 0);
        return;
    }
    Story::CGlyphNote* owner = story->GetNoteGlyph();
    Story::CRoot* root = story->GetRoot();
    if (!owner || !root)
        return;
    // Back to the reference, just after it.
    for (size_t s = 0; s < root->GetStoryCount(); ++s) {
        Story::CStory* text = root->GetStory(s);
        for (const auto& [offset, object] : text->GetPlaceHolders())
            if (object.get() == owner) {
                m_owner.SetCaret(text->GetFirstLayout(), offset + 1);
                return;
            }
    }
}

// --- Index marks ---

void TextCmdHelper::OnUpdateMarkIndex(CCmdUI* ui)
{
    ui->Enable(PositionedSelection() && !m_owner.IsMultiObjectSelection() && m_owner.IsCaretInTextFrame()
        && m_owner.GetCaretObjectLabel() != kIndexLabel);
}

void TextCmdHelper::OnUpdateEditIndexMark(CCmdUI* ui)
{
    const Story::CSelection* selection = PositionedSelection();
    ui->Enable(selection && HoldsIndexMark(*selection));
}

void TextCmdHelper::OnMarkIndex()
{
    Story::CSelection* selection = PositionedSelection();
    const TextCmdDialogs& dialogs = TextCmdDialogs::Get();
    if (!selection || !dialogs.indexEntry)
        return;
    TextCmdDialogs::IndexEntryChoice choice;
    choice.hasMark = HoldsIndexMark(*selection);
    Story::CStory* story = selection->GetStory();
    const size_t caret = selection->GetRanges().back().from;
    const auto word = Story::CSelecter::WordAt(*story, caret);
    size_t markPos = 0;
    if (Story::CGlyphIndex* current = IndexMarks::FindNear(*story, word.from, word.to, &markPos)) {
        choice.entry = current->GetEntry();
        choice.subEntry = current->GetSubEntry();
    } else {
        choice.entry = OCTrimSpaces(story->GetText().substr(word.from, word.to - word.from));
    }
    for (;;) {
        if (!dialogs.indexEntry(choice))
            return;
        if (choice.result != TextCmdDialogs::IndexEntryChoice::kMarkAll)
            break;
        // The marks are made there when it ends with OK; else back to the entry.
        if (MarkAllIndexEntries(choice.entry))
            return;
    }
    const bool found = IndexMarks::FindNear(*story, word.from, word.to, &markPos) != nullptr;
    size_t insertAt = IndexMarks::InsertPosition(*story, word.from);
    std::vector<Kernel::CPtr<Story::CCmd>> commands;
    if (found) {
        commands.emplace_back(new Story::CCmdDeleteText(story, selection, markPos, markPos + 1));
        if (markPos < insertAt)
            --insertAt;
    }
    commands.emplace_back(new Story::CCmdInsertGlyphs(story, selection, insertAt, insertAt, NewMark(choice).get()));
    RunInTransaction(commands, found ? L"Edit entry" : L"Mark Index Entry");
}

void TextCmdHelper::OnUpdateMarkAllIndex(CCmdUI* ui)
{
    ui->Enable(PositionedSelection() && !m_owner.IsMultiObjectSelection());
}

void TextCmdHelper::OnMarkAllIndex()
{
    const Story::CSelection* selection = PositionedSelection();
    if (!selection)
        return;
    const std::wstring word = OCTrimSpaces(selection->GetCurrentWord());
    if (!word.empty())
        MarkAllIndexEntries(word);
}

bool TextCmdHelper::MarkAllIndexEntries(const std::wstring& phrase)
{
    const auto& dialog = TextCmdDialogs::Get().markAll;
    const Story::CSelection* selection = PositionedSelection();
    if (!dialog || !selection || !selection->GetStory()->GetRoot())
        return false;
    TextCmdDialogs::MarkAllChoice choice;
    choice.phrase = phrase;
    choice.entry = phrase;
    if (!dialog(choice) || choice.entry.empty())
        return false;
    const auto places = IndexMarks::FindUnmarked(*selection->GetStory()->GetRoot(), choice.phrase);
    // Last first, so the places before keep their offsets.
    std::vector<Kernel::CPtr<Story::CCmd>> commands;
    for (auto it = places.rbegin(); it != places.rend(); ++it) {
        const size_t at = IndexMarks::InsertPosition(*it->story, it->from);
        Kernel::CPtr<Story::CGlyphIndex> mark(new Story::CGlyphIndex(choice.entry, choice.subEntry));
        commands.emplace_back(new Story::CCmdInsertGlyphs(it->story, nullptr, at, at, mark.get()));
    }
    RunInTransaction(commands, L"Mark All Index Entries");
    return true;
}

// --- Contents ---

Story::CTocAtts* TextCmdHelper::TocAtCaret() const
{
    const Story::CSelection* selection = PositionedSelection();
    if (!selection)
        return nullptr;
    auto* root = dynamic_cast<StoryRoot*>(selection->GetStory()->GetRoot());
    const std::wstring name = TableOfContents::GetTocName(*selection->GetStory(), selection->GetCaret());
    return root ? root->GetTocDefinitions().FindOrRecover(*root, name) : nullptr;
}

void TextCmdHelper::OnUpdateToc(CCmdUI* ui)
{
    const Story::CSelection* selection = PositionedSelection();
    ui->Enable(selection && !TableOfContents::GetTocName(*selection->GetStory(), selection->GetCaret()).empty());
}

void TextCmdHelper::OnDeleteToc()
{
    Story::CTocAtts* atts = TocAtCaret();
    const auto& ask = TextCmdDialogs::Get().ask;
    if (!atts || !ask)
        return;
    std::wstring question = L"Are you sure you wish to delete table of contents %s?";
    question.replace(question.find(L"%s"), 2, atts->GetName());
    if (!ask(question))
        return;
    CancelPreview();
    auto& root = dynamic_cast<StoryRoot&>(*PositionedSelection()->GetStory()->GetRoot());
    CmdTransaction transaction;
    transaction.Open(m_owner.GetDocument(), L"Delete Table of Contents");
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CmdDeleteTocAtts(atts, m_owner.GetDocument(), root)));
    transaction.Close();
}

void TextCmdHelper::OnRegenerateToc()
{
    Story::CTocAtts* atts = TocAtCaret();
    if (!atts)
        return;
    Story::CSelection* selection = PositionedSelection();
    auto& root = dynamic_cast<StoryRoot&>(*selection->GetStory()->GetRoot());
    const TocPositionPreserver keeper(root, *selection->GetStory(), selection->GetCaret());
    if (Kernel::CPtr<Story::CCmd> regenerate = TableOfContents::Regenerate(root, *atts))
        RunInTransaction({regenerate}, regenerate->GetDescription());
    const TocPosition place = keeper.GetPosition();
    if (!place.IsEmpty())
        m_owner.SetCaret(place.story->GetFirstLayout(), place.pos);
}
