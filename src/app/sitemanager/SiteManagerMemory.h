#pragma once
// What the Site Manager remembers between openings for the program's run:
// the last shown tab, whether each of the three groups was expanded, and
// the window's rectangle (empty until the first closing), and the page
// filters of the site-wide tabs.
#include "app/sitemanager/SiteManagerTabs.h"
#include "app/sitemanager/SiteTreeEntries.h"

#include <array>

struct SiteManagerMemory {
    int lastShownTemplate = SiteManagerTabs::kDialogTemplate; // matches no tab
    // Page, master page and HTML page properties.
    std::array<bool, 3> groupExpanded{true, true, true};
    int left = 0, top = 0, width = 0, height = 0;
    // The page filters the Font, Anchor and Text tabs last applied.
    SiteTreeItemKey fontFilter{SiteTreeItemKey::kAllPages, 0};
    SiteTreeItemKey anchorFilter{SiteTreeItemKey::kAllPages, 0};
    SiteTreeItemKey textFilter{SiteTreeItemKey::kAllPages, 0};
    // The Hyperlink tab's page filter, link type and text view.
    SiteTreeItemKey hyperlinkFilter{SiteTreeItemKey::kAllPages, 0};
    int hyperlinkType = 0;
    int hyperlinkView = 0;
    SiteTreeItemKey ecommFilter{SiteTreeItemKey::kAllPages, 0};
    SiteTreeItemKey resourceFilter{SiteTreeItemKey::kAllPages, 0};
    int resourceType = 0;
    SiteTreeItemKey checkerFilter{SiteTreeItemKey::kAllPages, 0};
    int checkerCategory = 0;

    bool HasRect() const { return width > 0 && height > 0; }
    static SiteManagerMemory& Shared();
};
