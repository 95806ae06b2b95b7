#include "app/tables/gui/TableAutoFormatDlg.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

TableAutoFormatDlg::TableAutoFormatDlg(wxWindow* parent, KendrelDoc& document, bool htmlTable, bool calendarFormats)
    : TableFormatChooserDlg(parent, "AutoFormat", document, calendarFormats, true), m_htmlTable(htmlTable)
{
    m_preserve = new wxCheckBox(this, kPreserveLocal, "&Preserve local formatting");
    auto* own = new wxBoxSizer(wxVERTICAL);
    own->Add(m_preserve);
    Build(own);
    GetFormatList()->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
}

bool TableAutoFormatDlg::ClearLocalFormatting() const
{
    return !m_preserve->GetValue();
}
