#include "app/calendar/gui/CalendarEventsDlg.h"

#include "app/calendar/gui/CalendarEventsByDateDlg.h"
#include "app/calendar/gui/CalendarEventsListDlg.h"
#include "objects/tables/CalendarGetEventsVisitor.h"
#include "tables/CalendarEventManager.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <utility>

CalendarEventsDlg::CalendarEventsDlg(wxWindow* parent, KendrelDoc* document, CalendarEventManager* manager)
    : wxDialog(parent, wxID_ANY, L"Calendar Event Manager", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_document(document), m_manager(manager ? manager : &GetCalendarEventManager())
{
    // The events typed into the document's calendars join before the
    // snapshot, so answering No keeps them.
    CalendarGetEventsVisitor::ImportDocumentEvents(*m_manager, m_document);
    m_manager->TakeSnapshot();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_byDate = new wxCheckBox(this, 12187, L"Show events by date");
    top->Add(m_byDate, 1, wxALIGN_CENTRE_VERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, L"Region:"), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 8);
    m_region = new wxChoice(this, 13857, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_SORT);
    top->Add(m_region, 0, wxLEFT, 4);
    sizer->Add(top, 0, wxEXPAND | wxALL, 8);
    m_viewSizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_viewSizer, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_save = new wxButton(this, 14127, L"&Save");
    auto* close = new wxButton(this, 11567, L"&Close");
    buttons->AddStretchSpacer();
    buttons->Add(m_save, 0, wxRIGHT, 4);
    buttons->Add(close, 0);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(sizer);

    for (int i = 0; i < m_manager->GetCountryCodeCount(); ++i) {
        const unsigned code = m_manager->GetCountryCode(i);
        const std::wstring name = CalendarEventManager::GetLanguageName(code);
        if (!name.empty())
            m_region->Append(name, reinterpret_cast<void*>(uintptr_t(code)));
    }
    const unsigned user = CalendarEventManager::GetUserDefaultCountryCode();
    SelectRegion(m_manager->HasCountryCode(user) ? user : CalendarEventManager::GetDefaultCountryCode());
    ShowByDate(false);
    SetSize(FromDIP(wxSize(460, 420)));

    m_byDate->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ShowByDate(m_byDate->GetValue()); });
    m_region->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        if (m_view)
            m_view->RefreshEvents();
    });
    m_save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCloseRequest(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCloseRequest(); });
}

void CalendarEventsDlg::SelectRegion(unsigned code)
{
    for (unsigned i = 0; i < m_region->GetCount(); ++i)
        if (uintptr_t(m_region->GetClientData(i)) == code)
            m_region->SetSelection(int(i));
}

unsigned CalendarEventsDlg::GetSelectedRegion() const
{
    const int selected = m_region->GetSelection();
    return selected == wxNOT_FOUND ? 0 : unsigned(uintptr_t(m_region->GetClientData(unsigned(selected))));
}

void CalendarEventsDlg::UpdateButtons()
{
    m_region->Enable(m_view && m_view->UsesRegion());
    m_save->Enable(m_manager->IsModified());
}

void CalendarEventsDlg::ShowByDate(bool byDate)
{
    m_byDate->SetValue(byDate);
    if (m_view) {
        m_viewSizer->Detach(m_view);
        // The new view asks for the buttons while it is made: no old view then.
        std::exchange(m_view, nullptr)->Destroy();
    }
    m_view = byDate ? static_cast<CalendarEventsSubDlg*>(new CalendarEventsByDateDlg(this))
                    : static_cast<CalendarEventsSubDlg*>(new CalendarEventsListDlg(this));
    m_viewSizer->Add(m_view, 1, wxEXPAND);
    Layout();
    UpdateButtons();
}

void CalendarEventsDlg::OnSave()
{
    m_manager->TakeSnapshot();
    UpdateButtons();
}

void CalendarEventsDlg::OnCloseRequest()
{
    if (m_manager->IsModified()) {
        const bool keep = askSave ? askSave()
                                  : wxMessageBox(L"Save changes to Calendar Events?", GetTitle(), wxYES_NO | wxICON_QUESTION,
                                                 this) == wxYES;
        if (keep)
            m_manager->TakeSnapshot();
        else
            m_manager->RestoreSnapshot();
    }
    if (IsModal())
        EndModal(wxID_CLOSE);
    else
        Hide();
}
