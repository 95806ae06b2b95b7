#pragma once
// "Calendar Event": the date, the text and the yearly flag of one event.
// The caller fills the event before the dialog and reads it after OK. With
// the date fixed the date shows as text and cannot be picked.
#include "tables/CalendarEvent.h"

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxDatePickerCtrl;
class wxStaticText;
class wxTextCtrl;

class CalendarEventDlg : public wxDialog {
public:
    CalendarEventDlg(wxWindow* parent, bool dateEditable);

    CalendarEvent& GetEvent() { return m_event; }
    // The dialog's event takes the stored values of another.
    void SetEvent(const CalendarEvent& event);
    // Puts the event into the controls (before showing).
    void LoadEvent();
    // The controls into the event; the message that keeps the dialog open,
    // empty when OK may close it.
    std::wstring CheckInput();
    // The month flyout's date taken into the event and the picker.
    void TakePickedDate(int year, int month, int day);

    wxDatePickerCtrl* GetDatePicker() const { return m_picker; }
    wxStaticText* GetDateText() const { return m_dateText; }
    wxButton* GetPickButton() const { return m_pick; }
    wxTextCtrl* GetTextCtrl() const { return m_text; }
    wxCheckBox* GetYearlyCtrl() const { return m_yearly; }

private:
    void OnOk(wxCommandEvent& event);
    void OnPickDate(wxCommandEvent& event);

    bool m_editable;
    CalendarEvent m_event;
    wxDatePickerCtrl* m_picker = nullptr;
    wxStaticText* m_dateText = nullptr;
    wxButton* m_pick = nullptr;
    wxTextCtrl* m_text = nullptr;
    wxCheckBox* m_yearly = nullptr;
};
