#pragma once
// The rows of the Site Manager's Redirect tab: where each page sends the
// browser, after how many seconds, under which condition and for which
// screen size. Each row edits its own copy of the link; Apply writes the
// whole redirect of every changed page, all in one undo step.
#include "app/sitemanager/SitePageRow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Hyperlink;
class KendrelDoc;

struct WebPageManagerRedirectRow : SitePageRow {
    WebPageManagerRedirectRow();
    WebPageManagerRedirectRow(WebPageManagerRedirectRow&&) noexcept;
    WebPageManagerRedirectRow& operator=(WebPageManagerRedirectRow&&) noexcept;
    ~WebPageManagerRedirectRow();

    std::unique_ptr<Hyperlink> link; // none: the page does not redirect
    std::wstring linkText;
    int32_t delay = 10;
    int32_t condition = 0;
    int32_t width = 400, height = 300;
};

class WebPageManagerRedirectRows : public SitePageRows<WebPageManagerRedirectRow> {
public:
    using Row = WebPageManagerRedirectRow;
    enum Column { kPage = 0, kLink = 1, kDelay = 2, kCondition = 3, kWidth = 4, kHeight = 5 };

    void Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames);

    bool IsEnabled(size_t row, int column) const;
    // A copy of the link (null: no redirect).
    void SetLink(KendrelDoc& document, size_t row, const Hyperlink* link);
    void SetLinkOfTicked(KendrelDoc& document, const Hyperlink* link);
    // Typed in a row: a number, clamped into range; false without a number.
    bool SetNumber(size_t row, int column, const std::wstring& text);
    // From the footer: refused out of range instead of clamped.
    bool SetNumberOfTicked(int column, const std::wstring& text);
    bool SetCondition(size_t row, int condition);
    bool SetConditionOfTicked(int condition);

    int Apply(KendrelDoc& document);

    // The five conditions as the list shows them.
    static const std::vector<std::wstring>& ConditionTexts();
    static constexpr const wchar_t* kUndoDescription = L"Set Site Manager - Page Redirect";

private:
    static bool ParseNumber(const std::wstring& text, int32_t& value);
};
