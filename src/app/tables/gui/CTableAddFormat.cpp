#include "app/tables/gui/CTableAddFormat.h"

#include "app/tables/gui/CheckedDialogLayout.h"
#include "app/tables/gui/InvalidInput.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

CTableAddFormat::CTableAddFormat(wxWindow* parent, const std::vector<std::wstring>& names, int copyFrom)
    : wxDialog(parent, wxID_ANY, "Add New Format"), m_names(names), m_copyFrom(copyFrom)
{
    m_nameEdit = new wxTextCtrl(this, kName, "", wxDefaultPosition, wxSize(220, -1));
    m_copyFromList = new wxChoice(this, kCopyFrom);
    for (const std::wstring& name : names)
        m_copyFromList->Append(wxString(name));
    if (copyFrom >= 0 && copyFrom < static_cast<int>(names.size()))
        m_copyFromList->SetSelection(copyFrom);
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->Add(new wxStaticText(this, wxID_ANY, "Name:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_nameEdit, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Copy from:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_copyFromList, 1, wxEXPAND);
    LayOutCheckedDialog(*this, grid, [this] { return TakeValues(); });
}

bool CTableAddFormat::TakeValues()
{
    const std::wstring name = m_nameEdit->GetValue().ToStdWstring();
    if (std::find(m_names.begin(), m_names.end(), name) != m_names.end()) {
        InvalidInput::Tell(m_nameEdit, "Format already exists");
        return false;
    }
    m_name = name;
    m_copyFrom = m_copyFromList->GetSelection();
    return true;
}
