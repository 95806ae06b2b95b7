#pragma once
// The modeless "Find and Replace" dialog: the find and replacement texts
// (each with a history, most recent first, at most 20), the range searched
// (the current story, all stories, the selection), whole words, case and
// the pattern language. It hands its settings to a find-and-replace tool
// serving one view and shows the tool's messages.
#include "text/FindReplaceTool.h"
#include "text/gui/FindCodeMenu.h"

#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxRadioButton;

class FindReplaceDlg : public wxDialog, public FindReplaceListener {
public:
    static constexpr size_t kHistorySize = 20;

    // The target is the view's; in the story editor "Select All" searches
    // the current story only.
    FindReplaceDlg(wxWindow* parent, IFindReplaceTarget& target, bool storyEditor = false);
    ~FindReplaceDlg() override;

    // Shows it with the selection's text (one paragraph at most) to find.
    void ShowDialog();
    void PrefillFromSelection();
    // Hands the settings to the tool; false (the tool said why) when refused.
    bool ApplyFindSettings();
    bool ApplyReplaceSettings();
    void UpdateControls();
    // The buttons.
    void FindOrReplace(bool replace, bool backward);
    void ReplaceAll();
    void SelectAll();

    FindReplaceTool& GetTool() { return m_tool; }
    const std::vector<std::wstring>& GetFindHistory() const { return m_findHistory; }
    wxComboBox* GetFindCtrl() const { return m_find; }
    wxComboBox* GetReplaceCtrl() const { return m_replace; }
    wxRadioButton* GetCurrentStoryCtrl() const { return m_currentStory; }
    wxRadioButton* GetAllStoriesCtrl() const { return m_allStories; }
    wxRadioButton* GetSelectionCtrl() const { return m_selection; }
    wxCheckBox* GetWholeWordCtrl() const { return m_wholeWord; }
    wxCheckBox* GetMatchCaseCtrl() const { return m_matchCase; }
    wxCheckBox* GetPatternCtrl() const { return m_pattern; }
    wxButton* GetFindNextCtrl() const { return m_findNext; }
    wxButton* GetReplaceAllCtrl() const { return m_replaceAll; }
    wxButton* GetSelectAllCtrl() const { return m_selectAll; }

    // A command of the ">" menu beside the box: a code goes in at the box's
    // caret; a style becomes the paragraph style found or given; "Clear
    // Format" drops it.
    void OnCodeMenu(FindCodeMenu::Box box, int id);
    const std::wstring& GetStyle(FindCodeMenu::Box box) const { return m_style[box]; }

    // Where the messages go (a message box unless set).
    void SetMessageSink(std::function<void(const std::wstring&)> sink) { m_sink = std::move(sink); }

    void OnNotFound(bool foundBefore) override;
    void OnReplaceAllDone(int count) override;
    void ShowMessage(const std::wstring& text) override;

private:
    void AddToHistory(std::vector<std::wstring>& history, wxComboBox* box, const std::wstring& text);
    void MarkDirty();
    // The names of the paragraph styles of the searched text.
    std::vector<std::wstring> GetStyleNames() const;
    void ShowCodeMenu(FindCodeMenu::Box box, wxButton* button);

    IFindReplaceTarget& m_target;
    FindReplaceTool m_tool;
    bool m_storyEditor;
    bool m_dirty = true;
    bool m_busy = false;
    std::vector<std::wstring> m_findHistory;
    std::vector<std::wstring> m_replaceHistory;
    std::function<void(const std::wstring&)> m_sink;
    std::wstring m_style[2];

    wxComboBox* m_find;
    wxComboBox* m_replace;
    wxRadioButton* m_currentStory;
    wxRadioButton* m_allStories;
    wxRadioButton* m_selection;
    wxCheckBox* m_wholeWord;
    wxCheckBox* m_matchCase;
    wxCheckBox* m_pattern;
    wxButton* m_findNext;
    wxButton* m_findPrevious;
    wxButton* m_selectAll;
    wxButton* m_replaceOne;
    wxButton* m_replaceAll;
};
