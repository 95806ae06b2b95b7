#pragma once
// The calendar's table format, from the document's calendar formats, and
// its binding.
#include "app/calendar/gui/CalendarOptionsPage.h"

class wxListBox;
class wxRadioBox;

class CalendarOptionsFormatPage : public CalendarOptionsPage {
public:
    CalendarOptionsFormatPage(wxWindow* parent, CalendarOptionsSheet& sheet);
    void Load(const CalendarOptions& options) override;
    bool Save(CalendarOptions& options) override;
    wxString GetCaption() const override { return L"Format"; }
    wxListBox* GetFormatList() const { return m_formats; }
    wxRadioBox* GetBindingCtrl() const { return m_binding; }

private:
    wxListBox* m_formats;
    wxRadioBox* m_binding;
};
