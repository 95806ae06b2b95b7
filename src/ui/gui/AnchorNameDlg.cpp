#include "ui/gui/AnchorNameDlg.h"

#include "ui/TrimSpaces.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cwctype>

namespace {

std::wstring Folded(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

} // namespace

AnchorNameDlg::AnchorNameDlg(wxWindow* parent, const TextCmdDialogs::AnchorChoice& choice)
    : wxDialog(parent, wxID_ANY, "Anchor"), m_choice(choice)
{
    m_name = new wxTextCtrl(this, wxID_ANY, choice.current.empty() ? choice.proposal : choice.current,
                            wxDefaultPosition, wxSize(240, -1));
    m_removeButton = new wxButton(this, wxID_ANY, "&Remove Anchor");
    m_removeButton->Enable(!choice.current.empty());
    m_removeButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_remove = true;
        EndModal(wxID_OK);
    });
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(new wxStaticText(this, wxID_ANY, "Anchor &name:"), 0, wxLEFT | wxRIGHT | wxTOP, 12);
    all->Add(m_name, 0, wxALL | wxEXPAND, 12);
    all->Add(m_removeButton, 0, wxLEFT | wxRIGHT, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

std::wstring AnchorNameDlg::GetValidName() const
{
    const std::wstring name = TrimSpaces(m_name->GetValue().ToStdWstring());
    if (name.empty())
        return {};
    const std::wstring key = Folded(name);
    for (const std::wstring& other : m_choice.existing)
        if (Folded(other) == key)
            return {};
    return name;
}

bool AnchorNameDlg::TransferDataFromWindow()
{
    if (!GetValidName().empty())
        return true;
    wxMessageBox("Enter a name that no other anchor of the site has.", "Anchor", wxOK | wxICON_INFORMATION, this);
    return false;
}

TextCmdDialogs::AnchorChoice AnchorNameDlg::GetChoice() const
{
    TextCmdDialogs::AnchorChoice choice = m_choice;
    choice.remove = m_remove;
    choice.name = m_remove ? std::wstring() : GetValidName();
    return choice;
}
