#pragma once
// The rows of a site-wide tab: one datum per object of the tab's kind, of
// which the page filter shows some. A refill keeps the ticks of the data
// that stand for the same object (`IsSameItem`); the footer's changes go to
// the ticked rows that are shown.
#include "app/sitemanager/SiteTreeEntries.h"

#include <algorithm>
#include <numeric>
#include <vector>

template <class Data>
class SiteWideRows {
public:
    virtual ~SiteWideRows() = default;
    size_t GetRowCount() const { return m_shown.size(); }
    Data& Row(size_t row) { return m_data.at(m_shown.at(row)); }
    const Data& Row(size_t row) const { return m_data.at(m_shown.at(row)); }
    const std::vector<Data>& GetData() const { return m_data; }

    void SetChecked(size_t row, bool checked) { Row(row).checked = checked; }
    size_t CountChecked() const
    {
        return static_cast<size_t>(std::count_if(m_shown.begin(), m_shown.end(),
                                                 [this](size_t i) { return m_data[i].checked; }));
    }

protected:
    std::vector<Data>& AllData() { return m_data; }
    // New data after a walk of the document; nothing is shown until the
    // filter runs.
    void Replace(std::vector<Data> fresh)
    {
        for (Data& datum : fresh)
            for (const Data& old : m_data)
                if (old.checked && old.IsSameItem(datum)) {
                    datum.checked = true;
                    break;
                }
        m_data = std::move(fresh);
        m_shown.clear();
    }
    // Shows the data that pass, in data order.
    template <class Pass>
    void ShowWhere(Pass pass)
    {
        m_shown.clear();
        for (size_t i = 0; i < m_data.size(); ++i)
            if (pass(m_data[i]))
                m_shown.push_back(i);
    }
    void ShowAll()
    {
        m_shown.resize(m_data.size());
        std::iota(m_shown.begin(), m_shown.end(), size_t{0});
    }
    // `compare` (a, b) answers < 0, 0 or > 0; equal rows keep their order.
    template <class Compare>
    void SortShown(bool ascending, Compare compare)
    {
        std::stable_sort(m_shown.begin(), m_shown.end(), [&](size_t a, size_t b) {
            const int c = compare(m_data[a], m_data[b]);
            return ascending ? c < 0 : c > 0;
        });
    }
    // Sorts and remembers the sort for the filters after.
    template <class Compare>
    void SortRows(int column, bool ascending, Compare compare)
    {
        m_sortColumn = column;
        m_ascending = ascending;
        SortShown(ascending, compare);
    }
    void Resort() { SortRowsAgain(m_sortColumn, m_ascending); }
    virtual void SortRowsAgain(int column, bool ascending) = 0;
    // The site's order of places, for sorting by page.
    void FillPageOrder(KendrelDoc& document)
    {
        SiteTreeEntries::Options order;
        order.showAllPages = order.showPasteboard = true;
        m_order.Fill(document, order);
    }
    int ComparePages(const SiteTreeItemKey& a, const SiteTreeItemKey& b) const
    {
        return m_order.ComparePageOrder(a, b);
    }

    template <class Change>
    void ForTicked(Change change)
    {
        for (size_t row = 0; row < m_shown.size(); ++row)
            if (Row(row).checked)
                change(row);
    }

private:
    std::vector<Data> m_data;
    int m_sortColumn = 0;
    bool m_ascending = true;
    SiteTreeEntries m_order;
    std::vector<size_t> m_shown; // indices into m_data, in row order
};
