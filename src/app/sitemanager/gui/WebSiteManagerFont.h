#pragma once
// The Site Manager's "Font" tab: the fonts the site's text uses, whether
// each can be used here and the substitutes the document's font map gives
// it. Display shows where a font is used. The tab writes nothing when it is
// left.
#include "app/sitemanager/WebSiteManagerFontRows.h"
#include "app/sitemanager/gui/WebSiteManagerRowsPage.h"

class WebSiteManagerFont : public WebSiteManagerRowsPage<WebSiteManagerFontRows> {
public:
    static constexpr int kTemplate = 10821;

    WebSiteManagerFont(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);
    void ShowRow(int row);

protected:
    void InsertColumns() override;
    size_t Populate(bool firstTime) override;
    void FillRow(int row) override;
    std::wstring RowText(int row) override;
    void OnButton1(int row) override { ShowRow(row); }
};
