#pragma once
// What the Master Page Manager does to a site: lists, adds and deletes
// master pages, and sets which masters each page shows and in what order
// (front to back, around the page's own contents). Each change is one
// undo step; a change that changes nothing leaves none.
#include <cstdint>
#include <string>
#include <vector>

class KendrelDoc;
class Spread;

class MasterPageManager {
public:
    // The id of the page's own layers in a row list.
    static constexpr int32_t kContents = 999999;

    struct LayerRow {
        int32_t id = kContents; // a master's index, or kContents
        std::wstring name;
        bool checked = false;
        bool operator==(const LayerRow&) const = default;
    };

    explicit MasterPageManager(KendrelDoc& document) : m_document(document) {}

    int GetMasterCount() const;
    // "Master A", or the master's own name and its letters.
    std::wstring GetMasterLabel(int index) const;
    // What a copy of a master takes besides its layers and page size.
    struct CopyChoice {
        bool objects = true; // with the guides
        bool background = true;
        bool attachedHtml = true;
    };

    // A new empty master at the end; false when none could be made.
    bool AddMaster();
    // A copy of the master at the end, one undo step; false when none was made.
    bool CopyMaster(int source, const CopyChoice& choice);
    // The masters at these indexes (any order), one undo step; with
    // `removeAnchorLinks` the links to their anchors go too.
    bool DeleteMasters(std::vector<int> indexes, bool removeAnchorLinks = true);

    // The page's masters front to back, kContents where its own layers lie.
    static std::vector<int32_t> PageOrder(Spread& page);
    // The rows for one page: its layers front to back, checked, then every
    // master it does not show, unchecked.
    std::vector<LayerRow> RowsForPage(int spreadIndex) const;
    // The rows for several pages: as for the first when all show the same
    // masters in the same order, else the contents alone checked and every
    // master unchecked.
    std::vector<LayerRow> RowsForPages(const std::vector<int>& spreadIndexes) const;
    // The rows of an order: its entries checked, then the masters it leaves
    // out, unchecked.
    std::vector<LayerRow> RowsFor(const std::vector<int32_t>& order) const;
    // The checked rows' order; the contents always in it.
    static std::vector<int32_t> OrderOf(const std::vector<LayerRow>& rows);
    // "Master A, Contents", skipping masters that no longer exist; "(none)"
    // when no master is named.
    std::wstring DescribeOrder(const std::vector<int32_t>& order) const;
    // Gives every page the checked rows' order (the contents always stay);
    // one undo step over all pages; false when no page changed.
    bool ApplyToPages(const std::vector<int>& spreadIndexes, const std::vector<LayerRow>& rows);

private:
    std::wstring RowName(int32_t id) const;

    KendrelDoc& m_document;
};
