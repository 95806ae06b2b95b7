#pragma once
// The Site Manager's "Indexing" tab: per page, whether it overrides the
// site's search-engine settings, its robots meta tag and what it gives the
// sitemap; below the list the site's sitemap switch and the way to the
// site's own search-engine settings.
#include "app/sitemanager/WebPageManagerSearchEngRows.h"
#include "app/sitemanager/gui/WebPageManagerRowsPage.h"

class wxCheckBox;

class WebPageManagerSearchEng : public WebPageManagerRowsPage<WebPageManagerSearchEngRows> {
public:
    enum {
        kPageCol, kOverrideCol, kTagsCol, kIndexCol, kFollowCol, kModifiedCol, kShowFrequencyCol, kFrequencyCol,
        kShowPriorityCol, kPriorityCol, kColumns
    };
    static constexpr int kTemplate = 10757;

    WebPageManagerSearchEng(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    bool OnSetActive() override;
    // The sitemap box as the user clicks it: a sitemap needs the site's
    // address, asked for when missing; refused, the box is cleared.
    void OnSitemapBox(bool on);
    wxCheckBox* GetSitemapBox() const { return m_sitemap; }

protected:
    void InsertColumns() override;
    void FillRow(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;

private:
    wxCheckBox* m_sitemap = nullptr;
};
