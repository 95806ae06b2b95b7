#pragma once
// The calendar's table format, from the document's calendar formats, and
// its binding.
#include "app/calendar/gui/CalendarOptionsPage.h"

#include <memory>

class CalendarTableObject;
class DoPreviewWnd;
class wxListBox;
class wxRadioBox;

class CalendarOptionsFormatPage : public CalendarOptionsPage {
public:
    CalendarOptionsFormatPage(wxWindow* parent, CalendarOptionsSheet& sheet);
    ~CalendarOptionsFormatPage() override;
    // A calendar built from the options, shown in the preview.
    void RebuildPreview(const CalendarOptions& options);
    CalendarTableObject* GetPreviewCalendar() const { return m_calendar.get(); }
    void Load(const CalendarOptions& options) override;
    bool Save(CalendarOptions& options) override;
    wxString GetCaption() const override { return L"Format"; }
    wxListBox* GetFormatList() const { return m_formats; }
    wxRadioBox* GetBindingCtrl() const { return m_binding; }

private:
    void OnChange();

    wxListBox* m_formats;
    wxRadioBox* m_binding;
    DoPreviewWnd* m_preview;
    std::unique_ptr<CalendarTableObject> m_calendar;
};
