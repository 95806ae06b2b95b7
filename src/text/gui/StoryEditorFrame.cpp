#include "text/gui/StoryEditorFrame.h"

#include "document/core/KendrelDoc.h"
#include "platform/common/cmd/OCCmdStack.h"
#include "platform/story/CCmdReplaceText.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "text/commands/TextClipboard.h"
#include "text/gui/FindReplaceDlg.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

StoryEditorFrame*& Open()
{
    static StoryEditorFrame* open = nullptr;
    return open;
}

constexpr int kViewNotes = wxID_HIGHEST + 1;
constexpr int kViewFormatted = wxID_HIGHEST + 2;
// How much of a note's text its row in the note pane shows.
constexpr size_t kNoteRowLength = 80;

// The text whose notes the pane lists: a note's body lists the notes of
// the story that holds its note.
Story::CStory* NoteHolder(Story::CStory* story)
{
    const Story::CGlyphNote* note = story ? story->GetNoteGlyph() : nullptr;
    Story::CRoot* root = story ? story->GetRoot() : nullptr;
    for (size_t i = 0; note && root && i < root->GetStoryCount(); ++i)
        for (const auto& [offset, object] : root->GetStory(i)->GetPlaceHolders())
            if (object.get() == static_cast<const Story::CGlyphPlaceHolder*>(note))
                return root->GetStory(i);
    return story;
}

} // namespace

StoryEditorFrame* StoryEditorFrame::Get()
{
    return Open();
}

StoryEditorFrame* StoryEditorFrame::OpenStory(wxWindow* parent, KendrelDoc* document, Story::CStory* story,
                                              size_t from, size_t to)
{
    StoryEditorFrame* frame = Open();
    if (frame && frame->m_document != document) {
        frame->Destroy();
        frame = nullptr;
    }
    if (!frame)
        frame = new StoryEditorFrame(parent, document);
    frame->ShowStory(story);
    if (story && frame->m_selection) {
        const size_t length = story->GetLength();
        frame->m_selection->SetRange(std::min(from, length), std::min(to, length));
        frame->ShowSelection();
    }
    frame->Show();
    frame->Raise();
    frame->m_editor->SetFocus();
    return frame;
}

StoryEditorFrame::StoryEditorFrame(wxWindow* parent, KendrelDoc* document)
    : wxFrame(parent, wxID_ANY, "Story Editor", wxDefaultPosition, wxSize(720, 520)), m_document(document)
{
    Open() = this;
    m_styles = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(145, -1));
    m_editor = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_RICH2);
    const wxString kinds[] = {"Footnotes", "Endnotes"};
    m_noteKind = new wxChoice(this, 11, wxDefaultPosition, wxDefaultSize, 2, kinds);
    m_noteKind->SetSelection(0);
    m_notes = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 120));
    auto* text = new wxBoxSizer(wxHORIZONTAL);
    text->Add(m_styles, 0, wxEXPAND | wxRIGHT, 5);
    text->Add(m_editor, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 2, wxEXPAND);
    sizer->Add(m_noteKind, 0, wxTOP, 5);
    sizer->Add(m_notes, 1, wxEXPAND);
    SetSizer(sizer);
    LayoutPanes();
    m_noteKind->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { FillNotePane(); });
    m_notes->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& event) { OpenNote(size_t(event.GetSelection())); });

    auto* edit = new wxMenu;
    edit->Append(wxID_UNDO, "&Undo\tCtrl+Z");
    edit->Append(wxID_REDO, "&Redo\tCtrl+Y");
    edit->AppendSeparator();
    edit->Append(wxID_FIND, "&Find and Replace...\tCtrl+F");
    auto* view = new wxMenu;
    view->AppendCheckItem(kViewNotes, "&Notes");
    view->AppendCheckItem(kViewFormatted, "&Formatted Text");
    auto* bar = new wxMenuBar;
    bar->Append(edit, "&Edit");
    bar->Append(view, "&View");
    SetMenuBar(bar);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { ShowNotePane(event.IsChecked()); }, kViewNotes);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { SetFormattedDisplay(event.IsChecked()); }, kViewFormatted);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShowFindReplace(); }, wxID_FIND);
    // Undo and redo are the document's: the page view's steps and these are one history.
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& event) {
            if (OCCmdStack* stack = m_document ? m_document->GetUndoStack() : nullptr)
                event.GetId() == wxID_UNDO ? stack->Undo() : stack->Redo();
            SyncFromStory();
        },
        wxID_UNDO, wxID_REDO);

    m_editor->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ApplyEdit(); });
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        SyncFromStory();
        event.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
}

StoryEditorFrame::~StoryEditorFrame()
{
    if (Open() == this)
        Open() = nullptr;
}

void StoryEditorFrame::ShowStory(Story::CStory* story)
{
    m_story.reset(story);
    m_selection.reset(story ? new Story::CSelection(story) : nullptr);
    m_shown.clear();
    m_editor->ChangeValue(story ? wxString(story->GetText()) : wxString());
    m_shown = story ? story->GetText() : std::wstring();
    m_editor->Enable(story != nullptr);
    FillStylePane();
    FillNotePane();
    ApplyDisplayFormat();
    if (m_find)
        m_find->GetTool().ResetPositions();
}

void StoryEditorFrame::SyncFromStory()
{
    if (!m_story || m_applying)
        return;
    FollowSelection();
    if (m_story->GetText() == m_shown)
        return;
    long from = 0, to = 0;
    m_editor->GetSelection(&from, &to);
    m_shown = m_story->GetText();
    m_editor->ChangeValue(wxString(m_shown));
    const long end = long(m_shown.size());
    m_editor->SetSelection(std::min(from, end), std::min(to, end));
    FillStylePane();
    FillNotePane();
    ApplyDisplayFormat();
}

void StoryEditorFrame::LayoutPanes()
{
    m_noteKind->Show(m_notePane);
    m_notes->Show(m_notePane);
    Layout();
}

void StoryEditorFrame::ShowNotePane(bool show)
{
    m_notePane = show;
    if (wxMenuBar* bar = GetMenuBar())
        bar->Check(kViewNotes, show);
    FillNotePane();
    LayoutPanes();
}

void StoryEditorFrame::SetNoteKind(int kind)
{
    m_noteKind->SetSelection(kind == 1 ? 1 : 0);
    FillNotePane();
}

void StoryEditorFrame::FillNotePane()
{
    m_notes->Clear();
    m_listed.clear();
    Story::CStory* holder = NoteHolder(m_story.get());
    if (!holder || !m_notePane)
        return;
    const int kind = m_noteKind->GetSelection();
    for (const auto& [offset, object] : holder->GetPlaceHolders()) {
        auto* note = dynamic_cast<Story::CGlyphNote*>(object.get());
        if (!note || note->GetNoteType() != kind)
            continue;
        std::wstring shown = note->GetBody() ? note->GetBody()->GetText().substr(0, kNoteRowLength) : std::wstring();
        std::replace(shown.begin(), shown.end(), Story::CStory::kParagraphEnd, L' ');
        m_notes->Append(wxString(note->GetExpandText() + L"\t" + shown));
        m_listed.push_back(note);
    }
}

bool StoryEditorFrame::OpenNote(size_t index)
{
    if (index >= m_listed.size() || !m_listed[index]->GetBody())
        return false;
    ShowStory(m_listed[index]->GetBody());
    m_editor->SetFocus();
    return true;
}

void StoryEditorFrame::SetFormattedDisplay(bool on)
{
    m_formatted = on;
    if (wxMenuBar* bar = GetMenuBar())
        bar->Check(kViewFormatted, on);
    ApplyDisplayFormat();
}

void StoryEditorFrame::ApplyDisplayFormat()
{
    const long length = m_editor->GetLastPosition();
    m_editor->SetStyle(0, length, wxTextAttr(*wxBLACK, wxNullColour, *wxNORMAL_FONT));
    const Story::CStyleSheet* sheet = m_story ? m_story->GetStyleSheet() : nullptr;
    if (!m_formatted || !sheet)
        return;
    // Each run of the story's own changes, resolved through the styles; a
    // paragraph's style may change inside a run, so runs are cut at paragraphs too.
    const auto& runs = m_story->GetGlyphRuns();
    for (size_t r = 0; r < runs.size(); ++r) {
        const size_t runEnd = r + 1 < runs.size() ? runs[r + 1].start : m_story->GetLength();
        for (size_t from = runs[r].start; from < runEnd;) {
            const size_t paragraph = m_story->ParagraphIndex(from);
            const auto& paragraphs = m_story->GetParagraphs();
            const size_t paragraphEnd =
                paragraph + 1 < paragraphs.size() ? paragraphs[paragraph + 1].start : m_story->GetLength();
            const size_t to = std::min(runEnd, std::max(paragraphEnd, from + 1));
            const auto atts = sheet->Flatten(*m_story->GetParaAtts(from), *runs[r].atts);
            wxFont font(wxFontInfo(std::max(1.0, atts->sizeHundredths / 100.0))
                            .FaceName(wxString(atts->fontName))
                            .Bold(atts->bold)
                            .Italic(atts->italic)
                            .Underlined(atts->underline)
                            .Strikethrough(atts->strikeOut));
            m_editor->SetStyle(long(from), long(std::min<size_t>(to, size_t(length))), wxTextAttr(*wxBLACK, wxNullColour, font));
            from = to;
        }
    }
}

void StoryEditorFrame::FillStylePane()
{
    m_styles->Clear();
    if (!m_story)
        return;
    for (const auto& paragraph : m_story->GetParagraphs()) {
        const std::wstring name = paragraph.atts ? paragraph.atts->GetStyleName() : std::wstring();
        m_styles->Append(wxString(name.empty() ? L"Normal" : name));
    }
}

void StoryEditorFrame::TakeControlSelection()
{
    long from = 0, to = 0;
    m_editor->GetSelection(&from, &to);
    const size_t length = m_story->GetLength();
    m_selection->SetRange(std::min(size_t(std::max(from, 0L)), length), std::min(size_t(std::max(to, 0L)), length));
}

void StoryEditorFrame::ApplyEdit()
{
    if (!m_story || m_applying)
        return;
    const std::wstring now = m_editor->GetValue().ToStdWstring();
    const std::wstring& before = m_shown;
    // The changed stretch: what is left between the common start and end.
    size_t start = 0;
    while (start < before.size() && start < now.size() && before[start] == now[start])
        ++start;
    size_t tail = 0;
    while (tail < before.size() - start && tail < now.size() - start
        && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    if (start == before.size() && start == now.size())
        return;
    const size_t to = before.size() - tail;
    // The story's objects show as U+FFFC and may be deleted, never typed or
    // pasted: what goes in is plain story text.
    const std::wstring inserted = TextClipboard::ToStoryText(now.substr(start, now.size() - tail - start));
    if (!inserted.empty() || to > start) {
        m_applying = true;
        m_helper.RunCommand(Kernel::CPtr<Story::CCmd>(
            new Story::CCmdReplaceText(m_story.get(), m_selection.get(), start, to, inserted)));
        m_applying = false;
    }
    // The control is in the middle of its own change: what the command made
    // of it (a refused or cleaned edit) shows once that change is over.
    m_shown = now;
    if (m_story->GetText() != now)
        CallAfter([this] { SyncFromStory(); });
}

void StoryEditorFrame::ShowFindReplace()
{
    if (!m_find)
        m_find = new FindReplaceDlg(this, m_target, true);
    TakeControlSelection();
    m_find->ShowDialog();
}

Story::CSelection* StoryEditorFrame::GetTextSelection(bool)
{
    return m_selection.get();
}

void StoryEditorFrame::SetCaret(Story::CLayout* layout, size_t offset)
{
    if (layout && layout->GetStory() && layout->GetStory() != m_story.get())
        ShowStory(layout->GetStory());
    if (!m_selection)
        return;
    m_selection->SetCaret(offset);
    ShowSelection();
}

void StoryEditorFrame::FollowSelection()
{
    long from = 0, to = 0;
    m_editor->GetSelection(&from, &to);
    const std::pair<long, long> control {from, to};
    // The user moved in the control: the story's selection follows; else
    // the selection moved by a command (a match found) shows.
    if (control != m_lastControl)
        TakeControlSelection();
    else if (m_selection && !m_selection->GetRanges().empty()) {
        const auto range = m_selection->GetRanges().back();
        if (std::pair<long, long> {long(range.from), long(range.to)} != m_lastSelection)
            ShowSelection();
    }
    m_editor->GetSelection(&from, &to);
    m_lastControl = {from, to};
    if (m_selection && !m_selection->GetRanges().empty())
        m_lastSelection = {long(m_selection->GetRanges().back().from), long(m_selection->GetRanges().back().to)};
}

void StoryEditorFrame::SelectRange(size_t from, size_t to)
{
    if (!m_selection)
        return;
    m_selection->SetRange(from, to);
    ShowSelection();
}

void StoryEditorFrame::ShowSelection()
{
    if (!m_selection || m_selection->GetRanges().empty())
        return;
    const auto range = m_selection->GetRanges().back();
    m_editor->SetSelection(long(range.from), long(range.to));
    m_editor->ShowPosition(long(range.from));
}
