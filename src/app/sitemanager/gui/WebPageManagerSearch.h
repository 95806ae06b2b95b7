#pragma once
// The Site Manager's "Search" tab: each page's description and keywords
// for search engines, whether the site's keywords are added, and its
// language codes; the footer sets them for the ticked rows.
#include "app/sitemanager/WebPageManagerSearchRows.h"
#include "app/sitemanager/gui/WebPageManagerRowsPage.h"

class WebPageManagerSearch : public WebPageManagerRowsPage<WebPageManagerSearchRows> {
public:
    enum { kPageCol, kDescriptionCol, kKeywordsCol, kIncludeCol, kLanguageCol, kColumns };
    static constexpr int kTemplate = 10756;

    WebPageManagerSearch(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    void FooterDescription(const wxString& text);
    void FooterKeywords(const wxString& text);
    void FooterInclude(bool include);
    bool FooterLanguage(int codeIndex);

protected:
    void InsertColumns() override;
    void FillRow(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;
};
