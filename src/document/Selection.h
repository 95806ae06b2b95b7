#pragma once
// The selected page objects of one document, in selection order. Each entry
// is an object with a sub-index naming a part of it (-1 for the whole
// object); without a forced add no pair occurs twice. The selection never
// owns its objects.
#include "document/core/BaseSelection.h"

#include <vector>

class DrawObject;
class KendrelDoc;
class Layer;
class Spread;

class Selection : public BaseSelection {
    VT_DECLARE_DYNAMIC(Selection)

public:
    struct Entry {
        DrawObject* object;
        int subIndex;
        bool operator==(const Entry&) const = default;
    };

    explicit Selection(KendrelDoc* document = nullptr) : m_document(document) {}
    Selection(KendrelDoc* document, DrawObject* object);
    Selection(const Selection& other) = default;
    Selection& operator=(const Selection& other) = default;

    KendrelDoc* GetDocument() const { return m_document; }
    bool IsEmpty() const override { return m_entries.empty(); }
    // ISelection.
    std::unique_ptr<ISelection> Clone() const override { return std::make_unique<Selection>(*this); }
    bool GetPageNumbers(std::vector<int>& pages) const override;
    void RenderObjects(OrvelGDI::CRenderContext& rc, CObject* owner) const override;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // Null when the index is out of range.
    DrawObject* GetObjectAt(int index) const;
    int GetSubIndexAt(int index) const;
    // The object when exactly one is selected.
    DrawObject* GetSingleObject() const { return GetCount() == 1 ? m_entries[0].object : nullptr; }
    DrawObject* GetLastAdded() const { return m_lastAdded; }

    // The new index; -1 for null, or for a pair already present unless forced.
    int Add(DrawObject* object, bool forced = false, int subIndex = -1);
    // Puts the pair first unless it is present.
    void AddFirst(DrawObject* object, int subIndex = -1);
    // The first entry of the object, whatever its sub-index.
    void Remove(const DrawObject* object);
    void RemovePair(const DrawObject* object, int subIndex);
    void RemoveAt(int index);
    // Every entry of the other selection, by pair or by object.
    void RemoveObjectsOf(const Selection& other, bool byPair);
    // False when already empty.
    bool Clear();
    // Takes one object in: exclusive replaces the selection, toggle takes a
    // selected pair out, sort orders the entries by spread. Selecting an
    // object drops its selected ancestors and descendants, and its ancestors
    // are told. Answers whether the selection changed.
    bool SelectObject(DrawObject* object, bool exclusive, bool toggle = false, bool sort = false,
                      int subIndex = -1);
    // Every entry of the other selection on the spread (all for null), then
    // sorted by spread.
    void CopyObjectsOnParent(const Selection& other, const Spread* spread);
    // Whether any entry lay on the layer.
    bool RemoveObjectsOnLayer(const Layer* layer);

    // Entries without a spread first, then by the spread's index, page
    // spreads before masters; the entries of one spread end up together.
    void SortBySpread();
    // The same between spreads; on one spread, by the page the object lies on.
    void SortBySpreadAndPage();
    // After that sort, the first object's page within its spread; 0 when empty.
    int GetFirstPageIndex();
    // After sorting: the spread of the first entry, and the spread of the
    // first entry after the run on a spread.
    Spread* GetFirstParent();
    Spread* GetNextParent(const Spread* spread) const;
    DrawObject* GetFirstObjectOnParent(const Spread* spread) const;
    // The entry after the object when it lies on the same spread.
    DrawObject* GetNextSibling(const DrawObject* object) const;
    int CountOnParent(const Spread* spread) const;
    int CountParents();
    bool HasSeveralParents();
    // At least two entries, no two on one spread.
    bool EachOnOwnSpread() const;

    bool AnyOnMasterPage() const;
    bool IsSingleOnPasteboard() const;
    // Every object has the first one's parent (true when empty).
    bool AllSameParent() const;
    // ... and they are all of that parent's children.
    bool AllChildrenOfParent() const;
    bool AnyGroupedOrInline() const;
    bool AnyInline() const;

    int IndexOf(const DrawObject* object) const;
    int IndexOfPair(const DrawObject* object, int subIndex) const;
    bool Contains(const DrawObject* object, int subIndex = -1) const { return IndexOfPair(object, subIndex) >= 0; }

    // The same objects in the same order (sub-indices aside).
    bool operator==(const Selection& other) const;
    // Shares at least one pair with another selection of the same document.
    bool IsSameAs(const Selection* other) const;

private:
    void EraseAt(int index);

    std::vector<Entry> m_entries;
    DrawObject* m_lastAdded = nullptr;
    KendrelDoc* m_document = nullptr; // not owned
};
