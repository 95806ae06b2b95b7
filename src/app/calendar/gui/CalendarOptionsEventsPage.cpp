#include "app/calendar/gui/CalendarOptionsEventsPage.h"

#include "app/calendar/gui/CalendarOptionsSheet.h"
#include "tables/CalendarEventManager.h"
#include "tables/CalendarOptions.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CalendarOptionsEventsPage::CalendarOptionsEventsPage(wxWindow* parent, CalendarOptionsSheet& sheet)
    : CalendarOptionsPage(parent, sheet)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_holidays = new wxCheckBox(this, 13754, L"Add public &holidays");
    m_personal = new wxCheckBox(this, 13598, L"Add personal &events");
    sizer->Add(m_holidays, 0, wxALL, 4);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, L"&Region:"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    m_region = new wxChoice(this, 13857, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_SORT);
    row->Add(m_region, 1);
    sizer->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 20);
    sizer->Add(m_personal, 0, wxALL, 4);
    sizer->Add(new wxStaticText(this, 12485,
                                L"Hint\nYou can use the Calendar Event Manager on the Tools menu to update your "
                                L"personal events and add them to a calendar at any time."),
               0, wxALL, 4);
    SetSizer(sizer);
    m_holidays->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_region->Enable(m_holidays->GetValue()); });
}

unsigned CalendarOptionsEventsPage::ChooseRegion(const CalendarEventManager& manager, unsigned wanted)
{
    if (manager.HasCountryCode(wanted))
        return wanted;
    const unsigned user = CalendarEventManager::GetUserDefaultCountryCode();
    return manager.HasCountryCode(user) ? user : CalendarEventManager::GetDefaultCountryCode();
}

unsigned CalendarOptionsEventsPage::SelectedRegion() const
{
    const int selected = m_region->GetSelection();
    return selected == wxNOT_FOUND ? 0 : unsigned(uintptr_t(m_region->GetClientData(unsigned(selected))));
}

void CalendarOptionsEventsPage::Load(const CalendarOptions& options)
{
    const CalendarEventManager& manager = m_sheet.GetEventManager();
    m_region->Clear();
    for (int i = 0; i < manager.GetCountryCodeCount(); ++i) {
        const unsigned code = manager.GetCountryCode(i);
        const std::wstring name = CalendarEventManager::GetLanguageName(code);
        if (!name.empty())
            m_region->Append(name, reinterpret_cast<void*>(uintptr_t(code)));
    }
    const unsigned region = ChooseRegion(manager, unsigned(options.region));
    for (unsigned i = 0; i < m_region->GetCount(); ++i)
        if (uintptr_t(m_region->GetClientData(i)) == region)
            m_region->SetSelection(int(i));
    m_holidays->SetValue(options.publicHolidays);
    m_personal->SetValue(options.personalEvents);
    m_region->Enable(options.publicHolidays);
}

bool CalendarOptionsEventsPage::Save(CalendarOptions& options)
{
    options.publicHolidays = m_holidays->GetValue();
    options.personalEvents = m_personal->GetValue();
    if (m_region->GetSelection() != wxNOT_FOUND)
        options.region = int(SelectedRegion());
    return true;
}
