#pragma once
// The story editor: one story of the document (a frame chain's, a note's)
// as running text without the page layout, the paragraphs' style names in
// a pane at the left, and on request a pane of the text's footnotes or
// endnotes below it (opening one edits its body). The text shows in one
// plain face, or formatted: in its fonts, sizes and styles. Each edit is an engine command on the document's own
// undo stack, so the page shows it at once and Undo in either window undoes
// it; changes made elsewhere show here when the editor is next idle. At most
// one editor is open.
#include "platform/kernel/CRefCount.h"
#include "platform/story/CSelection.h"
#include "text/commands/OwnerFindTarget.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"

#include <wx/frame.h>

#include <string>
#include <utility>
#include <vector>

class FindReplaceDlg;
class wxChoice;
class wxListBox;
class wxTextCtrl;

namespace Story {
class CGlyphNote;
}

class StoryEditorFrame : public wxFrame, public TextCmdHelperOwner {
public:
    // The open editor; null when none.
    static StoryEditorFrame* Get();
    // Opens (or reuses) the editor on the story and shows it; the document
    // is the one whose undo stack takes the edits.
    static StoryEditorFrame* OpenStory(wxWindow* parent, KendrelDoc* document, Story::CStory* story, size_t from = 0,
                                       size_t to = 0);

    ~StoryEditorFrame() override;

    Story::CStory* GetStory() const { return m_story.get(); }
    TextCmdHelper& GetHelper() { return m_helper; }
    wxTextCtrl* GetEditorCtrl() const { return m_editor; }
    wxListBox* GetStylePane() const { return m_styles; }
    FindReplaceDlg* GetFindDialog() const { return m_find; }

    // The note pane: the kind listed (0 footnotes, 1 endnotes) and the notes
    // of the text the shown story belongs to, each as its mark and text.
    void ShowNotePane(bool show);
    bool IsNotePaneShown() const { return m_notePane; }
    wxChoice* GetNoteKindCtrl() const { return m_noteKind; }
    wxListBox* GetNotesCtrl() const { return m_notes; }
    void SetNoteKind(int kind);
    // Edits the body of the listed note; false out of range.
    bool OpenNote(size_t index);
    // The text in its own fonts, sizes and styles, or in one plain face.
    void SetFormattedDisplay(bool on);
    bool IsFormattedDisplay() const { return m_formatted; }

    // The control's text as the story holds it, the pane as its paragraphs.
    void ShowStory(Story::CStory* story);
    // Shows what changed in the story since (an undo, an edit on the page).
    void SyncFromStory();
    // Selects the range of the shown story and scrolls to it.
    void SelectRange(size_t from, size_t to);
    // The control's change becomes one engine command.
    void ApplyEdit();
    void ShowFindReplace();

    // TextCmdHelperOwner.
    Story::CSelection* GetTextSelection(bool plain = true) override;
    KendrelDoc* GetDocument() const override { return m_document; }
    void SetCaret(Story::CLayout* layout, size_t offset) override;
    bool IsCaretInTextFrame() const override { return false; }

private:
    StoryEditorFrame(wxWindow* parent, KendrelDoc* document);
    void FillStylePane();
    void FillNotePane();
    void ApplyDisplayFormat();
    void LayoutPanes();
    // The control's selection as the story's range.
    void TakeControlSelection();
    void ShowSelection();
    void FollowSelection();

    KendrelDoc* m_document;
    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<Story::CSelection> m_selection;
    TextCmdHelper m_helper {*this};
    OwnerFindTarget m_target {*this};
    std::wstring m_shown;
    bool m_applying = false;
    std::pair<long, long> m_lastControl {0, 0};
    std::pair<long, long> m_lastSelection {0, 0};
    wxTextCtrl* m_editor;
    wxListBox* m_styles;
    FindReplaceDlg* m_find = nullptr;
    wxChoice* m_noteKind;
    wxListBox* m_notes;
    std::vector<Story::CGlyphNote*> m_listed;
    bool m_notePane = false;
    bool m_formatted = false;
};
