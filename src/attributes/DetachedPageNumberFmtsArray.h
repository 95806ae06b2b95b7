#pragma once
// The page-number formats of a run of pages, one position per page (none
// where a page has no format of its own), carried across a change of the page
// list while the pages are rebuilt, and back again for undo.
#include "attributes/PageNumberFormat.h"

#include <memory>
#include <vector>

class DetachedPageNumberFmtsArray {
public:
    DetachedPageNumberFmtsArray() = default;
    DetachedPageNumberFmtsArray(const DetachedPageNumberFmtsArray&) = delete;
    DetachedPageNumberFmtsArray& operator=(const DetachedPageNumberFmtsArray&) = delete;
    DetachedPageNumberFmtsArray(DetachedPageNumberFmtsArray&&) = default;
    DetachedPageNumberFmtsArray& operator=(DetachedPageNumberFmtsArray&&) = default;
    virtual ~DetachedPageNumberFmtsArray() = default;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    // None past the end.
    const PageNumberFormat* GetItem(int index) const;
    // A copy of the format, or an empty position.
    void Append(const PageNumberFormat* format);
    void AppendAll(const DetachedPageNumberFmtsArray& other);
    // The last format among the removed positions moves to the first kept
    // position after them when that one has none; a format still pending at
    // the end of the list is dropped.
    void RemovePages(int index, int count);
    // Empty positions before position index (1 for 0, so the first page keeps
    // its format); nothing at or past the end.
    void InsertPages(int index, int count);

private:
    std::vector<std::unique_ptr<PageNumberFormat>> m_items;
};
