#pragma once
// The base of the Calendar Event Manager's two views of the events.
#include <functional>
#include <wx/panel.h>

class CalendarEventDlg;
class CalendarEventsDlg;

class CalendarEventsSubDlg : public wxPanel {
public:
    explicit CalendarEventsSubDlg(CalendarEventsDlg* owner);

    // Reads the events for the owner's region again.
    virtual void RefreshEvents() {}
    // Whether the region applies to what the view shows.
    virtual bool UsesRegion() const { return true; }
    virtual void UpdateButtons() {}

    wxWindow* GetEditButton() const { return m_edit; }
    wxWindow* GetNewButton() const { return m_new; }
    wxWindow* GetDeleteButton() const { return m_delete; }
    virtual void OnEdit() {}
    virtual void OnNew() {}
    virtual void OnDelete() {}

protected:
    // The Edit, New and Delete buttons in a row.
    wxSizer* MakeButtons();
    // Runs the event dialog through the owner (tests answer it).
    bool RunEventDlg(CalendarEventDlg& dialog);

    CalendarEventsDlg* m_owner;
    wxWindow* m_edit = nullptr;
    wxWindow* m_new = nullptr;
    wxWindow* m_delete = nullptr;
};
