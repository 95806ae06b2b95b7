#include "commands/tables/TableSortSettings.h"

int TableSortSettings::Flags() const
{
    int flags = kEmptyLast;
    if (ascending[0])
        flags |= kFirstAscending;
    if (ascending[1])
        flags |= kSecondAscending;
    if (ascending[2])
        flags |= kThirdAscending;
    if (!caseSensitive)
        flags |= kIgnoreCase;
    if (!numbersAsText)
        flags |= kNumbersByValue;
    return flags;
}

const std::vector<std::wstring>& TableSortSettings::OrderChoices()
{
    static const std::vector<std::wstring> choices{
        L"Normal",
        L"Mon,Tue,Wed,Thu,Fri,Sat,Sun,",
        L"Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday,",
        L"Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec,",
        L"January,February,March,April,May,June,July,August,September,October,November,December,",
    };
    return choices;
}

std::vector<std::wstring> TableSortSettings::ParseOrder(const std::wstring& choice)
{
    std::vector<std::wstring> out;
    size_t start = 0;
    for (size_t comma = choice.find(L','); comma != std::wstring::npos; comma = choice.find(L',', start)) {
        std::wstring entry = choice.substr(start, comma - start);
        const size_t first = entry.find_first_not_of(L" \t");
        const size_t last = entry.find_last_not_of(L" \t");
        out.push_back(first == std::wstring::npos ? std::wstring() : entry.substr(first, last - first + 1));
        start = comma + 1;
    }
    return out;
}
