#include "app/calendar/gui/CalendarEventDlg.h"

#include "app/calendar/gui/CalendarFlyout.h"
#include "tables/CalendarDates.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/datectrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxDateTime DateOf(const CalendarEvent& event)
{
    int year, month, day;
    event.GetDate(year, month, day);
    return event.IsDateValid() ? wxDateTime(wxDateTime::wxDateTime_t(day), wxDateTime::Month(month - 1), year)
                               : wxDateTime::Today();
}

} // namespace

CalendarEventDlg::CalendarEventDlg(wxWindow* parent, bool dateEditable)
    : wxDialog(parent, wxID_ANY, L"Calendar Event"), m_editable(dateEditable)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, L"&Date:"), 0, wxALIGN_CENTRE_VERTICAL);
    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    if (m_editable) {
        m_picker = new wxDatePickerCtrl(this, 11825, wxDateTime::Today(), wxDefaultPosition, wxDefaultSize,
                                        wxDP_DEFAULT | wxDP_SHOWCENTURY);
        dateRow->Add(m_picker, 1);
    } else {
        m_dateText = new wxStaticText(this, 11825, L"");
        dateRow->Add(m_dateText, 1, wxALIGN_CENTRE_VERTICAL);
    }
    m_pick = new wxButton(this, 11826, L"&...", wxDefaultPosition, wxSize(32, -1));
    m_pick->Show(m_editable);
    dateRow->Add(m_pick, 0, wxLEFT, 4);
    grid->Add(dateRow, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, L"&Event:"), 0, wxALIGN_CENTRE_VERTICAL);
    m_text = new wxTextCtrl(this, 12185, L"", wxDefaultPosition, wxSize(260, -1));
    grid->Add(m_text, 1, wxEXPAND);
    sizer->Add(grid, 0, wxEXPAND | wxALL, 8);
    m_yearly = new wxCheckBox(this, 13823, L"Event &recurs annually");
    sizer->Add(m_yearly, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, &CalendarEventDlg::OnOk, this, wxID_OK);
    m_pick->Bind(wxEVT_BUTTON, &CalendarEventDlg::OnPickDate, this);
}

void CalendarEventDlg::SetEvent(const CalendarEvent& event)
{
    m_event.SetDayNumber(event.GetDayNumber(), event.IsDateValid());
    m_event.SetText(event.GetText());
    m_event.SetYearly(event.IsYearly());
    m_event.SetLiteral(event.GetLiteral());
    m_event.SetCountryCodes(event.GetCountryCodes());
    m_event.SetSource(event.GetSource());
}

void CalendarEventDlg::LoadEvent()
{
    if (m_picker)
        m_picker->SetValue(DateOf(m_event));
    else
        m_dateText->SetLabel(DateOf(m_event).FormatDate());
    m_text->ChangeValue(m_event.GetText());
    m_yearly->SetValue(m_event.IsYearly());
}

std::wstring CalendarEventDlg::CheckInput()
{
    if (m_picker) {
        const wxDateTime date = m_picker->GetValue();
        if (!date.IsValid())
            return L"Please enter a valid date.";
        m_event.SetDate(date.GetYear(), int(date.GetMonth()) + 1, date.GetDay());
        if (!m_event.IsDateValid())
            return L"Please enter a valid date.";
    }
    m_event.SetText(m_text->GetValue().ToStdWstring());
    m_event.SetYearly(m_yearly->GetValue());
    if (m_event.GetText().empty())
        return L"Please enter a description.";
    return {};
}

void CalendarEventDlg::OnOk(wxCommandEvent&)
{
    if (const std::wstring problem = CheckInput(); !problem.empty()) {
        wxMessageBox(problem, GetTitle(), wxOK | wxICON_WARNING, this);
        return;
    }
    EndModal(wxID_OK);
}

void CalendarEventDlg::TakePickedDate(int year, int month, int day)
{
    m_event.SetDate(year, month + 1, day + 1);
    if (m_picker && m_event.IsDateValid())
        m_picker->SetValue(DateOf(m_event));
}

void CalendarEventDlg::OnPickDate(wxCommandEvent&)
{
    const wxDateTime date = m_picker ? m_picker->GetValue() : DateOf(m_event);
    auto* flyout = new CalendarFlyout(this, date.GetYear(), int(date.GetMonth()), date.GetDay() - 1);
    flyout->Track(m_pick->ClientToScreen(wxPoint(0, m_pick->GetSize().y)));
    int year, month, day;
    flyout->GetDate(year, month, day);
    flyout->Destroy();
    TakePickedDate(year, month, day);
}
