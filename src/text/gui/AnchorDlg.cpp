#include "text/gui/AnchorDlg.h"

#include "text/gui/TextDlgLayout.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

AnchorDlg::AnchorDlg(wxWindow* parent, const TextCmdDialogs::AnchorChoice& choice)
    : wxDialog(parent, wxID_ANY, "Anchor"), m_choice(choice)
{
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    m_name = AddLabelledText(this, grid, "&Name:", choice.current.empty() ? choice.proposal : choice.current);
    m_clearLinks = new wxCheckBox(this, wxID_ANY, "On removal, links to it &lose their target");
    m_keepPage = new wxCheckBox(this, wxID_ANY, "On removal, links to it &keep to its page");
    for (wxCheckBox* box : {m_clearLinks, m_keepPage})
        box->Enable(!choice.current.empty());
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
    auto* remove = new wxButton(this, kRemove, "&Remove");
    remove->Enable(!choice.current.empty());
    buttons->Add(remove, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(kRemove); }, kRemove);
    BindCheckedButton(this, wxID_OK, [this] { return CheckChoice(); });
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, 8);
    top->Add(m_clearLinks, 0, wxLEFT | wxRIGHT, 8);
    top->Add(m_keepPage, 0, wxLEFT | wxRIGHT, 8);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(top);
}

std::wstring AnchorDlg::CheckChoice() const
{
    const std::wstring name = TrimmedValue(m_name);
    if (name.empty())
        return L"Please type a name for the anchor.";
    if (name != m_choice.current
        && std::find(m_choice.existing.begin(), m_choice.existing.end(), name) != m_choice.existing.end())
        return L"Another anchor already has this name.";
    return {};
}

TextCmdDialogs::AnchorChoice AnchorDlg::GetChoice(bool remove) const
{
    TextCmdDialogs::AnchorChoice choice = m_choice;
    choice.remove = remove;
    choice.name = remove ? std::wstring() : TrimmedValue(m_name);
    choice.clearLinks = remove && m_clearLinks->GetValue();
    choice.keepPage = remove && !choice.clearLinks && m_keepPage->GetValue();
    return choice;
}

bool AnchorDlg::Ask(wxWindow* parent, TextCmdDialogs::AnchorChoice& choice)
{
    AnchorDlg dialog(parent, choice);
    const int answer = dialog.ShowModal();
    if (answer == wxID_CANCEL)
        return false;
    choice = dialog.GetChoice(answer == kRemove);
    return true;
}
