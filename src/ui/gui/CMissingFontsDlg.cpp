#include "ui/gui/CMissingFontsDlg.h"

#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCVersionString.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

constexpr int kStatusWidth = 100;

wxString Text(unsigned id)
{
    return wxString(OCResString(id).AsCString());
}

wxString Expanded(const wchar_t* text)
{
    return wxString(OCVersionString::Expand(text));
}

} // namespace

CMissingFontsDlg::CMissingFontsDlg(wxWindow* parent, const std::vector<std::wstring>& missing)
    : wxDialog(parent, wxID_ANY, "Missing Fonts", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    SetName("MissingFonts");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 Expanded(L"The %=DocNameLower% uses fonts which are not installed on this machine, "
                                          L"so it may not look as intended.")),
                0, wxALL | wxEXPAND, 12);
    m_list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(360, 160), wxLC_REPORT | wxLC_SINGLE_SEL);
    m_list->AppendColumn(Text(3994));
    m_list->AppendColumn(Text(3995));
    // Each face once, in the order the text uses them.
    std::vector<std::wstring> listed;
    for (const std::wstring& face : missing) {
        if (std::find(listed.begin(), listed.end(), face) != listed.end())
            continue;
        listed.push_back(face);
        const long row = m_list->InsertItem(m_list->GetItemCount(), wxString(face));
        m_list->SetItem(row, 1, Text(3997));
    }
    column->Add(m_list, 1, wxLEFT | wxRIGHT | wxEXPAND, 12);
    m_automatic = new wxRadioButton(this, wxID_ANY, Expanded(L"&Let %=ProductName% pick alternative fonts automatically."),
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_review = new wxRadioButton(this, wxID_ANY, Expanded(L"&Edit font substitutions manually."));
    m_automatic->SetValue(true);
    column->Add(m_automatic, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    column->Add(m_review, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    // A double click on a choice takes it at once.
    for (wxRadioButton* radio : {m_automatic, m_review})
        radio->Bind(wxEVT_LEFT_DCLICK, [this, radio](wxMouseEvent&) {
            radio->SetValue(true);
            EndModal(wxID_OK);
        });
    column->Add(CreateSeparatedButtonSizer(wxOK), 0, wxALL | wxEXPAND, 12);
    SetSizerAndFit(column);
    LayOutColumns();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] { LayOutColumns(); });
    });
    // Escape closes with the automatic choice, as OK would.
    SetEscapeId(wxID_OK);
}

void CMissingFontsDlg::LayOutColumns()
{
    const int width = m_list->GetClientSize().GetWidth();
    m_list->SetColumnWidth(1, kStatusWidth);
    m_list->SetColumnWidth(0, std::max(width - kStatusWidth, 40));
}

int CMissingFontsDlg::GetChoice() const
{
    return m_review->GetValue() ? KendrelDoc::FONTS_REVIEW : KendrelDoc::FONTS_AUTOMATIC;
}

void CMissingFontsDlg::Install(std::function<void()> openFontReview)
{
    KendrelDoc::SetMissingFontsDialog(
        [](const std::vector<std::wstring>& missing, bool& installed) {
            installed = false;
            CMissingFontsDlg dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, missing);
            dialog.ShowModal();
            return dialog.GetChoice();
        },
        std::move(openFontReview));
}
