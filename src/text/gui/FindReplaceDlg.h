#pragma once
// The modeless "Find and Replace" dialog: the find and replacement texts
// (with the histories every find dialog shares), the range searched (the
// current story, all stories, the selection), whole words, case and the
// pattern language. It hands its settings to a find-and-replace tool
// serving one view and shows the tool's messages.
#include "text/FindReplaceTool.h"
#include "text/gui/FindReplaceHistory.h"
#include "text/gui/FindCodeMenu.h"

#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxStaticText;

class FindReplaceDlg : public wxDialog, public FindReplaceListener {
public:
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
    const std::vector<std::wstring>& GetFindHistory() const { return FindReplaceHistory::Instance().GetFind(); }
    const std::vector<std::wstring>& GetReplaceHistory() const { return FindReplaceHistory::Instance().GetReplace(); }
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
    // caret ("Other..." asks the symbol chooser for it); the format items
    // edit the box's character and paragraph format; a style becomes the
    // paragraph style found or given; [Hyperlink] and [Missing Fonts] switch
    // a find condition; "Clear Format" drops the box's format, style and
    // conditions.
    void OnCodeMenu(FindCodeMenu::Box box, int id);
    const std::wstring& GetStyle(FindCodeMenu::Box box) const { return m_style[box]; }
    const Story::CGlyphAttsDelta& GetGlyphFormat(FindCodeMenu::Box box) const { return m_glyph[box]; }
    const Story::CParaAttsDelta& GetParaFormat(FindCodeMenu::Box box) const { return m_para[box]; }
    int GetConditions() const { return m_conditions; }
    // What the box looks for or gives besides its text: "[Missing Fonts];
    // [Hyperlink]; Style : Heading; " and the formats' values.
    std::wstring GetFormatLabel(FindCodeMenu::Box box) const;

    // The formatting dialog on a page (FormattingDlg's) editing a box's
    // format; true when the user accepted. A default shows FormattingDlg.
    using FormatEditor = std::function<bool(int page, Story::CParaAttsDelta& para, Story::CGlyphAttsDelta& glyph)>;
    void SetFormatEditor(FormatEditor editor) { m_formatEditor = std::move(editor); }
    // The symbol chooser behind "Other...", set at start-up: the code text
    // of the chosen character ("U+00E9", or "G+0123" for a bare glyph).
    using SymbolChooser = std::function<bool(wxWindow* parent, std::wstring& code)>;
    static void SetSymbolChooser(SymbolChooser chooser);

    // Where the messages go (a message box unless set).
    void SetMessageSink(std::function<void(const std::wstring&)> sink) { m_sink = std::move(sink); }

    void OnNotFound(bool foundBefore) override;
    void OnReplaceAllDone(int count) override;
    void ShowMessage(const std::wstring& text) override;

private:
    // Into the shared history of the box (find or replace), then the box.
    void AddToHistory(wxComboBox* box, const std::wstring& text);
    // The box lists the shared history; its text stays.
    static void FillHistory(wxComboBox* box, const std::vector<std::wstring>& history);
    void ApplyOptions(const FindReplaceHistory::Options& options);
    void RememberOptions() const;
    void MarkDirty();
    // The names of the paragraph styles of the searched text.
    std::vector<std::wstring> GetStyleNames() const;
    void ShowCodeMenu(FindCodeMenu::Box box, wxButton* button);
    void OnCodeMenuCode(wxComboBox* combo, const std::wstring& code);
    static SymbolChooser& SymbolChooserHook();
    // FormattingDlg on the page; its changes are merged into the format.
    static bool EditFormat(wxWindow* parent, int page, Story::CParaAttsDelta& para, Story::CGlyphAttsDelta& glyph);
    // The box's paragraph format with its style in it.
    Story::CParaAttsDelta ParaFormatWithStyle(FindCodeMenu::Box box) const;
    void UpdateFormatLabels();

    IFindReplaceTarget& m_target;
    FindReplaceTool m_tool;
    bool m_storyEditor;
    bool m_dirty = true;
    bool m_busy = false;
    std::function<void(const std::wstring&)> m_sink;
    std::wstring m_style[2];
    Story::CGlyphAttsDelta m_glyph[2];
    Story::CParaAttsDelta m_para[2];
    int m_conditions = 0;
    FormatEditor m_formatEditor;
    wxStaticText* m_formatLabel[2];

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
