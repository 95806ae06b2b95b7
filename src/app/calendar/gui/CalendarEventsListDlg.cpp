#include "app/calendar/gui/CalendarEventsListDlg.h"

#include "app/calendar/gui/CalendarEventDlg.h"
#include "app/calendar/gui/CalendarEventsDlg.h"
#include "tables/CalendarDates.h"
#include "tables/CalendarEventManager.h"

#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>
#include <vector>

namespace {

wxString DateText(int day)
{
    int year, month, d;
    CalendarDates::DateOfDayNumber(day, year, month, d);
    return wxDateTime(wxDateTime::wxDateTime_t(d), wxDateTime::Month(month - 1), year).FormatDate();
}

// The next occurrence, or the event's own date when it has none.
int SortDay(const CalendarEvent& event)
{
    int next = 0;
    return event.NextOccurrence(next) ? next : event.GetDayNumber();
}

} // namespace

CalendarEventsListDlg::CalendarEventsListDlg(CalendarEventsDlg* owner) : CalendarEventsSubDlg(owner)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* choice = new wxBoxSizer(wxHORIZONTAL);
    m_personal = new wxRadioButton(this, 13598, L"Show personal &events", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_holidays = new wxRadioButton(this, 13754, L"Show public &holidays");
    choice->Add(m_personal, 0, wxRIGHT, 8);
    choice->Add(m_holidays, 0);
    sizer->Add(choice, 0, wxBOTTOM, 6);
    m_list = new wxListCtrl(this, 12186, wxDefaultPosition, wxSize(400, 220),
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    const int width = m_list->GetClientSize().x;
    m_list->AppendColumn(L"Date", wxLIST_FORMAT_LEFT, width / 4);
    m_list->AppendColumn(L"Event", wxLIST_FORMAT_LEFT, width * 3 / 4 - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X));
    sizer->Add(m_list, 1, wxEXPAND);
    sizer->Add(MakeButtons(), 0, wxTOP, 6);
    SetSizer(sizer);

    m_personal->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetShowHolidays(false); });
    m_holidays->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetShowHolidays(true); });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateButtons(); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateButtons(); });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        if (!m_showHolidays)
            OnEdit();
    });
    m_list->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE && !m_showHolidays)
            OnDelete();
    });
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { SortBy(event.GetColumn()); });
    FillList();
}

CalendarEvent* CalendarEventsListDlg::GetRowEvent(long row) const
{
    return row < 0 ? nullptr : reinterpret_cast<CalendarEvent*>(m_list->GetItemData(row));
}

long CalendarEventsListDlg::SelectedRow() const
{
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void CalendarEventsListDlg::SetRow(long row, CalendarEvent* event, int day)
{
    m_list->SetItem(row, 0, DateText(day));
    m_list->SetItem(row, 1, event->GetDisplayText());
    m_list->SetItemPtrData(row, wxUIntPtr(event));
}

void CalendarEventsListDlg::SetShowHolidays(bool holidays)
{
    m_showHolidays = holidays;
    (holidays ? m_holidays : m_personal)->SetValue(true);
    FillList();
}

void CalendarEventsListDlg::RefreshEvents()
{
    if (m_showHolidays)
        FillList();
}

void CalendarEventsListDlg::FillList()
{
    m_list->DeleteAllItems();
    const CalendarEventManager& manager = m_owner->GetManager();
    if (!m_showHolidays) {
        for (CalendarEvent* event : manager.GetUserEvents()) {
            m_list->InsertItem(0, L"");
            SetRow(0, event, event->GetDayNumber());
        }
    } else {
        std::vector<CalendarEvent*> holidays;
        manager.SelectDefaultEventsForRegion(m_owner->GetSelectedRegion(), holidays);
        const int today = CalendarEvent::Today();
        std::vector<std::pair<int, CalendarEvent*>> coming;
        for (CalendarEvent* event : holidays) {
            int next = 0;
            // Only what falls within the coming year.
            if (event->NextOccurrence(today, next) && next <= today + 365)
                coming.emplace_back(next, event);
        }
        std::stable_sort(coming.begin(), coming.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [next, event] : coming) {
            const long row = m_list->InsertItem(m_list->GetItemCount(), L"");
            SetRow(row, event, next);
        }
    }
    if (m_list->GetItemCount() > 0)
        m_list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    UpdateButtons();
}

void CalendarEventsListDlg::UpdateButtons()
{
    const bool selected = SelectedRow() >= 0;
    m_edit->Enable(!m_showHolidays && selected);
    m_delete->Enable(!m_showHolidays && selected);
    m_new->Enable(!m_showHolidays);
    m_owner->UpdateButtons();
}

void CalendarEventsListDlg::OnNew()
{
    if (m_showHolidays)
        return;
    CalendarEventDlg dialog(this, true);
    if (RunEventDlg(dialog)) {
        auto event = std::make_unique<CalendarEvent>(dialog.GetEvent());
        CalendarEvent* added = event.get();
        if (m_owner->GetManager().AddEvent(event)) {
            const long row = m_list->InsertItem(m_list->GetItemCount(), L"");
            SetRow(row, added, added->GetDayNumber());
            m_list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        }
    }
    UpdateButtons();
}

void CalendarEventsListDlg::OnEdit()
{
    const long row = SelectedRow();
    CalendarEvent* selected = GetRowEvent(row);
    if (m_showHolidays || !selected)
        return;
    CalendarEventDlg dialog(this, true);
    dialog.SetEvent(*selected);
    if (RunEventDlg(dialog) && !(dialog.GetEvent() == *selected)) {
        auto replacement = std::make_unique<CalendarEvent>(dialog.GetEvent());
        CalendarEvent* added = replacement.get();
        // The old event comes back to be dropped here.
        m_owner->GetManager().ReplaceEvent(selected, std::move(replacement));
        SetRow(row, added, added->GetDayNumber());
        m_list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    UpdateButtons();
}

void CalendarEventsListDlg::OnDelete()
{
    const long row = SelectedRow();
    CalendarEvent* selected = GetRowEvent(row);
    if (m_showHolidays || !selected)
        return;
    m_owner->GetManager().RemoveEvent(selected);
    m_list->DeleteItem(row);
    const long count = m_list->GetItemCount();
    if (count > 0)
        m_list->SetItemState(std::min(row, count - 1), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    UpdateButtons();
}

void CalendarEventsListDlg::SortBy(int column)
{
    if (column < 0 || column > 1)
        return;
    const bool descending = m_descending[column];
    m_descending[column] = !descending;
    m_descending[1 - column] = false;
    struct Context {
        int column;
        bool descending;
    } context{column, descending};
    m_list->SortItems(
        [](wxIntPtr a, wxIntPtr b, wxIntPtr data) -> int {
            const auto& c = *reinterpret_cast<const Context*>(data);
            const auto& x = *reinterpret_cast<const CalendarEvent*>(a);
            const auto& y = *reinterpret_cast<const CalendarEvent*>(b);
            int order = c.column == 0 ? (SortDay(x) < SortDay(y) ? -1 : SortDay(x) > SortDay(y) ? 1 : 0)
                                      : x.GetText().compare(y.GetText());
            order = order < 0 ? -1 : order > 0 ? 1 : 0;
            return c.descending ? -order : order;
        },
        wxIntPtr(&context));
}
