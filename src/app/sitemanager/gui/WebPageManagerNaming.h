#pragma once
// The Site Manager's "Name" tab: each page's name, HTML title and file
// name; the footer sets the title option and title of the ticked rows.
#include "app/sitemanager/WebPageManagerNamingRows.h"
#include "app/sitemanager/gui/WebPageManagerRowsPage.h"

class WebPageManagerNaming : public WebPageManagerRowsPage<WebPageManagerNamingRows> {
public:
    enum { kPageCol, kNameCol, kTitleOptionCol, kTitleCol, kFileCol, kColumns };
    static constexpr int kTemplate = 10754;

    WebPageManagerNaming(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    void FooterTitleOption(bool ownTitle);
    bool FooterTitle(const wxString& title);

protected:
    void InsertColumns() override;
    void FillRow(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;
};
