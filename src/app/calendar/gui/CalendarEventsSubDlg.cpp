#include "app/calendar/gui/CalendarEventsSubDlg.h"

#include "app/calendar/gui/CalendarEventDlg.h"
#include "app/calendar/gui/CalendarEventsDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

CalendarEventsSubDlg::CalendarEventsSubDlg(CalendarEventsDlg* owner) : wxPanel(owner), m_owner(owner) {}

wxSizer* CalendarEventsSubDlg::MakeButtons()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* edit = new wxButton(this, 12063, L"Edit");
    edit->SetToolTip(L"Edit the currently selected event.");
    auto* add = new wxButton(this, 13273, L"New");
    add->SetToolTip(L"Create a new event.");
    auto* remove = new wxButton(this, 11856, L"Delete");
    remove->SetToolTip(L"Delete the currently selected event.");
    edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEdit(); });
    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); });
    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); });
    for (wxButton* button : {edit, add, remove})
        row->Add(button, 0, wxRIGHT, 4);
    m_edit = edit;
    m_new = add;
    m_delete = remove;
    return row;
}

bool CalendarEventsSubDlg::RunEventDlg(CalendarEventDlg& dialog)
{
    dialog.LoadEvent();
    if (m_owner->runEventDlg)
        return m_owner->runEventDlg(dialog);
    return dialog.ShowModal() == wxID_OK;
}
