#include "ui/gui/TextHyperlinkDlg.h"

#include "platform/story/CHyperLinkAtt.h"
#include "ui/TrimSpaces.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

namespace {

using Link = Story::CHyperLinkAtt;
// The radio rows, in order, as link kinds.
constexpr int32_t kKinds[] = {Link::kURL, Link::kEmail, Link::kPage, Link::kAnchor};
const wchar_t kNewWindow[] = L"_blank";

} // namespace

TextHyperlinkDlg::TextHyperlinkDlg(wxWindow* parent, const Story::CHyperLinkAtt* current)
    : wxDialog(parent, wxID_ANY, "Hyperlink")
{
    const wxString kinds[] = {"&Web address", "&E-mail address", "&Page of this site (number)",
                              "&Anchor in this site"};
    m_kind = new wxRadioBox(this, wxID_ANY, "Link to", wxDefaultPosition, wxDefaultSize, 4, kinds, 1);
    m_address = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(320, -1));
    m_newWindow = new wxCheckBox(this, wxID_ANY, "Open in a &new window");
    auto* remove = new wxButton(this, wxID_ANY, "&Remove Hyperlink");
    const bool linked = current && current->HasLink();
    remove->Enable(linked);
    if (linked) {
        const auto* row = std::find(std::begin(kKinds), std::end(kKinds), current->GetType());
        m_kind->SetSelection(row == std::end(kKinds) ? 0 : static_cast<int>(row - std::begin(kKinds)));
        m_address->SetValue(current->GetAddress());
        m_newWindow->SetValue(current->GetTarget() == kNewWindow);
    }
    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_remove = true;
        EndModal(wxID_OK);
    });
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(m_kind, 0, wxALL | wxEXPAND, 12);
    all->Add(new wxStaticText(this, wxID_ANY, "Add&ress:"), 0, wxLEFT | wxRIGHT, 12);
    all->Add(m_address, 0, wxALL | wxEXPAND, 12);
    all->Add(m_newWindow, 0, wxLEFT | wxRIGHT, 12);
    all->Add(remove, 0, wxALL, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

Kernel::CPtr<const Story::CHyperLinkAtt> TextHyperlinkDlg::GetLink() const
{
    if (m_remove)
        return Kernel::CPtr<const Link>(new Link(Link::kNone));
    const int32_t kind = kKinds[std::clamp(m_kind->GetSelection(), 0, 3)];
    std::wstring address = TrimSpaces(m_address->GetValue().ToStdWstring());
    if (kind == Link::kEmail && address.rfind(L"mailto:", 0) == 0)
        address.erase(0, 7);
    if (kind == Link::kAnchor && !address.empty() && address[0] == L'#')
        address.erase(0, 1);
    if (address.empty())
        return nullptr;
    if (kind == Link::kEmail && address.find(L'@') == std::wstring::npos)
        return nullptr;
    // A page number: digits only, within what a site can have.
    const auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    if (kind == Link::kPage &&
        (address.size() > 6 || !std::all_of(address.begin(), address.end(), digit) || std::stol(address) < 1))
        return nullptr;
    return Kernel::CPtr<const Link>(new Link(kind, address, m_newWindow->GetValue() ? kNewWindow : L""));
}

bool TextHyperlinkDlg::TransferDataFromWindow()
{
    if (GetLink())
        return true;
    wxMessageBox("Enter an address of the kind chosen.", "Hyperlink", wxOK | wxICON_INFORMATION, this);
    return false;
}
