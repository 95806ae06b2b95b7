#pragma once
// The Site Manager's "Font" tab: the fonts the site's text uses, whether
// each can be used here and the substitutes the document's font map gives
// it. Display shows where a font is used. The tab writes nothing when it is
// left.
#include "app/sitemanager/WebSiteManagerFontRows.h"
#include "app/sitemanager/gui/WebSiteManagerListCtrlPage.h"

class WebSiteManagerFont : public WebSiteManagerListCtrlPage {
public:
    static constexpr int kTemplate = 10821;

    WebSiteManagerFont(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);
    WebSiteManagerFontRows& GetRows() { return m_rows; }
    void ShowRow(int row);

protected:
    void InsertColumns() override;
    size_t Populate(bool firstTime) override;
    size_t ApplyFilter(const SiteTreeItemKey& key) override;
    void FillRow(int row) override;
    std::wstring RowText(int row) override;
    bool IsChecked(int row) override;
    void SetChecked(int row, bool checked) override;
    void OnButton1(int row) override { ShowRow(row); }
    void Sort(int column, bool ascending) override;
    size_t OnIncludeMasters(bool include) override;
    bool PageHasMasterObjects() override { return m_rows.PageHasMasterObjects(); }

private:
    WebSiteManagerFontRows m_rows;
};
