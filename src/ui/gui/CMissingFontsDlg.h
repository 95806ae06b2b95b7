#pragma once
// Told after opening that the document's text uses fonts this machine lacks:
// lists them and asks how to go on (let the font map pick alternatives, or
// review the fonts in the font manager). Installing through an external font
// manager is not offered: this system has none.
#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

class wxListCtrl;
class wxRadioButton;

class CMissingFontsDlg : public wxDialog {
public:
    CMissingFontsDlg(wxWindow* parent, const std::vector<std::wstring>& missing);

    // The choice after OK (KendrelDoc::MissingFontsChoice).
    int GetChoice() const;
    wxListCtrl* GetList() const { return m_list; }

    // Makes documents show this dialog after they open; `openFontReview`
    // opens the font manager (the main window's command 41470).
    static void Install(std::function<void()> openFontReview);

private:
    void LayOutColumns();

    wxListCtrl* m_list = nullptr;
    wxRadioButton* m_automatic = nullptr;
    wxRadioButton* m_review = nullptr;
};
