#pragma once
// The "Calendar" tab of the table formats dialog for calendar formats: for
// each of the nine cell kinds, whether it has its own font, fill and
// borders. The font, fill and border editors are the table dialogs' own;
// whoever shows the page gives them through `editPart`.
#include "tables/CalendarDesignationFormats.h"

#include <functional>
#include <wx/panel.h>

class wxButton;
class wxCheckBox;
class wxListBox;

class CalendarFormatPage : public wxPanel {
public:
    explicit CalendarFormatPage(wxWindow* parent);

    void LoadFromFormat(const Table::TableFormat& format);
    void SaveToFormat(Table::TableFormat& format);
    // Selects a kind by its number (0: none).
    void SelectKind(int designation);
    // A tick of the part's box: with nothing of the part yet its editor
    // opens, and the tick goes again when it still has nothing.
    void OnTick(CalendarDesignationFormats::Part part, bool on);
    void OnEdit(CalendarDesignationFormats::Part part);

    CalendarDesignationFormats& GetKinds() { return m_kinds; }
    wxListBox* GetKindList() const { return m_list; }
    wxCheckBox* GetBox(CalendarDesignationFormats::Part part) const { return m_boxes[part]; }
    wxButton* GetEditButton(CalendarDesignationFormats::Part part) const { return m_edits[part]; }

    // Edits the part of the working cell format; true when it was changed.
    std::function<bool(CalendarDesignationFormats::Part, Table::CellFormat&)> editPart;
    // Told after every edit.
    std::function<void()> onEdited;

private:
    void ShowValues();

    CalendarDesignationFormats m_kinds;
    wxListBox* m_list;
    wxCheckBox* m_boxes[3];
    wxButton* m_edits[3];
};
