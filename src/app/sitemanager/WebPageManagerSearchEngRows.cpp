#include "app/sitemanager/WebPageManagerSearchEngRows.h"

#include "app/sitemanager/ManagerTransaction.h"
#include "attributes/WebPageProperties.h"
#include "commands/site/WebPagePropertiesCmd.h"
#include "commands/site/WebSitePropertiesCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "web/site/urls/WebUrls.h"

namespace {

bool InRange(int index, const std::vector<std::wstring>& choices)
{
    return index >= 0 && index < static_cast<int>(choices.size());
}

} // namespace

void WebPageManagerSearchEngRows::Populate(KendrelDoc& document, const std::vector<int>& startPages,
                                           bool asFileNames)
{
    const SiteSettings& site = document.GetSiteSettings();
    const auto siteWord = static_cast<uint32_t>(site.searchEngineFlags);
    m_robotsFile = (siteWord & kRobotsFileBit) != 0;
    m_sitemap = (siteWord & kSitemapBit) != 0;
    PopulateWith(document, startPages, asFileNames, [&](Row& row) {
        const WebPageProperties& page = document.GetSpread(row.pageIndex)->GetWebPageProperties();
        if (page.GetSearchEngineFlags() & kOverrideBit) {
            row.flags = page.GetSearchEngineFlags();
            row.frequency = page.GetSitemapFrequency();
            row.priority = page.GetSitemapPriority();
        } else {
            row.flags = siteWord & ~kOverrideBit;
            row.frequency = site.sitemapFrequency;
            row.priority = site.sitemapPriority;
        }
    });
}

uint32_t WebPageManagerSearchEngRows::BitOf(int column)
{
    switch (column) {
    case kOverride: return kOverrideBit;
    case kTags: return kTagsBit;
    case kIndex: return kIndexBit;
    case kFollow: return kFollowBit;
    case kModified: return kModifiedBit;
    case kShowFrequency: return kFrequencyBit;
    case kShowPriority: return kPriorityBit;
    default: return 0;
    }
}

bool WebPageManagerSearchEngRows::IsEnabled(size_t row, int column) const
{
    const Row& r = GetRows().at(row);
    if (column == kOverride)
        return true;
    if (!r.Has(kOverrideBit) || column < kTags || column > kPriority)
        return false;
    const bool tags = r.Has(kTagsBit);
    const bool sitemap = m_sitemap && r.Has(kIndexBit);
    switch (column) {
    case kTags: return true;
    case kIndex: return tags || m_robotsFile || m_sitemap;
    case kFollow: return tags;
    case kFrequency: return sitemap && r.Has(kFrequencyBit);
    case kPriority: return sitemap && r.Has(kPriorityBit);
    default: return sitemap; // the three sitemap checks
    }
}

bool WebPageManagerSearchEngRows::GetCheck(size_t row, int column) const
{
    const uint32_t bit = BitOf(column);
    return bit != 0 && GetRows().at(row).Has(bit);
}

bool WebPageManagerSearchEngRows::SetCheck(size_t row, int column, bool on)
{
    const uint32_t bit = BitOf(column);
    if (bit == 0 || !IsEnabled(row, column))
        return false;
    Row& r = GetRows()[row];
    r.flags = on ? (r.flags | bit) : (r.flags & ~bit);
    r.Mark(column);
    return true;
}

bool WebPageManagerSearchEngRows::SetFrequency(size_t row, int index)
{
    if (!InRange(index, GetChangeFrequencyChoices()) || !IsEnabled(row, kFrequency))
        return false;
    GetRows()[row].frequency = index;
    GetRows()[row].Mark(kFrequency);
    return true;
}

bool WebPageManagerSearchEngRows::SetPriority(size_t row, int index)
{
    if (!InRange(index, GetPriorityChoices()) || !IsEnabled(row, kPriority))
        return false;
    GetRows()[row].priority = index;
    GetRows()[row].Mark(kPriority);
    return true;
}

void WebPageManagerSearchEngRows::SetCheckOfTicked(int column, bool on)
{
    ForTicked([&](size_t row) { SetCheck(row, column, on); }); // fixed cells refuse
}

void WebPageManagerSearchEngRows::SetFrequencyOfTicked(int index)
{
    ForTicked([&](size_t row) { SetFrequency(row, index); });
}

void WebPageManagerSearchEngRows::SetPriorityOfTicked(int index)
{
    ForTicked([&](size_t row) { SetPriority(row, index); });
}

int WebPageManagerSearchEngRows::Apply(KendrelDoc& document)
{
    ManagerTransaction transaction(document, kUndoDescription);
    // A page's word carries the site's robots and sitemap bits as they stand.
    const uint32_t siteBits = (m_robotsFile ? kRobotsFileBit : 0u) | (m_sitemap ? kSitemapBit : 0u);
    ForEachEdited(document, [&](Row& row, Spread& spread) {
        const WebPageProperties& page = spread.GetWebPageProperties();
        const uint32_t word = (row.flags & ~(kRobotsFileBit | kSitemapBit)) | siteBits;
        if (word == page.GetSearchEngineFlags() && row.frequency == page.GetSitemapFrequency() &&
            row.priority == page.GetSitemapPriority())
            return;
        Kernel::CPtr<WebPagePropertiesCmd> command(new WebPagePropertiesCmd(&document, row.pageIndex));
        command->SetSearchEngineOptions(word, row.frequency, row.priority);
        transaction.Run(std::move(command));
    });
    const SiteSettings& site = document.GetSiteSettings();
    const auto siteWord = static_cast<uint32_t>(site.searchEngineFlags);
    if (((siteWord & kSitemapBit) != 0) != m_sitemap) {
        Kernel::CPtr<WebSitePropertiesCmd> command(new WebSitePropertiesCmd(&document));
        command->SetSearchEngineOptions(static_cast<int32_t>(m_sitemap ? (siteWord | kSitemapBit)
                                                                       : (siteWord & ~kSitemapBit)),
                                        site.sitemapFrequency, site.sitemapPriority);
        transaction.Run(std::move(command));
    }
    return transaction.Count();
}
