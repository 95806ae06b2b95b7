#include "app/tables/gui/TableInsertDlg.h"

#include "app/tables/gui/CheckedDialogLayout.h"
#include "app/tables/gui/InvalidInput.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

TableInsertDlg::TableInsertDlg(wxWindow* parent, bool insertRows)
    : wxDialog(parent, wxID_ANY, insertRows ? "Insert Rows" : "Insert Columns")
{
    m_settings.insertRows = insertRows;
    m_number = new wxTextCtrl(this, kNumber, "1");
    m_spin = new wxSpinButton(this, kSpin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    m_spin->SetRange(TableInsertSettings::kMinCount, TableInsertSettings::kMaxCount);
    m_spin->SetValue(1);
    m_before = new wxRadioButton(this, kBefore, "Before selected cells", wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    m_after = new wxRadioButton(this, kAfter, "After selected cells");
    m_before->SetValue(true);

    auto* number = new wxBoxSizer(wxHORIZONTAL);
    number->Add(new wxStaticText(this, wxID_ANY, "&Number:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    number->Add(m_number);
    number->Add(m_spin, 0, wxEXPAND);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(number, 0, wxBOTTOM, 8);
    body->Add(m_before, 0, wxBOTTOM, 4);
    body->Add(m_after);
    m_spin->Bind(wxEVT_SPIN, [this](wxSpinEvent& e) { m_number->ChangeValue(wxString::Format("%d", e.GetPosition())); });
    LayOutCheckedDialog(*this, body, [this] { return TakeValues(); });
}

bool TableInsertDlg::TakeValues()
{
    long count = 0;
    const wxString text = m_number->GetValue().Strip(wxString::both);
    if (!text.ToLong(&count) || count < TableInsertSettings::kMinCount || count > TableInsertSettings::kMaxCount) {
        InvalidInput::Tell(m_number, wxString::Format("Please enter an integer between %d and %d.",
                                                      TableInsertSettings::kMinCount, TableInsertSettings::kMaxCount));
        return false;
    }
    m_settings.count = static_cast<int>(count);
    m_settings.position = m_after->GetValue() ? TableInsertSettings::kAfter : TableInsertSettings::kBefore;
    return true;
}
