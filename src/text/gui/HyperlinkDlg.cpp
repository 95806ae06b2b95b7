#include "text/gui/HyperlinkDlg.h"

#include "text/gui/TextDlgLayout.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <cwctype>

namespace {

struct LinkKind {
    int32_t type;
    const char* label;
};
constexpr std::array<LinkKind, 4> kKinds {
    {{Story::CHyperLinkAtt::kURL, "Web address"}, {Story::CHyperLinkAtt::kPage, "Page in this site"},
        {Story::CHyperLinkAtt::kEmail, "Email address"}, {Story::CHyperLinkAtt::kAnchor, "Anchor"}}};
constexpr wchar_t kMailScheme[] = L"mailto:";

bool StartsWithNoCase(const std::wstring& text, const std::wstring& start)
{
    if (text.size() < start.size())
        return false;
    for (size_t i = 0; i < start.size(); ++i)
        if (std::towlower(text[i]) != std::towlower(start[i]))
            return false;
    return true;
}

} // namespace

HyperlinkDlg::HyperlinkDlg(wxWindow* parent, const Story::CHyperLinkAtt* current)
    : wxDialog(parent, wxID_ANY, "Hyperlink")
{
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Link to:"), 0, wxALIGN_CENTER_VERTICAL);
    m_kind = new wxChoice(this, wxID_ANY);
    m_kind->SetSelection(0);
    for (const LinkKind& kind : kKinds) {
        m_kind->Append(kind.label);
        if (current && current->GetType() == kind.type)
            m_kind->SetSelection(int(m_kind->GetCount()) - 1);
    }
    if (m_kind->GetSelection() == wxNOT_FOUND)
        m_kind->SetSelection(0);
    grid->Add(m_kind, 1, wxEXPAND);
    m_address = AddLabelledText(this, grid, "&Address:", current && current->HasLink() ? current->GetAddress() : L"");
    m_newWindow = new wxCheckBox(this, wxID_ANY, "Open in a &new window");
    m_newWindow->SetValue(current && current->GetTarget() == L"_blank");
    grid->AddSpacer(0);
    grid->Add(m_newWindow);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
    auto* remove = new wxButton(this, kRemoveLink, "&Remove Link");
    remove->Enable(current && current->HasLink());
    buttons->Add(remove, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(kRemoveLink); }, kRemoveLink);
    BindCheckedButton(this, wxID_OK, [this] { return CheckChoice(); });

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(top);
}

int32_t HyperlinkDlg::SelectedType() const
{
    const int picked = m_kind->GetSelection();
    return picked >= 0 && size_t(picked) < kKinds.size() ? kKinds[size_t(picked)].type : Story::CHyperLinkAtt::kURL;
}

std::wstring HyperlinkDlg::CheckChoice() const
{
    std::wstring address = TrimmedValue(m_address);
    if (SelectedType() == Story::CHyperLinkAtt::kEmail && StartsWithNoCase(address, kMailScheme))
        address.erase(0, std::char_traits<wchar_t>::length(kMailScheme));
    if (address.empty())
        return L"Please type the address the link goes to.";
    if (SelectedType() == Story::CHyperLinkAtt::kEmail && address.find(L'@') == std::wstring::npos)
        return L"An email address needs an \"@\".";
    if (SelectedType() == Story::CHyperLinkAtt::kPage && address.find_first_not_of(L"0123456789") != std::wstring::npos)
        return L"Please type the number of the page.";
    return {};
}

Kernel::CPtr<const Story::CHyperLinkAtt> HyperlinkDlg::GetLink(bool remove) const
{
    if (remove)
        return Kernel::CPtr<const Story::CHyperLinkAtt>(new Story::CHyperLinkAtt());
    std::wstring address = TrimmedValue(m_address);
    // The scheme is the export's to add.
    if (SelectedType() == Story::CHyperLinkAtt::kEmail && StartsWithNoCase(address, kMailScheme))
        address.erase(0, std::char_traits<wchar_t>::length(kMailScheme));
    return Kernel::CPtr<const Story::CHyperLinkAtt>(
        new Story::CHyperLinkAtt(SelectedType(), address, m_newWindow->GetValue() ? L"_blank" : L""));
}

bool HyperlinkDlg::Ask(
    wxWindow* parent, const Story::CHyperLinkAtt* current, Kernel::CPtr<const Story::CHyperLinkAtt>& result)
{
    HyperlinkDlg dialog(parent, current);
    const int answer = dialog.ShowModal();
    if (answer == wxID_CANCEL)
        return false;
    result = dialog.GetLink(answer == kRemoveLink);
    return true;
}
