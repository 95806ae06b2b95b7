#pragma once
// A site-wide tab over its rows model: ticks, sorting, the page filter and
// the master box go to the rows; the filter last chosen is remembered for
// the run in the Site Manager's memory. Leaving the tab writes the rows.
#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/WebSiteManagerListCtrlPage.h"
#include "app/sitemanager/gui/WebSiteTreeCombo.h"
#include "attributes/Hyperlink.h"

#include <memory>

template <class Rows>
class WebSiteManagerRowsPage : public WebSiteManagerListCtrlPage {
public:
    using Filter = SiteTreeItemKey SiteManagerMemory::*;

    WebSiteManagerRowsPage(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages, int templateId,
                           const Options& options, Filter filter)
        : WebSiteManagerListCtrlPage(parent, document, std::move(startPages), templateId, options), m_filter(filter)
    {
    }
    Rows& GetRows() { return m_rows; }
    // Leaving the tab writes the rows that hold edits, when they can.
    bool OnKillActive() override
    {
        const bool left = WebSiteManagerListCtrlPage::OnKillActive();
        if constexpr (requires { m_rows.Apply(GetDocument()); })
            m_rows.Apply(GetDocument());
        return left;
    }

protected:
    // The remembered filter, committed in the picker (all pages when the
    // site no longer has its entry).
    SiteTreeItemKey RememberedFilter()
    {
        if (!GetPageCombo()->SelectKey(SiteManagerMemory::Shared().*m_filter))
            GetPageCombo()->SelectKey({SiteTreeItemKey::kAllPages, 0});
        return GetPageCombo()->GetSelectedKey();
    }
    size_t ApplyFilter(const SiteTreeItemKey& key) override
    {
        SiteManagerMemory::Shared().*m_filter = key;
        m_rows.ApplyFilter(GetDocument(), key);
        return m_rows.GetRowCount();
    }
    // Only rows that can count the masters under a page have the box.
    size_t OnIncludeMasters(bool include) override
    {
        if constexpr (requires { m_rows.SetIncludeMasterObjects(GetDocument(), include); })
            m_rows.SetIncludeMasterObjects(GetDocument(), include);
        return m_rows.GetRowCount();
    }
    bool PageHasMasterObjects() override
    {
        if constexpr (requires { m_rows.PageHasMasterObjects(); })
            return m_rows.PageHasMasterObjects();
        return false;
    }
    bool IsChecked(int row) override { return m_rows.Row(static_cast<size_t>(row)).checked; }
    void SetChecked(int row, bool checked) override { m_rows.SetChecked(static_cast<size_t>(row), checked); }
    void Sort(int column, bool ascending) override { m_rows.Sort(column, ascending); }
    bool IsRow(int row) const { return row >= 0 && static_cast<size_t>(row) < m_rows.GetRowCount(); }
    // Asks for another link for the row, starting from its own; `take`
    // gets the choice (null: no link). False when cancelled.
    template <class Take>
    bool ChooseLinkFor(int row, Take take)
    {
        if (!IsRow(row) || !chooseLink)
            return false;
        const auto index = static_cast<size_t>(row);
        std::unique_ptr<Hyperlink> current = m_rows.LinkOf(index);
        std::unique_ptr<Hyperlink> chosen;
        if (!chooseLink(current.get(), chosen))
            return false;
        take(index, std::move(chosen));
        ShowRows(m_rows.GetRowCount());
        return true;
    }

    Rows m_rows;

private:
    Filter m_filter;
};
