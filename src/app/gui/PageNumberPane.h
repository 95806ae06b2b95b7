#pragma once
// The status bar's page-number pane: shows the current page's label of the
// active view and, on a double click, becomes an edit that completes the
// site's page names; Enter goes to the page typed (its name or number),
// Escape or leaving the edit keeps the page.
#include <wx/event.h>

class KendrelView;
class wxStatusBar;
class wxTextCtrl;

class PageNumberPane : public wxEvtHandler {
public:
    PageNumberPane(wxStatusBar* bar, int field);
    ~PageNumberPane() override;

    // Shows the label of the view's current page; the view is also where an edit goes.
    void Update(KendrelView* view);
    // Opens the edit over the pane; false without a view.
    bool BeginEdit();
    // Closes the edit; with `commit` goes to the page its text names. True when the view moved.
    bool EndEdit(bool commit);
    wxTextCtrl* GetEdit() const { return m_edit; }

private:
    void OnDoubleClick(wxMouseEvent& event);

    wxStatusBar* m_bar;
    int m_field;
    KendrelView* m_view = nullptr;
    wxTextCtrl* m_edit = nullptr;
};
