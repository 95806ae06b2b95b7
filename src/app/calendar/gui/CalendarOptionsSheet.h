#pragma once
// Every option of a table calendar on six pages (Date, Style, Options,
// General, Events, Format): as the Calendar Wizard, stepping through the
// pages (the Options page only for the square kinds), or as the tabbed
// "Calendar Properties". The pages edit the sheet's options; the caller
// reads them after OK or Finish.
#include "tables/CalendarOptions.h"

#include <vector>
#include <wx/dialog.h>

class CalendarEventManager;
class CalendarOptionsPage;
class KendrelDoc;
class wxBookCtrlBase;
class wxButton;

class CalendarOptionsSheet : public wxDialog {
public:
    enum Page { kDate, kStyle, kOptions, kGeneral, kEvents, kFormat, kPageCount };

    // The store of the program when none is given (not owned).
    CalendarOptionsSheet(wxWindow* parent, KendrelDoc* document, bool wizard, CalendarEventManager* manager = nullptr);

    CalendarOptions& GetOptions() { return m_options; }
    KendrelDoc* GetDocument() const { return m_document; }
    const CalendarEventManager& GetEventManager() const { return *m_manager; }
    bool IsWizard() const { return m_wizard; }
    // Holds a copy of the format, or of the document's default calendar format for null.
    void SetTableFormat(const Table::TableFormat* format);

    // Shows the options on the first page; call after setting them.
    void Start();
    int GetCurrentPage() const { return m_current; }
    CalendarOptionsPage* GetPage(Page page) const { return m_pages[page]; }
    // Wizard steps; false when the page refuses to be left.
    bool Next();
    bool Back();
    // Takes the current page's values (false when it refuses) and closes with OK.
    bool Finish();
    // Property mode: shows another tab, keeping the current one's values first.
    bool ShowPage(int page);

    wxButton* GetBackButton() const { return m_back; }
    wxButton* GetNextButton() const { return m_next; }
    wxButton* GetFinishButton() const { return m_finish; }

private:
    void Enter(int page);
    void UpdateWizardButtons();

    KendrelDoc* m_document; // not owned
    bool m_wizard;
    CalendarEventManager* m_manager; // not owned
    CalendarOptions m_options;
    wxBookCtrlBase* m_book;
    std::vector<CalendarOptionsPage*> m_pages;
    int m_current = 0;
    bool m_switching = false;
    wxButton* m_back = nullptr;
    wxButton* m_next = nullptr;
    wxButton* m_finish = nullptr;
};
