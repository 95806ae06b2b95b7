#pragma once
// A page tab over its rows model: filling, writing and the page part of a
// row come from the rows, the tab adds its columns and cells.
#include "app/sitemanager/gui/WebPageManagerListCtrlPage.h"

template <class Rows>
class WebPageManagerRowsPage : public WebPageManagerListCtrlPage {
public:
    using WebPageManagerListCtrlPage::WebPageManagerListCtrlPage;
    Rows& GetRows() { return m_rows; }

protected:
    size_t Populate() override
    {
        m_rows.Populate(GetDocument(), GetStartPages(), ShowPagesAsFileNames());
        return m_rows.GetRows().size();
    }
    void ApplyChanges() override { m_rows.Apply(GetDocument()); }
    SitePageRow& PageRowAt(int row) override { return Row(row); }
    typename Rows::Row& Row(int row) { return m_rows.GetRows().at(static_cast<size_t>(row)); }

    Rows m_rows;
};
