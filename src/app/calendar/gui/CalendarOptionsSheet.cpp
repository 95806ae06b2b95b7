#include "app/calendar/gui/CalendarOptionsSheet.h"

#include "app/calendar/gui/CalendarOptionsDatePage.h"
#include "app/calendar/gui/CalendarOptionsEventsPage.h"
#include "app/calendar/gui/CalendarOptionsFormatPage.h"
#include "app/calendar/gui/CalendarOptionsGeneralPage.h"
#include "app/calendar/gui/CalendarOptionsSquarePage.h"
#include "app/calendar/gui/CalendarOptionsStylePage.h"
#include "objects/tables/TableFormats.h"
#include "tables/CalendarEventManager.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>

CalendarOptionsSheet::CalendarOptionsSheet(wxWindow* parent, KendrelDoc* document, bool wizard,
                                           CalendarEventManager* manager)
    : wxDialog(parent, wxID_ANY, wizard ? L"Calendar Wizard" : L"Calendar Properties"), m_document(document),
      m_wizard(wizard), m_manager(manager ? manager : &GetCalendarEventManager())
{
    m_options.region = int(CalendarEventManager::GetUserDefaultCountryCode());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_book = wizard ? static_cast<wxBookCtrlBase*>(new wxSimplebook(this))
                    : static_cast<wxBookCtrlBase*>(new wxNotebook(this, wxID_ANY));
    m_pages = {new CalendarOptionsDatePage(m_book, *this),    new CalendarOptionsStylePage(m_book, *this),
               new CalendarOptionsSquarePage(m_book, *this),  new CalendarOptionsGeneralPage(m_book, *this),
               new CalendarOptionsEventsPage(m_book, *this),  new CalendarOptionsFormatPage(m_book, *this)};
    for (CalendarOptionsPage* page : m_pages)
        m_book->AddPage(page, page->GetCaption());
    sizer->Add(m_book, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    if (wizard) {
        m_back = new wxButton(this, wxID_BACKWARD, L"< &Back");
        m_next = new wxButton(this, wxID_FORWARD, L"&Next >");
        m_finish = new wxButton(this, wxID_OK, L"Finish");
        for (wxButton* button : {m_back, m_next, m_finish})
            buttons->Add(button, 0, wxRIGHT, 4);
        m_back->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Back(); });
        m_next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Next(); });
    } else {
        buttons->Add(new wxButton(this, wxID_OK, L"OK"), 0, wxRIGHT, 4);
        m_book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
            if (!m_switching && !m_pages[size_t(m_current)]->Save(m_options))
                event.Veto();
        });
        m_book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
            if (!m_switching)
                Enter(event.GetSelection());
        });
    }
    buttons->Add(new wxButton(this, wxID_CANCEL, L"Cancel"), 0);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(); }, wxID_OK);
}

void CalendarOptionsSheet::SetTableFormat(const Table::TableFormat* format)
{
    if (!format && m_document)
        if (TableFormats* formats = TableFormats::ForDocument(*m_document))
            format = formats->GetDefaultFormat(true);
    m_options.SetTableFormat(format);
}

void CalendarOptionsSheet::Start()
{
    if (!m_options.format)
        SetTableFormat(nullptr);
    Enter(kDate);
}

void CalendarOptionsSheet::Enter(int page)
{
    m_current = page;
    m_pages[size_t(page)]->Load(m_options);
    if (m_book->GetSelection() != page) {
        m_switching = true;
        m_book->SetSelection(size_t(page));
        m_switching = false;
    }
    UpdateWizardButtons();
}

void CalendarOptionsSheet::UpdateWizardButtons()
{
    if (!m_wizard)
        return;
    m_back->Enable(m_current != kDate);
    m_next->Enable(m_current != kFormat);
    m_finish->Enable(m_current == kFormat);
}

bool CalendarOptionsSheet::Next()
{
    if (m_current >= kFormat || !m_pages[size_t(m_current)]->Save(m_options))
        return false;
    int next = m_current + 1;
    // The list kinds have no square options.
    if (next == kOptions && m_options.IsColumnType())
        ++next;
    Enter(next);
    return true;
}

bool CalendarOptionsSheet::Back()
{
    if (m_current <= kDate || !m_pages[size_t(m_current)]->Save(m_options))
        return false;
    int previous = m_current - 1;
    if (previous == kOptions && m_options.IsColumnType())
        --previous;
    Enter(previous);
    return true;
}

bool CalendarOptionsSheet::ShowPage(int page)
{
    if (page < 0 || page >= kPageCount || !m_pages[size_t(m_current)]->Save(m_options))
        return false;
    Enter(page);
    return true;
}

bool CalendarOptionsSheet::Finish()
{
    if (!m_pages[size_t(m_current)]->Save(m_options))
        return false;
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
    return true;
}
