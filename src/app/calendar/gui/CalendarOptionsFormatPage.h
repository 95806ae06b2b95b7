#pragma once
// The calendar's table format, from the document's calendar formats, and
// its binding; "Edit" opens the formats editor on the chosen format.
#include "app/calendar/gui/CalendarOptionsPage.h"
#include "app/calendar/gui/CalendarPartEditors.h"

#include <memory>

class CalendarTableObject;
class DoPreviewWnd;
namespace Table {
class TableFormat;
}
class wxButton;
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
    wxButton* GetEditButton() const { return m_edit; }
    // "Edit": the formats editor on the selected format; after its OK the
    // list is filled anew with the format it chose selected.
    void EditFormat();

    // How the formats editor is shown.
    CalendarDialogRunner runDialog;

private:
    void OnChange();
    // The document's calendar formats, `select` (or else the first) chosen.
    void FillFormats(const Table::TableFormat* select);

    wxListBox* m_formats;
    wxRadioBox* m_binding;
    wxButton* m_edit;
    DoPreviewWnd* m_preview;
    std::unique_ptr<CalendarTableObject> m_calendar;
};
