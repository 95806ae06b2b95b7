#include "platform/table/CAutoFill.h"

#include "platform/table/CTable.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace Table {

namespace {

// A text as a prefix followed by a number; the number alone for a plain
// number. Decimals count only for plain numbers ("Item 1.5" is not a series).
struct SeriesValue {
    std::wstring prefix;
    double value = 0;
    int decimals = 0;
};

// Longer numbers are not counted on exactly: they are no series.
constexpr size_t kMaxDigits = 15;

bool AllDigits(const std::wstring& text)
{
    return !text.empty() && text.size() <= kMaxDigits &&
           std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// Read digit by digit: the result does not depend on the locale.
double DigitsValue(const std::wstring& digits)
{
    double value = 0;
    for (wchar_t c : digits)
        value = value * 10 + (c - L'0');
    return value;
}

std::optional<SeriesValue> ParseSeriesValue(const std::wstring& text)
{
    // A plain number: an optional minus, digits, optional decimals.
    const std::wstring body = !text.empty() && text[0] == L'-' ? text.substr(1) : text;
    const size_t dot = body.find(L'.');
    const std::wstring whole = body.substr(0, dot);
    const std::wstring fraction = dot == std::wstring::npos ? std::wstring() : body.substr(dot + 1);
    if (AllDigits(whole) && (dot == std::wstring::npos || AllDigits(fraction))) {
        const double value = DigitsValue(whole) + DigitsValue(fraction) / std::pow(10.0, static_cast<double>(fraction.size()));
        return SeriesValue{L"", text[0] == L'-' ? -value : value, static_cast<int>(fraction.size())};
    }
    // Else a text ending in a whole number.
    size_t start = text.size();
    while (start > 0 && text[start - 1] >= L'0' && text[start - 1] <= L'9')
        --start;
    if (start == 0 || !AllDigits(text.substr(start)))
        return std::nullopt;
    return SeriesValue{text.substr(0, start), DigitsValue(text.substr(start)), 0};
}

std::wstring FormatSeriesValue(const std::wstring& prefix, double value, int decimals)
{
    std::wostringstream out;
    out << prefix << std::fixed << std::setprecision(decimals) << value;
    return out.str();
}

} // namespace

std::optional<std::vector<std::wstring>> CAutoFill::ContinueSeries(const std::vector<std::wstring>& texts, int count,
                                                                   bool backwards)
{
    std::vector<SeriesValue> values;
    for (const std::wstring& text : texts) {
        std::optional<SeriesValue> v = ParseSeriesValue(text);
        if (!v || (!values.empty() && v->prefix != values.front().prefix))
            return std::nullopt;
        values.push_back(*v);
    }
    if (values.empty())
        return std::nullopt;
    const size_t n = values.size();
    double step = 1;
    if (n > 1) {
        step = (values.back().value - values.front().value) / static_cast<double>(n - 1);
        // Only an even series continues: 1, 2, 4 is not one.
        for (size_t i = 1; i < n; ++i)
            if (std::abs(values[i].value - values[i - 1].value - step) > 1e-9 * std::max(1.0, std::abs(step)))
                return std::nullopt;
    }
    int decimals = 0;
    for (const SeriesValue& v : values)
        decimals = std::max(decimals, v.decimals);
    std::vector<std::wstring> out;
    for (int i = 1; i <= count; ++i) {
        const double next = backwards ? values.front().value - step * i : values.back().value + step * i;
        out.push_back(FormatSeriesValue(values.front().prefix, next, decimals));
    }
    return out;
}

bool CAutoFill::CanPerformFill(const CTable& table, const CRange& source, const CRange& target, bool)
{
    if (source.IsEmpty() || target.IsEmpty() || source == target || !table.GetRange().Contains(source) ||
        !table.GetRange().Contains(target))
        return false;
    const bool sameColumns = source.x0 == target.x0 && source.x1 == target.x1;
    const bool sameRows = source.y0 == target.y0 && source.y1 == target.y1;
    if (!sameColumns && !sameRows)
        return false;
    // Growing on one side, or shrinking towards the source's first cell.
    if (target.Contains(source))
        return true;
    return source.Contains(target) && target.x0 == source.x0 && target.y0 == source.y0;
}

bool CAutoFill::FillTo(const CRange& target, const CRange& source, bool series)
{
    if (!CanPerformFill(m_table, source, target, series))
        return false;
    if (source.Contains(target)) {
        const bool rows = target.y1 < source.y1;
        const CRange left = rows ? CRange(source.x0, target.y1, source.x1, source.y1)
                                 : CRange(target.x1, source.y0, source.x1, source.y1);
        m_table.Clear(left, false);
        return true;
    }
    const bool vertical = source.x0 == target.x0 && source.x1 == target.x1 && source.Height() != target.Height();
    const bool backwards = vertical ? target.y0 < source.y0 : target.x0 < source.x0;
    const int lines = vertical ? source.Width() : source.Height();
    const int length = vertical ? source.Height() : source.Width();
    const int count = (vertical ? target.Height() : target.Width()) - length;
    for (int line = 0; line < lines; ++line) {
        auto sourceCell = [&](int i) {
            return vertical ? m_table.GetCell(source.x0 + line, source.y0 + i)
                            : m_table.GetCell(source.x0 + i, source.y0 + line);
        };
        // The k-th new cell away from the source (from 1).
        auto newCell = [&](int k) {
            const int along = backwards ? (vertical ? source.y0 : source.x0) - k
                                        : (vertical ? source.y1 : source.x1) + k - 1;
            return vertical ? m_table.GetCell(source.x0 + line, along) : m_table.GetCell(along, source.y0 + line);
        };
        std::vector<std::wstring> texts;
        for (int i = 0; i < length; ++i)
            texts.push_back(sourceCell(i) ? sourceCell(i)->GetText() : std::wstring());
        const std::optional<std::vector<std::wstring>> next =
            series ? ContinueSeries(texts, count, backwards) : std::nullopt;
        for (int k = 1; k <= count; ++k) {
            CCell* cell = newCell(k);
            // Repeats run through the source cells in the direction of the drag.
            const int i = backwards ? length - 1 - (k - 1) % length : (k - 1) % length;
            CCell* model = sourceCell(i);
            if (!cell || !model)
                continue;
            cell->Paste(*model, CCell::kPasteText | CCell::kPasteFormat | CCell::kPasteBorders);
            if (next)
                cell->SetText((*next)[static_cast<size_t>(k - 1)]);
        }
    }
    return true;
}

} // namespace Table
