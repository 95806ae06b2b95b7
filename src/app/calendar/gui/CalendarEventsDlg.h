#pragma once
// "Calendar Event Manager": public holidays by region and the user's
// personal events, in a list or by date. Changes go straight into the event
// store; "Save" keeps them, and closing asks whether to keep the changes
// made since, or to go back to the last kept state.
#include <functional>
#include <wx/dialog.h>

class CalendarEventDlg;
class CalendarEventManager;
class CalendarEventsSubDlg;
class KendrelDoc;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxSizer;

class CalendarEventsDlg : public wxDialog {
public:
    // The store of the program when none is given (not owned).
    CalendarEventsDlg(wxWindow* parent, KendrelDoc* document, CalendarEventManager* manager = nullptr);

    CalendarEventManager& GetManager() const { return *m_manager; }
    unsigned GetSelectedRegion() const;
    void UpdateButtons();
    // Shows the by-date view or the list.
    void ShowByDate(bool byDate);
    void OnSave();
    // The close request: asks whether to keep the changes when there are any.
    void OnCloseRequest();

    CalendarEventsSubDlg* GetView() const { return m_view; }
    wxChoice* GetRegionCtrl() const { return m_region; }
    wxButton* GetSaveButton() const { return m_save; }
    wxCheckBox* GetByDateCtrl() const { return m_byDate; }

    // How the event dialog and the closing question are answered: by the
    // user unless set (tests answer them).
    std::function<bool(CalendarEventDlg&)> runEventDlg;
    std::function<bool()> askSave;

private:
    void SelectRegion(unsigned code);

    KendrelDoc* m_document; // not owned
    CalendarEventManager* m_manager; // not owned
    CalendarEventsSubDlg* m_view = nullptr;
    wxSizer* m_viewSizer = nullptr;
    wxCheckBox* m_byDate = nullptr;
    wxChoice* m_region = nullptr;
    wxButton* m_save = nullptr;
};
