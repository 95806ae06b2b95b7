#pragma once
// The rows of the Site Manager's Search tab: what each page tells search
// engines (description, keywords, whether the site's keywords are added)
// and its language codes. Edits stay in the rows until Apply writes one
// command per changed page, all in one undo step.
#include "app/sitemanager/SitePageRow.h"

#include <string>
#include <vector>

class KendrelDoc;

struct WebPageManagerSearchRow : SitePageRow {
    std::wstring description;
    std::wstring keywords;
    bool includeSiteKeywords = true;
    std::wstring language; // as the page has it, shown even when not a suggested code
    int languageIndex = -1; // the suggested code chosen, -1 for none
};

class WebPageManagerSearchRows : public SitePageRows<WebPageManagerSearchRow> {
public:
    using Row = WebPageManagerSearchRow;
    enum Column { kPage = 0, kDescription = 1, kKeywords = 2, kInclude = 3, kLanguage = 4 };

    void Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames);

    void SetDescription(size_t row, const std::wstring& text);
    void SetKeywords(size_t row, const std::wstring& text);
    void SetInclude(size_t row, bool include);
    // A suggested code by its place in `Codes`; false for any other place.
    bool SetLanguage(size_t row, int codeIndex);
    // The footer: the same for every ticked row.
    void SetDescriptionOfTicked(const std::wstring& text);
    void SetKeywordsOfTicked(const std::wstring& text);
    void SetIncludeOfTicked(bool include);
    bool SetLanguageOfTicked(int codeIndex);

    int Apply(KendrelDoc& document);

    // The suggested language codes, in the order the list offers them.
    static std::vector<std::wstring> Codes();
    // The first suggested code that begins with the text, ignoring case; -1
    // for none.
    static int FindCode(const std::wstring& text);

    static constexpr const wchar_t* kUndoDescription = L"Set Site Manager - Page Search";
};
