#pragma once
// One row of a page tab: a page of the site in site-tree order, its depth,
// its spread index, whether the user ticked it, and which of the tab's
// cells were edited since the tab last applied.
#include "app/sitemanager/ManagerPixels.h"

#include <cstdint>
#include <string>
#include <vector>

class KendrelDoc;
class Spread;
class WebSiteDocPage;

struct SitePageRow {
    WebSiteDocPage* node = nullptr; // not owned
    int level = 0;
    int pageIndex = -1;
    bool home = false;
    std::wstring text;
    bool checked = false;
    unsigned modified = 0; // one bit per column

    bool IsModified(int column) const { return (modified >> column) & 1u; }
    void Mark(int column) { modified |= 1u << column; }
    // The page's spread when the row was edited, else null.
    Spread* EditedSpread(const KendrelDoc& document) const;

    // The site's pages, depth first in sibling order from the top: each
    // named by its page name (its default title while it has none), or by
    // its file's name without extension when `asFileNames`. Nodes whose
    // page has no spread are left out.
    static std::vector<SitePageRow> Collect(KendrelDoc& document, bool asFileNames);
};

// What the master rows are made of.
int MasterCount(const KendrelDoc& document);
std::wstring MasterLabel(const KendrelDoc& document, int index);

// The rows of a page tab. Refilling keeps what was ticked (by page index);
// the first filling ticks the pages the tab was opened for.
template <class Row>
class SitePageRows {
public:
    std::vector<Row>& GetRows() { return m_rows; }
    const std::vector<Row>& GetRows() const { return m_rows; }

protected:
    template <class Fill>
    void PopulateWith(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames, Fill fill)
    {
        const std::vector<int> ticked = TickedOr(startPages);
        m_rows.clear();
        for (SitePageRow& page : SitePageRow::Collect(document, asFileNames)) {
            Row row;
            static_cast<SitePageRow&>(row) = std::move(page);
            for (int index : ticked)
                row.checked = row.checked || index == row.pageIndex;
            fill(row);
            m_rows.push_back(std::move(row));
        }
        m_populated = true;
    }

    // The same for the document's master pages: one row a master, named by
    // its label; a row's page index is the master's index.
    template <class Fill>
    void PopulateMastersWith(KendrelDoc& document, const std::vector<int>& startMasters, Fill fill)
    {
        const std::vector<int> ticked = TickedOr(startMasters);
        m_rows.clear();
        for (int index = 0; index < MasterCount(document); ++index) {
            Row row;
            row.pageIndex = index;
            row.text = MasterLabel(document, index);
            for (int master : ticked)
                row.checked = row.checked || master == index;
            fill(row);
            m_rows.push_back(std::move(row));
        }
        m_populated = true;
    }

    // A width or height in pixels typed into a row (clamped into range) or
    // into the footer (refused out of range): for rows with width and height.
    bool SetSize(size_t row, const std::wstring& text, bool width, int column, bool footer)
    {
        int32_t value = 0;
        if (!(footer ? ManagerPixels::ParseFooter(text, value) : ManagerPixels::ParseInPlace(text, value)))
            return false;
        Row& r = m_rows.at(row);
        (width ? r.width : r.height) = value;
        r.Mark(column);
        return true;
    }
    bool SetSizeOfTicked(const std::wstring& text, bool width, int column)
    {
        int32_t value = 0;
        if (!ManagerPixels::ParseFooter(text, value))
            return false;
        ForTicked([&](size_t row) { SetSize(row, text, width, column, true); });
        return true;
    }

    // The same change to every ticked row.
    template <class Change>
    void ForTicked(Change change)
    {
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].checked)
                change(i);
    }

    // Each edited row whose page still has its spread; the marks are
    // cleared after.
    template <class Write>
    void ForEachEdited(KendrelDoc& document, Write write)
    {
        for (Row& row : m_rows) {
            if (Spread* spread = row.EditedSpread(document))
                write(row, *spread);
            row.modified = 0;
        }
    }

private:
    // The first filling ticks what the tab was opened for; a refill keeps
    // the user's ticks.
    std::vector<int> TickedOr(const std::vector<int>& start) const
    {
        if (!m_populated)
            return start;
        std::vector<int> ticked;
        for (const Row& row : m_rows)
            if (row.checked)
                ticked.push_back(row.pageIndex);
        return ticked;
    }

    std::vector<Row> m_rows;
    bool m_populated = false;
};
