#include "app/sitemanager/WebPageManagerRedirectRows.h"

#include "app/sitemanager/ManagerTransaction.h"
#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "commands/site/WebPagePropertiesCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "web/site/links/SiteLinks.h"

#include <algorithm>
#include <cwchar>

namespace {

struct Range {
    int32_t low, high;
};

Range RangeOf(int column)
{
    return column == WebPageManagerRedirectRows::kDelay ? Range{0, 1000} : Range{10, 5000};
}

int32_t& FieldOf(WebPageManagerRedirectRow& row, int column)
{
    return column == WebPageManagerRedirectRows::kDelay   ? row.delay
           : column == WebPageManagerRedirectRows::kWidth ? row.width
                                                          : row.height;
}

std::wstring LinkText(KendrelDoc& document, const Hyperlink* link)
{
    return link ? DescribeHyperlink(&document, link, false, true) : L"No Hyperlink";
}

} // namespace

WebPageManagerRedirectRow::WebPageManagerRedirectRow() = default;
WebPageManagerRedirectRow::WebPageManagerRedirectRow(WebPageManagerRedirectRow&&) noexcept = default;
WebPageManagerRedirectRow& WebPageManagerRedirectRow::operator=(WebPageManagerRedirectRow&&) noexcept = default;
WebPageManagerRedirectRow::~WebPageManagerRedirectRow() = default;

const std::vector<std::wstring>& WebPageManagerRedirectRows::ConditionTexts()
{
    static const std::vector<std::wstring> texts = {L"Automatic", L"Recognised mobile device", L"Non-mobile device",
                                                    L"Less than screen size", L"Greater than screen size"};
    return texts;
}

void WebPageManagerRedirectRows::Populate(KendrelDoc& document, const std::vector<int>& startPages,
                                          bool asFileNames)
{
    PopulateWith(document, startPages, asFileNames, [&document](Row& row) {
        const WebPageProperties& page = document.GetSpread(row.pageIndex)->GetWebPageProperties();
        if (const Hyperlink* link = page.GetRedirectLink()) {
            row.link = link->Clone();
            row.delay = page.GetRedirectInterval();
            row.condition = page.GetRedirectCondition();
            row.width = page.GetRedirectScreenWidth();
            row.height = page.GetRedirectScreenHeight();
        }
        // Any other value shows as the first.
        if (row.condition < 0 || row.condition >= static_cast<int32_t>(ConditionTexts().size()))
            row.condition = 0;
        row.linkText = LinkText(document, row.link.get());
    });
}

bool WebPageManagerRedirectRows::IsEnabled(size_t row, int column) const
{
    const Row& r = GetRows().at(row);
    if (column == kLink)
        return true;
    if (!r.link)
        return false;
    return column == kDelay || column == kCondition || r.condition >= 3;
}

void WebPageManagerRedirectRows::SetLink(KendrelDoc& document, size_t row, const Hyperlink* link)
{
    Row& r = GetRows().at(row);
    r.link = link ? link->Clone() : nullptr;
    r.linkText = LinkText(document, r.link.get());
    r.Mark(kLink);
}

void WebPageManagerRedirectRows::SetLinkOfTicked(KendrelDoc& document, const Hyperlink* link)
{
    ForTicked([&](size_t row) { SetLink(document, row, link); });
}

bool WebPageManagerRedirectRows::ParseNumber(const std::wstring& text, int32_t& value)
{
    wchar_t* end = nullptr;
    const long read = std::wcstol(text.c_str(), &end, 10);
    if (end == text.c_str())
        return false;
    value = static_cast<int32_t>(std::clamp<long>(read, -1000000, 1000000));
    return true;
}

bool WebPageManagerRedirectRows::SetNumber(size_t row, int column, const std::wstring& text)
{
    int32_t value = 0;
    if (!IsEnabled(row, column) || (column != kDelay && column != kWidth && column != kHeight) ||
        !ParseNumber(text, value))
        return false;
    const Range range = RangeOf(column);
    Row& r = GetRows()[row];
    FieldOf(r, column) = std::clamp(value, range.low, range.high);
    r.Mark(column);
    return true;
}

bool WebPageManagerRedirectRows::SetNumberOfTicked(int column, const std::wstring& text)
{
    int32_t value = 0;
    const Range range = RangeOf(column);
    if ((column != kDelay && column != kWidth && column != kHeight) || !ParseNumber(text, value) ||
        value < range.low || value > range.high)
        return false;
    ForTicked([&](size_t row) { SetNumber(row, column, text); }); // rows without a link refuse
    return true;
}

bool WebPageManagerRedirectRows::SetCondition(size_t row, int condition)
{
    if (!IsEnabled(row, kCondition) || condition < 0 || condition >= static_cast<int>(ConditionTexts().size()))
        return false;
    GetRows()[row].condition = condition;
    GetRows()[row].Mark(kCondition);
    return true;
}

bool WebPageManagerRedirectRows::SetConditionOfTicked(int condition)
{
    if (condition < 0 || condition >= static_cast<int>(ConditionTexts().size()))
        return false;
    ForTicked([&](size_t row) { SetCondition(row, condition); });
    return true;
}

int WebPageManagerRedirectRows::Apply(KendrelDoc& document)
{
    ManagerTransaction transaction(document, kUndoDescription);
    ForEachEdited(document, [&](Row& row, Spread&) {
        // The whole redirect is written, whichever of its values changed.
        Kernel::CPtr<WebPagePropertiesCmd> command(new WebPagePropertiesCmd(&document, row.pageIndex));
        command->SetRedirect(row.link.get(), row.delay, row.condition, row.width, row.height);
        transaction.Run(std::move(command));
    });
    return transaction.Count();
}
