#include "app/sitemanager/SiteTreeEntries.h"

#include "app/sitemanager/SitePageRow.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeVisitor.h"

#include <filesystem>

void SiteTreeEntries::Fill(KendrelDoc& document, const Options& options)
{
    m_entries.clear();
    if (options.showAllPages)
        m_entries.push_back({{SiteTreeItemKey::kAllPages, 0}, L"All Pages"});
    if (options.showPasteboard)
        m_entries.push_back({{SiteTreeItemKey::kPasteboard, 0}, L"Pasteboard"});
    if (options.showMasters)
        for (int i = 0; i < MasterCount(document); ++i)
            m_entries.push_back({{SiteTreeItemKey::kMaster, i}, MasterLabel(document, i), 0, false,
                                 options.mastersEnabled});
    for (SitePageRow& page : SitePageRow::Collect(document, false)) {
        std::wstring text = std::move(page.text);
        // A picker names a page by its whole file name.
        if (options.asFileNames)
            text = std::filesystem::path(document.GetPageFileName(page.pageIndex)).filename().wstring();
        m_entries.push_back({{SiteTreeItemKey::kPage, page.pageIndex}, std::move(text), page.level, page.home});
    }
    if (!options.showOffsite)
        return;
    struct Offsite : WebTreeVisitor {
        Offsite(KendrelDoc& document, std::vector<SiteTreeEntry>& entries)
            : WebTreeVisitor(&document), doc(document), list(entries)
        {
        }
        int VisitExternalLink(WebTreeExternalLink* node) override
        {
            if (node->GetHyperlink())
                list.push_back({{SiteTreeItemKey::kOffsite, node->GetLinkIndex(&doc)}, node->GetTitle()});
            return 0;
        }
        KendrelDoc& doc;
        std::vector<SiteTreeEntry>& list;
    } walk(document, m_entries);
    walk.VisitSite();
}

int SiteTreeEntries::Find(const SiteTreeItemKey& key) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].key == key)
            return static_cast<int>(i);
    return -1;
}

int SiteTreeEntries::ComparePageOrder(const SiteTreeItemKey& a, const SiteTreeItemKey& b) const
{
    if (a == b)
        return 0;
    for (const SiteTreeEntry& entry : m_entries) {
        if (entry.key == a)
            return -1;
        if (entry.key == b)
            return 1;
    }
    return 0;
}

Spread* SiteTreeEntries::SpreadOf(KendrelDoc& document, const SiteTreeItemKey& key)
{
    switch (key.kind) {
    case SiteTreeItemKey::kPasteboard:
        return document.GetModeSpread(false);
    case SiteTreeItemKey::kMaster:
        return key.value >= 0 && key.value < document.GetMasterSpreadCount() ? document.GetMasterSpread(key.value)
                                                                              : nullptr;
    case SiteTreeItemKey::kPage:
        return key.value >= 0 && key.value < document.GetSpreadCount() ? document.GetSpread(key.value) : nullptr;
    default:
        return nullptr;
    }
}

SiteTreeItemKey SiteTreeEntries::KeyOf(KendrelDoc& document, const DrawObject* spread)
{
    if (!spread)
        return {};
    if (spread == document.GetModeSpread(false))
        return {SiteTreeItemKey::kPasteboard, 0};
    for (int i = 0; i < document.GetMasterSpreadCount(); ++i)
        if (document.GetMasterSpread(i) == spread)
            return {SiteTreeItemKey::kMaster, i};
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (document.GetSpread(i) == spread)
            return {SiteTreeItemKey::kPage, i};
    return {};
}

std::wstring SiteTreeEntries::LabelOf(KendrelDoc& document, const SiteTreeItemKey& key, bool asFileNames)
{
    switch (key.kind) {
    case SiteTreeItemKey::kPasteboard:
        return L"Pasteboard";
    case SiteTreeItemKey::kMaster:
        return MasterLabel(document, key.value);
    case SiteTreeItemKey::kPage:
        return asFileNames ? std::filesystem::path(document.GetPageFileName(key.value)).filename().wstring()
                           : document.GetPageTitle(key.value);
    default:
        return {};
    }
}
