#include "app/tables/gui/CreateTableDlg.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

CreateTableDlg::CreateTableDlg(wxWindow* parent, KendrelDoc& document)
    : TableFormatChooserDlg(parent, "Create Table", document, false, false)
{
    const int most = CreateTableSettings::kMaxSpin;
    m_rows = new wxSpinCtrl(this, kRows, "1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, most, 1);
    m_columns = new wxSpinCtrl(this, kColumns, "1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, most, 1);
    auto* size = new wxFlexGridSizer(2, 4, 8);
    size->Add(new wxStaticText(this, wxID_ANY, "Number of &rows:"), 0, wxALIGN_CENTER_VERTICAL);
    size->Add(m_rows);
    size->Add(new wxStaticText(this, wxID_ANY, "Number of &columns:"), 0, wxALIGN_CENTER_VERTICAL);
    size->Add(m_columns);
    auto* own = new wxBoxSizer(wxVERTICAL);
    own->Add(size);
    Build(own);
}

void CreateTableDlg::SetSettings(const CreateTableSettings& settings)
{
    m_rows->SetValue(settings.rows);
    m_columns->SetValue(settings.columns);
    if (settings.format)
        SetFormat(settings.format);
    SetBinding(settings.binding);
}

CreateTableSettings CreateTableDlg::GetSettings() const
{
    CreateTableSettings settings;
    settings.rows = m_rows->GetValue();
    settings.columns = m_columns->GetValue();
    settings.binding = GetBinding();
    settings.format = GetFormat();
    return settings;
}
