#pragma once
// The "Page:" picker of the site-wide tabs: the site's entries in tree
// order, each indented by its depth. Choosing an entry tells the parent
// through the ordinary choice event; an entry that may not be chosen puts
// the last choice back without telling.
#include "app/sitemanager/SiteTreeEntries.h"

#include <wx/choice.h>

class WebSiteTreeCombo : public wxChoice {
public:
    WebSiteTreeCombo(wxWindow* parent, wxWindowID id);

    // Lists the document's entries and commits the current key again (the
    // "All Pages" entry when it is shown and the key names no entry).
    void Fill(KendrelDoc& document, const SiteTreeEntries::Options& options);
    // False, changing nothing, when no entry has the key.
    bool SelectKey(const SiteTreeItemKey& key);
    // The committed entry's key; (0, 0) when none.
    SiteTreeItemKey GetSelectedKey() const { return m_current; }
    int ComparePageOrder(const SiteTreeItemKey& a, const SiteTreeItemKey& b) const
    {
        return m_entries.ComparePageOrder(a, b);
    }
    const SiteTreeEntries& GetEntries() const { return m_entries; }

private:
    void OnChoice(wxCommandEvent& event);

    SiteTreeEntries m_entries;
    SiteTreeItemKey m_current;
};
