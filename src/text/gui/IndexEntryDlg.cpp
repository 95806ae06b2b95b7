#include "text/gui/IndexEntryDlg.h"

#include "text/gui/TextDlgLayout.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

IndexEntryDlg::IndexEntryDlg(wxWindow* parent, const TextCmdDialogs::IndexEntryChoice& choice)
    : wxDialog(parent, wxID_ANY, choice.hasMark ? "Edit Index Entry" : "Mark Index Entry"), m_choice(choice)
{
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    m_entry = AddLabelledText(this, grid, "&Entry:", choice.entry);
    m_subEntry = AddLabelledText(this, grid, "&Sub-entry:", choice.subEntry);
    m_useKeys = new wxCheckBox(this, wxID_ANY, "Sort &by keys");
    m_useKeys->SetValue(choice.useSortKeys);
    grid->AddSpacer(0);
    grid->Add(m_useKeys);
    m_sortKey = AddLabelledText(this, grid, "Entry &key:", choice.sortKey);
    m_subSortKey = AddLabelledText(this, grid, "Sub-entry k&ey:", choice.subSortKey);
    m_useKeys->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateKeys(); });
    UpdateKeys();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
    buttons->Add(new wxButton(this, TextCmdDialogs::IndexEntryChoice::kMarkAll, "Mark &All..."), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
    for (int id : {int(wxID_OK), int(TextCmdDialogs::IndexEntryChoice::kMarkAll)})
        BindCheckedButton(this, id, [this] { return CheckChoice(); });

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(top);
}

void IndexEntryDlg::UpdateKeys()
{
    m_sortKey->Enable(m_useKeys->GetValue());
    m_subSortKey->Enable(m_useKeys->GetValue());
}

std::wstring IndexEntryDlg::CheckChoice() const
{
    if (TrimmedValue(m_entry).empty())
        return L"Please type the entry the index lists this place under.";
    return {};
}

TextCmdDialogs::IndexEntryChoice IndexEntryDlg::GetChoice(int result) const
{
    TextCmdDialogs::IndexEntryChoice choice = m_choice;
    choice.entry = TrimmedValue(m_entry);
    choice.subEntry = TrimmedValue(m_subEntry);
    choice.useSortKeys = m_useKeys->GetValue();
    choice.sortKey = TrimmedValue(m_sortKey);
    choice.subSortKey = TrimmedValue(m_subSortKey);
    choice.result = result;
    return choice;
}

bool IndexEntryDlg::Ask(wxWindow* parent, TextCmdDialogs::IndexEntryChoice& choice)
{
    IndexEntryDlg dialog(parent, choice);
    const int result = dialog.ShowModal();
    if (result == wxID_CANCEL)
        return false;
    choice = dialog.GetChoice(result == wxID_OK ? int(TextCmdDialogs::IndexEntryChoice::kOk) : result);
    return true;
}
