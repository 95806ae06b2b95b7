#pragma once
// The document's fonts and whether this machine (or the document itself)
// provides each: what the user asked to review after being told fonts are
// missing.
#include <wx/dialog.h>

#include <string>
#include <vector>

class KendrelDoc;
class wxListCtrl;

class FontReviewDlg : public wxDialog {
public:
    // `faces` in the order the text uses them; those in `missing` show as
    // not available.
    FontReviewDlg(wxWindow* parent, const std::vector<std::wstring>& faces, const std::vector<std::wstring>& missing);
    wxListCtrl* GetList() const { return m_list; }

    // Shows the document's fonts until the user closes the list.
    static void ShowFor(wxWindow* parent, const KendrelDoc& document);

private:
    wxListCtrl* m_list = nullptr;
};
