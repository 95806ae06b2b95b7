#include "app/gui/FontReviewDlg.h"

#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

wxString Text(unsigned id)
{
    return wxString(OCResString(id).AsCString());
}

} // namespace

FontReviewDlg::FontReviewDlg(wxWindow* parent, const std::vector<std::wstring>& faces,
                             const std::vector<std::wstring>& missing)
    : wxDialog(parent, wxID_ANY, "Fonts", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    SetName("FontReview");
    auto* column = new wxBoxSizer(wxVERTICAL);
    if (faces.empty())
        column->Add(new wxStaticText(this, wxID_ANY, "The text uses no fonts."), 0, wxALL, 12);
    m_list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(360, 200), wxLC_REPORT | wxLC_SINGLE_SEL);
    m_list->AppendColumn(Text(3994), wxLIST_FORMAT_LEFT, 220);
    m_list->AppendColumn(Text(3995), wxLIST_FORMAT_LEFT, 120);
    for (const std::wstring& face : faces) {
        const bool lacking = std::find(missing.begin(), missing.end(), face) != missing.end();
        const long row = m_list->InsertItem(m_list->GetItemCount(), wxString(face));
        m_list->SetItem(row, 1, Text(lacking ? 3997 : 3996));
    }
    column->Add(m_list, 1, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 12);
    column->Add(CreateSeparatedButtonSizer(wxOK), 0, wxALL | wxEXPAND, 12);
    SetSizerAndFit(column);
    SetEscapeId(wxID_OK);
}

void FontReviewDlg::ShowFor(wxWindow* parent, const KendrelDoc& document)
{
    const std::vector<std::wstring> faces = document.CollectTypefaces();
    FontReviewDlg dialog(parent, faces, document.FindMissingFonts(faces));
    dialog.ShowModal();
}
