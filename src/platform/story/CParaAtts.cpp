#include "platform/story/CParaAtts.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CAttsDelta.h"
#include "platform/story/CNumberFormatter.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <tuple>

namespace Story {

namespace {

// Indents and spacing stay within a few metres of text.
constexpr int kMaxMeasure = 72000 * 200;
// A marker is a few characters; longer texts are cut.
constexpr size_t kMaxMarkerText = 16;

void TakeInt(const CAttsDelta& change, int number, int& value, int low, int high)
{
    if (const CVariant* v = change.Get(number); v && v->IsInteger())
        value = int(std::clamp<int64_t>(v->ToInt64(), low, high));
}

} // namespace

void CParaAtts::Apply(const CAttsDelta& change)
{
    int align = alignment;
    TakeInt(change, ParaAttNo::kAlignment, align, kStart, kJustify);
    alignment = Alignment(align);
    int dir = direction;
    TakeInt(change, ParaAttNo::kDirection, dir, kFromText, kRightToLeft);
    direction = Direction(dir);
    TakeInt(change, ParaAttNo::kLeftIndent, leftIndent, -kMaxMeasure, kMaxMeasure);
    TakeInt(change, ParaAttNo::kRightIndent, rightIndent, -kMaxMeasure, kMaxMeasure);
    TakeInt(change, ParaAttNo::kFirstIndent, firstIndent, -kMaxMeasure, kMaxMeasure);
    TakeInt(change, ParaAttNo::kSpaceBefore, spaceBefore, 0, kMaxMeasure);
    TakeInt(change, ParaAttNo::kSpaceAfter, spaceAfter, 0, kMaxMeasure);
    TakeInt(change, ParaAttNo::kLineSpacing, lineSpacingPercent, 10, 1000);
    TakeInt(change, ParaAttNo::kTabInterval, tabInterval, 0, kMaxMeasure);
    if (const CVariant* v = change.Get(ParaAttNo::kTabs); v && v->GetStringPtr())
        tabs = ParseTabs(*v->GetStringPtr());
    if (!change.GetStyleName().empty())
        styleName = change.GetStyleName();
    int list = listType;
    TakeInt(change, ParaAttNo::kListType, list, kNoList, kNumberedList);
    listType = ListType(list);
    TakeInt(change, ParaAttNo::kListLevel, listLevel, 0, kMaxListLevel);
    int restart = listRestart;
    TakeInt(change, ParaAttNo::kListRestart, restart, 0, 1);
    listRestart = restart != 0;
    TakeInt(change, ParaAttNo::kListStart, listStart, 0, 1000000);
    TakeInt(change, ParaAttNo::kListNumbers, listNumbers, 0, NumberFormat::kTypeCount - 1);
    TakeInt(change, ParaAttNo::kListIndent, listIndent, 0, kMaxMeasure);
    if (const CVariant* v = change.Get(ParaAttNo::kListBullet); v && v->GetStringPtr())
        listBullet = v->GetStringPtr()->substr(0, kMaxMarkerText);
    if (const CVariant* v = change.Get(ParaAttNo::kListSuffix); v && v->GetStringPtr())
        listSuffix = v->GetStringPtr()->substr(0, kMaxMarkerText);
    if (const auto* rule = dynamic_cast<const CLineAtt*>(change.GetAtt(ParaAttNo::kRuleAbove)))
        ruleAbove.reset(rule);
    if (const auto* rule = dynamic_cast<const CLineAtt*>(change.GetAtt(ParaAttNo::kRuleBelow)))
        ruleBelow.reset(rule);
}

double CParaAtts::ListOffset(int unitsPerInch) const
{
    return listType == kNoList ? 0.0 : (listLevel + 1) * ListStep(unitsPerInch);
}

bool CParaAtts::operator==(const CParaAtts& o) const
{
    auto same = [](const Kernel::CPtr<const CLineAtt>& a, const Kernel::CPtr<const CLineAtt>& b) {
        return a == b || (a && b && a->IsEqual(*b));
    };
    if (!same(ruleAbove, o.ruleAbove) || !same(ruleBelow, o.ruleBelow))
        return false;
    return std::tie(alignment, direction, leftIndent, rightIndent, firstIndent, spaceBefore, spaceAfter,
                    lineSpacingPercent, tabInterval, tabs, styleName, listType, listLevel, listRestart, listStart,
                    listNumbers, listIndent, listBullet, listSuffix)
           == std::tie(o.alignment, o.direction, o.leftIndent, o.rightIndent, o.firstIndent, o.spaceBefore,
                       o.spaceAfter, o.lineSpacingPercent, o.tabInterval, o.tabs, o.styleName, o.listType,
                       o.listLevel, o.listRestart, o.listStart, o.listNumbers, o.listIndent, o.listBullet,
                       o.listSuffix);
}

CParaAtts::Tab CParaAtts::NextTab(double x, int unitsPerInch) const
{
    for (const Tab& tab : tabs)
        if (tab.position > x + 1e-6)
            return tab;
    const double step = tabInterval > 0 ? tabInterval : unitsPerInch / 2.0;
    return {int(std::floor(x / step + 1e-9) + 1) * int(step), 'L', 0};
}

std::vector<CParaAtts::Tab> CParaAtts::ParseTabs(std::wstring_view text)
{
    std::vector<Tab> tabs;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(L';', at);
        if (end == std::wstring_view::npos)
            end = text.size();
        const std::wstring item(text.substr(at, end - at));
        at = end + 1;
        const size_t colon = item.find(L':');
        const bool leader = colon != std::wstring::npos && colon + 4 == item.size() && item[colon + 2] == L':'
                            && item[colon + 3] >= L' ';
        if (colon == std::wstring::npos || (colon + 2 != item.size() && !leader))
            continue;
        wchar_t* stop = nullptr;
        const long position = std::wcstol(item.c_str(), &stop, 10);
        const wchar_t kind = item[colon + 1];
        if (stop != item.c_str() + colon || position < 0 || position > kMaxMeasure
            || (kind != L'L' && kind != L'C' && kind != L'R'))
            continue;
        tabs.push_back({int(position), char(kind), leader ? item[colon + 3] : L'\0'});
    }
    std::sort(tabs.begin(), tabs.end(), [](const Tab& a, const Tab& b) { return a.position < b.position; });
    return tabs;
}

std::wstring CParaAtts::FormatTabs(const std::vector<Tab>& tabs)
{
    std::wstring text;
    for (const Tab& tab : tabs) {
        if (!text.empty())
            text += L';';
        text += std::to_wstring(tab.position) + L':' + wchar_t(tab.kind);
        if (tab.leader)
            text += std::wstring(L":") + tab.leader;
    }
    return text;
}

} // namespace Story
