#include "app/sitemanager/SiteManagerTabs.h"

namespace {

constexpr SiteManagerTab kTabs[] = {
    {L"Page Properties", L"Set Page General Properties", 10753, 0, 0},
    {L"Name", L"Set Page Name Properties", 10754, 1, SiteManagerTabs::kPageGroup},
    {L"Redirect", L"Set Page Redirect Properties", 10755, 2, SiteManagerTabs::kPageGroup},
    {L"Background", L"Set Background Properties", 10752, 3, SiteManagerTabs::kPageGroup},
    {L"Sound", L"Set Page Sound Properties", 10759, 4, SiteManagerTabs::kPageGroup},
    {L"Search", L"Set Page Search Properties", 10756, 5, SiteManagerTabs::kPageGroup},
    {L"Indexing", L"Set Page Search Engine Properties", 10757, 6, SiteManagerTabs::kPageGroup},
    {L"Security", L"Set Page Security Properties", 10758, 7, SiteManagerTabs::kPageGroup},
    {L"Master Page Properties", L"Set Master Page General Properties", 10661, 8, 0},
    {L"Background", L"Set Master Page Background Properties", 10660, 9, SiteManagerTabs::kMasterGroup},
    {L"HTML Page Properties", L"Set HTML Page General Properties", 10620, 10, 0},
    {L"HTML Search Engine", L"Set HTML Page Search Engine Properties", 10621, 11, SiteManagerTabs::kHtmlGroup},
    {L"Hyperlink", L"Set Hyperlink Properties", 10822, 12, 0},
    {L"Anchor", L"Set Anchor Properties", 10815, 17, 0},
    {L"Resource", L"Edit Site Resources", 10827, 13, 0},
    {L"E-Commerce", L"Set E-Commerce Properties", 10818, 16, 0},
    {L"Text", L"Set Text Properties", 10828, 14, 0},
    {L"Font", L"Set Font Properties", 10821, 15, 0},
    {L"File", L"File Manager", 10820, 19, 0},
    {L"Site Checker", L"Checks Site For Any Problems", 10817, 20, 0},
};

} // namespace

std::span<const SiteManagerTab> SiteManagerTabs::All() { return kTabs; }

const SiteManagerTab* SiteManagerTabs::ByTemplate(int templateId)
{
    for (const SiteManagerTab& tab : kTabs)
        if (tab.templateId == templateId)
            return &tab;
    return nullptr;
}

int SiteManagerTabs::TemplateForStart(int start, int lastShownTemplate)
{
    if (start == -1)
        return lastShownTemplate;
    for (const SiteManagerTab& tab : kTabs)
        if (tab.start == start)
            return tab.templateId;
    return 0;
}

int SiteManagerTabs::IndexForStart(std::span<const int> shown, int start, int lastShownTemplate)
{
    const int wanted = TemplateForStart(start, lastShownTemplate);
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == wanted)
            return static_cast<int>(i);
    return 0;
}
