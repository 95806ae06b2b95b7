#include "web/export/properties/gui/SiteExportPropertiesDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

SiteExportPropertiesDlg::SiteExportPropertiesDlg(wxWindow* parent, const SiteExportProperties& properties)
    : wxDialog(parent, wxID_ANY, "Site Properties")
{
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    auto field = [&](const wxString& label, const std::wstring& value) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        auto* text = new wxTextCtrl(this, wxID_ANY, wxString(value), wxDefaultPosition, wxSize(320, -1));
        grid->Add(text, 1, wxEXPAND);
        return text;
    };
    m_name = field("Site &name:", properties.siteName);
    m_address = field("Site &address (https://...):", properties.baseUrl);
    m_description = field("&Description:", properties.description);
    m_keywords = field("Search &words:", properties.searchWords);
    m_author = field("A&uthor:", properties.author);
    m_copyright = field("&Copyright:", properties.copyright);
    m_language = field("&Language (en, en-GB):", properties.language);
    m_extension = field("Page file &extension:", properties.pageExtension);
    auto check = [&](const wxString& label, bool value) {
        auto* box = new wxCheckBox(this, wxID_ANY, label);
        box->SetValue(value);
        return box;
    };
    m_robots = check("Write &robots.txt", properties.writeRobots);
    m_sitemap = check("Write the &sitemap (needs the site address)", properties.writeSitemap);
    m_noSymbols = check("Remove s&ymbols from file names", properties.removeSymbolsFromNames);
    m_noSpaces = check("Remove s&paces from file names", properties.removeSpacesFromNames);
    m_lowerCase = check("Make file names lower &case", properties.lowerCaseNames);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxEXPAND | wxALL, 10);
    for (wxCheckBox* box : {m_robots, m_sitemap, m_noSymbols, m_noSpaces, m_lowerCase})
        column->Add(box, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(column);
    Bind(wxEVT_BUTTON, &SiteExportPropertiesDlg::OnOk, this, wxID_OK);
}

SiteExportProperties SiteExportPropertiesDlg::GetProperties() const
{
    SiteExportProperties properties;
    properties.siteName = m_name->GetValue().ToStdWstring();
    properties.baseUrl = m_address->GetValue().ToStdWstring();
    properties.description = m_description->GetValue().ToStdWstring();
    properties.searchWords = m_keywords->GetValue().ToStdWstring();
    properties.author = m_author->GetValue().ToStdWstring();
    properties.copyright = m_copyright->GetValue().ToStdWstring();
    properties.language = m_language->GetValue().ToStdWstring();
    properties.pageExtension = m_extension->GetValue().ToStdWstring();
    properties.writeRobots = m_robots->GetValue();
    properties.writeSitemap = m_sitemap->GetValue();
    properties.removeSymbolsFromNames = m_noSymbols->GetValue();
    properties.removeSpacesFromNames = m_noSpaces->GetValue();
    properties.lowerCaseNames = m_lowerCase->GetValue();
    return properties;
}

void SiteExportPropertiesDlg::OnOk(wxCommandEvent& event)
{
    const auto problems = GetProperties().Validate();
    if (problems.empty()) {
        event.Skip();
        return;
    }
    std::wstring text;
    for (const auto& problem : problems)
        text += problem.field + L": " + problem.text + L"\n";
    wxMessageBox(wxString(text), "Site Properties", wxOK | wxICON_WARNING, this);
}

bool RunSiteExportPropertiesDlg(wxWindow* parent, KendrelDoc& document)
{
    SiteExportPropertiesDlg dialog(parent, SiteExportProperties::Load(document));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    return dialog.GetProperties().Apply(document);
}
