#pragma once
// The site properties dialog that Export as HTML opens first: the site's
// name and address, the text search engines read, the language, the page
// file extension, the robots and sitemap files and how file names are
// cleaned. OK stores the fields only when they are all valid; otherwise
// the dialog stays open and says what to mend.
#include "web/export/properties/SiteExportProperties.h"

#include <wx/dialog.h>

class KendrelDoc;
class wxCheckBox;
class wxTextCtrl;

class SiteExportPropertiesDlg : public wxDialog {
public:
    SiteExportPropertiesDlg(wxWindow* parent, const SiteExportProperties& properties);

    // The fields as they stand.
    SiteExportProperties GetProperties() const;

private:
    void OnOk(wxCommandEvent& event);

    wxTextCtrl* m_name;
    wxTextCtrl* m_address;
    wxTextCtrl* m_description;
    wxTextCtrl* m_keywords;
    wxTextCtrl* m_author;
    wxTextCtrl* m_copyright;
    wxTextCtrl* m_language;
    wxTextCtrl* m_extension;
    wxCheckBox* m_robots;
    wxCheckBox* m_sitemap;
    wxCheckBox* m_noSymbols;
    wxCheckBox* m_noSpaces;
    wxCheckBox* m_lowerCase;
};

// Shows the dialog for the document and stores what the user confirmed;
// false when cancelled.
bool RunSiteExportPropertiesDlg(wxWindow* parent, KendrelDoc& document);
