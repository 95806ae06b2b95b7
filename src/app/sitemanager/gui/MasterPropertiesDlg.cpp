#include "app/sitemanager/gui/MasterPropertiesDlg.h"

#include "app/sitemanager/ManagerPixels.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxColour ColourOf(uint32_t rgb)
{
    // Layers hold colours red in the low byte.
    return wxColour(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

uint32_t RgbOf(const wxColour& colour)
{
    return static_cast<uint32_t>(colour.Red()) | static_cast<uint32_t>(colour.Green()) << 8
        | static_cast<uint32_t>(colour.Blue()) << 16;
}

wxString SizeText(const std::optional<int32_t>& value)
{
    return value ? wxString::Format("%d", *value) : wxString();
}

} // namespace

MasterPropertiesDlg::MasterPropertiesDlg(wxWindow* parent, MasterProperties& properties)
    : wxDialog(parent, wxID_ANY, L"Master Page Properties", wxDefaultPosition, wxDefaultSize,
        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_properties(properties)
{
    auto* book = new wxNotebook(this, wxID_ANY);
    auto* settings = new wxPanel(book);
    m_name = new wxTextCtrl(settings, wxID_ANY, properties.name.empty() ? L"Master" : properties.name);
    m_id = new wxStaticText(settings, wxID_ANY, properties.GetIdText());
    m_width = new wxTextCtrl(settings, wxID_ANY, SizeText(properties.width));
    m_height = new wxTextCtrl(settings, wxID_ANY, SizeText(properties.height));
    m_colour = new wxColourPickerCtrl(settings, wxID_ANY, ColourOf(properties.selectionColour));
    m_initialName = m_name->GetValue().ToStdWstring();
    m_name->Bind(wxEVT_TEXT,
        [this](wxCommandEvent&) { m_id->SetLabel(m_properties.GetIdText(m_name->GetValue().ToStdWstring())); });
    auto* grid = new wxFlexGridSizer(2, 6, 12);
    grid->AddGrowableCol(1);
    const auto row = [&](const wchar_t* label, wxWindow* control) {
        grid->Add(new wxStaticText(settings, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 1, wxEXPAND);
    };
    row(L"Name:", m_name);
    row(L"ID:", m_id);
    row(L"Width (pixels):", m_width);
    row(L"Height (pixels):", m_height);
    row(L"Selection colour:", m_colour);
    auto* settingsSizer = new wxBoxSizer(wxVERTICAL);
    settingsSizer->Add(grid, 1, wxEXPAND | wxALL, 12);
    settings->SetSizer(settingsSizer);
    book->AddPage(settings, L"Master Page");

    auto* backgroundPage = new wxPanel(book);
    m_background = new wxChoice(backgroundPage, wxID_ANY);
    m_background->Append(L"Use site appearance");
    m_background->Append(L"Use page background");
    if (properties.ownBackground)
        m_background->SetSelection(*properties.ownBackground ? 1 : 0);
    auto* backgroundSizer = new wxBoxSizer(wxVERTICAL);
    backgroundSizer->Add(m_background, 0, wxEXPAND | wxALL, 12);
    backgroundPage->SetSizer(backgroundSizer);
    book->AddPage(backgroundPage, L"Background");

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(book, 1, wxEXPAND | wxALL, 8);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent& event) {
            std::wstring problem;
            if (Store(problem))
                event.Skip();
            else
                wxMessageBox(problem, L"Master Page Properties", wxOK | wxICON_EXCLAMATION, this);
        },
        wxID_OK);
}

bool MasterPropertiesDlg::Store(std::wstring& problem)
{
    MasterProperties& p = m_properties;
    std::optional<int32_t> sizes[2];
    wxTextCtrl* edits[2] = {m_width, m_height};
    for (int i = 0; i < 2; ++i) {
        const std::wstring text = edits[i]->GetValue().ToStdWstring();
        int32_t value = 0;
        if (text.empty())
            continue; // a mixed size stays as each master has it
        if (!ManagerPixels::ParseFooter(text, value)) {
            problem = L"Please enter a size from " + std::to_wstring(ManagerPixels::kMin) + L" to "
                + std::to_wstring(ManagerPixels::kMax) + L" pixels.";
            return false;
        }
        sizes[i] = value;
    }
    const std::wstring name = m_name->GetValue().ToStdWstring();
    const uint32_t colour = RgbOf(m_colour->GetColour());
    if (name != m_initialName) {
        p.nameChanged = true;
        p.name = name;
    }
    p.settingsChanged = p.settingsChanged || sizes[0] != p.width || sizes[1] != p.height || colour != p.selectionColour;
    p.width = sizes[0];
    p.height = sizes[1];
    p.selectionColour = colour;
    if (const int choice = m_background->GetSelection(); choice != wxNOT_FOUND) {
        const bool own = choice == 1;
        p.backgroundChanged = p.backgroundChanged || p.ownBackground != own;
        p.ownBackground = own;
    }
    return true;
}

bool MasterPropertiesDlg::Ask(wxWindow* parent, MasterProperties& properties)
{
    MasterPropertiesDlg dialog(parent, properties);
    return dialog.ShowModal() == wxID_OK;
}
