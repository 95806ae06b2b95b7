#include "commands/tables/TableSortCompare.h"

#include "commands/tables/TableSortSettings.h"
#include "platform/table/CCell.h"

#include <cwctype>

namespace {

std::wstring Folded(const std::wstring& text)
{
    std::wstring out = text;
    for (wchar_t& c : out)
        c = static_cast<wchar_t>(std::towlower(c));
    return out;
}

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

bool TableSortCompare::ReadNumber(const std::wstring& text, double& value)
{
    const size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return false;
    const size_t last = text.find_last_not_of(L' ');
    size_t i = first;
    const bool negative = text[i] == L'-' || text[i] == L'+' ? text[i++] == L'-' : false;
    double whole = 0;
    double scale = 0;
    bool digits = false;
    for (; i <= last; ++i) {
        const wchar_t c = text[i];
        if (c == L'.' && scale == 0)
            scale = 1;
        else if (c >= L'0' && c <= L'9') {
            digits = true;
            if (scale == 0)
                whole = whole * 10 + (c - L'0');
            else
                whole += (c - L'0') * (scale /= 10);
        } else
            return false;
    }
    value = negative ? -whole : whole;
    return digits;
}

bool TableSortCompare::SameText(const std::wstring& a, const std::wstring& b) const
{
    return (m_flags & TableSortSettings::kIgnoreCase) ? Folded(a) == Folded(b) : a == b;
}

int TableSortCompare::CompareTexts(const std::wstring& a, const std::wstring& b) const
{
    for (const std::wstring& entry : m_customOrder) {
        if (SameText(entry, a))
            return SameText(entry, b) ? 0 : -1;
        if (SameText(entry, b))
            return 1;
    }
    if (!(m_flags & TableSortSettings::kEmptyLast) || (!a.empty() && !b.empty())) {
        const int c = (m_flags & TableSortSettings::kIgnoreCase) ? Folded(a).compare(Folded(b)) : a.compare(b);
        return Sign(c);
    }
    if (a.empty() && b.empty())
        return 0;
    return a.empty() ? kFirstEmpty : kSecondEmpty;
}

int TableSortCompare::CompareCells(const Table::CCell* a, const Table::CCell* b) const
{
    if (!a && !b)
        return 0;
    const std::wstring ta = a ? a->GetText() : std::wstring();
    const std::wstring tb = b ? b->GetText() : std::wstring();
    double va = 0;
    double vb = 0;
    if (!(m_flags & TableSortSettings::kNumbersByValue) || !ReadNumber(ta, va) || !ReadNumber(tb, vb))
        return CompareTexts(ta, tb);
    return va < vb ? -1 : (va > vb ? 1 : 0);
}

bool TableSortCompare::Precedes(const std::vector<const Table::CCell*>& a,
                                const std::vector<const Table::CCell*>& b) const
{
    for (size_t key = 0; key < a.size() && key < b.size(); ++key) {
        const int v = CompareCells(a[key], b[key]);
        if (v == 0)
            continue;
        if (v == kFirstEmpty || v == kSecondEmpty)
            return v > 0;
        const bool ascending = m_flags & (TableSortSettings::kFirstAscending << key);
        return ascending ? v < 0 : v > 0;
    }
    return false;
}
