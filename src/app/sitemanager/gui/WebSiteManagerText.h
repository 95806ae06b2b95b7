#pragma once
// The Site Manager's "Text" tab: the site's stories by page, with the
// start of their text, their faces and their size. A size typed in a row,
// or in the footer for the ticked rows, is applied at once as an undo step.
#include "app/sitemanager/WebSiteManagerTextRows.h"
#include "app/sitemanager/gui/WebSiteManagerRowsPage.h"

class WebSiteManagerText : public WebSiteManagerRowsPage<WebSiteManagerTextRows> {
public:
    static constexpr int kTemplate = 10828;

    WebSiteManagerText(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);
    void ShowRow(int row);
    // The footer's size for the ticked rows; false when refused.
    bool FooterSize(const std::wstring& text);

protected:
    void InsertColumns() override;
    size_t Populate(bool firstTime) override;
    void FillRow(int row) override;
    std::wstring RowText(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;
    void OnButton1(int row) override { ShowRow(row); }
};
