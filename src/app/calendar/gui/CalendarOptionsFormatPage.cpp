#include "app/calendar/gui/CalendarOptionsFormatPage.h"

#include "app/calendar/gui/CalendarOptionsSheet.h"
#include "app/tables/gui/CTableFormatsDlg.h"
#include "objects/tables/CalendarTableObject.h"
#include "objects/tables/TableFormats.h"
#include "view/gui/DoPreviewWnd.h"
#include "tables/CalendarOptions.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/utils.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CalendarOptionsFormatPage::CalendarOptionsFormatPage(wxWindow* parent, CalendarOptionsSheet& sheet)
    : CalendarOptionsPage(parent, sheet)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, L"Select a predefined format to use with your calendar."), 0,
               wxALL, 4);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_formats = new wxListBox(this, 12347, wxDefaultPosition, wxSize(200, 160), 0, nullptr, wxLB_SORT | wxLB_SINGLE);
    row->Add(m_formats, 1, wxEXPAND | wxRIGHT, 4);
    m_preview = new DoPreviewWnd(this, 13672);
    m_preview->SetMinSize(wxSize(200, 160));
    row->Add(m_preview, 1, wxEXPAND);
    sizer->Add(row, 1, wxEXPAND | wxALL, 4);
    m_edit = new wxButton(this, 12029, L"Edit");
    sizer->Add(m_edit, 0, wxLEFT | wxRIGHT, 4);
    const wxString bindings[] = {L"Left to Right", L"Right to Left"};
    m_binding = new wxRadioBox(this, 12806, L"Binding", wxDefaultPosition, wxDefaultSize, 2, bindings, 2);
    sizer->Add(m_binding, 0, wxALL, 4);
    SetSizer(sizer);
    m_formats->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnChange(); });
    m_binding->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) { OnChange(); });
    m_edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditFormat(); });
}

CalendarOptionsFormatPage::~CalendarOptionsFormatPage()
{
    m_preview->SetObject(nullptr);
}

void CalendarOptionsFormatPage::OnChange()
{
    wxBusyCursor wait;
    Save(m_sheet.GetOptions());
    RebuildPreview(m_sheet.GetOptions());
}

void CalendarOptionsFormatPage::RebuildPreview(const CalendarOptions& options)
{
    m_preview->SetObject(nullptr);
    auto calendar = std::make_unique<CalendarTableObject>();
    calendar->SetLayoutKind(options.calendarType);
    calendar->SetYearMonth(options.year, options.month);
    calendar->SetStartDay(options.startDay);
    calendar->SetDayLength(options.GetDayLen());
    calendar->SetRoomForText(options.GetRoomForText());
    calendar->SetShowMonthName(options.showMonthName);
    calendar->SetShowYear(options.showYear);
    calendar->SetShowOrdinals(options.GetShowOrdinals());
    calendar->SetLimitToFiveWeeks(options.limitToFiveWeeks);
    const CSize size = calendar->GetNaturalSize();
    calendar->InitialiseInRect(CRect(0, 0, size.cx, size.cy));
    calendar->BuildInto(nullptr, options.format.get());
    calendar->SetBinding(options.binding);
    m_calendar = std::move(calendar);
    m_preview->SetObject(m_calendar.get());
    m_preview->Refresh();
}

void CalendarOptionsFormatPage::FillFormats(const Table::TableFormat* select)
{
    m_formats->Clear();
    if (KendrelDoc* document = m_sheet.GetDocument())
        if (TableFormats* formats = TableFormats::ForDocument(*document))
            for (const auto& format : *formats)
                if (format->IsCalendarFormat())
                    m_formats->Append(format->GetName(), static_cast<void*>(format.get()));
    if (m_formats->GetCount() > 0)
        m_formats->SetSelection(0);
    for (unsigned i = 0; select && i < m_formats->GetCount(); ++i)
        if (static_cast<Table::TableFormat*>(m_formats->GetClientData(i))->MatchesGuid(select->GetGuid())) {
            m_formats->SetSelection(int(i));
            break;
        }
}

void CalendarOptionsFormatPage::Load(const CalendarOptions& options)
{
    FillFormats(options.format.get());
    m_binding->SetSelection(options.binding == 1 ? 1 : 0);
    RebuildPreview(options);
}

void CalendarOptionsFormatPage::EditFormat()
{
    const int selected = m_formats->GetSelection();
    KendrelDoc* document = m_sheet.GetDocument();
    if (selected == wxNOT_FOUND || !document)
        return;
    const auto* format = static_cast<const Table::TableFormat*>(m_formats->GetClientData(unsigned(selected)));
    CTableFormatsDlg dialog(this, *document, true, format);
    const int answer = runDialog ? runDialog(dialog) : dialog.ShowModal();
    if (answer != wxID_OK)
        return;
    FillFormats(dialog.GetChosenFormat());
    OnChange();
}

bool CalendarOptionsFormatPage::Save(CalendarOptions& options)
{
    const int selected = m_formats->GetSelection();
    if (selected != wxNOT_FOUND)
        options.SetTableFormat(static_cast<Table::TableFormat*>(m_formats->GetClientData(unsigned(selected))));
    options.binding = m_binding->GetSelection();
    return true;
}
