#include "app/sitemanager/gui/WebSiteTreeCombo.h"

WebSiteTreeCombo::WebSiteTreeCombo(wxWindow* parent, wxWindowID id) : wxChoice(parent, id)
{
    Bind(wxEVT_CHOICE, &WebSiteTreeCombo::OnChoice, this);
}

void WebSiteTreeCombo::Fill(KendrelDoc& document, const SiteTreeEntries::Options& options)
{
    m_entries.Fill(document, options);
    Clear();
    for (const SiteTreeEntry& entry : m_entries.GetEntries())
        Append(std::wstring(static_cast<size_t>(entry.depth) * 3, L' ') + entry.text);
    if (!SelectKey(m_current) && options.showAllPages)
        SelectKey({SiteTreeItemKey::kAllPages, 0});
}

bool WebSiteTreeCombo::SelectKey(const SiteTreeItemKey& key)
{
    const int index = m_entries.Find(key);
    if (index < 0)
        return false;
    m_current = key;
    SetSelection(index);
    return true;
}

void WebSiteTreeCombo::OnChoice(wxCommandEvent& event)
{
    const int index = event.GetSelection();
    const auto& entries = m_entries.GetEntries();
    if (index < 0 || index >= static_cast<int>(entries.size()) || !entries[static_cast<size_t>(index)].enabled) {
        SelectKey(m_current);
        return;
    }
    m_current = entries[static_cast<size_t>(index)].key;
    event.Skip();
}
