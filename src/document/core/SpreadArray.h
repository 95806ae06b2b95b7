#pragma once
// An owning list of spreads that keeps each member's document and index in
// step with the list: after every change a spread at position p has index p
// (-1 in an unnumbered list) and the list's document. Entries may be null.
#include <vector>

class ISpread;
class KendrelDoc;
class Spread;

class SpreadArray {
public:
    explicit SpreadArray(KendrelDoc* document = nullptr, bool unnumbered = false)
        : m_document(document), m_unnumbered(unnumbered) {}
    SpreadArray(const SpreadArray&) = delete;
    SpreadArray& operator=(const SpreadArray&) = delete;
    ~SpreadArray();

    int GetSize() const { return static_cast<int>(m_spreads.size()); }
    // Null for a position out of range or an empty entry.
    ISpread* GetAt(int position) const;
    Spread* GetSpread(int position) const;
    // The first position holding the spread; -1 when absent.
    int IndexOf(const Spread* spread) const;

    // Each takes ownership of the spreads it stores. A position out of range
    // throws std::out_of_range and changes nothing.
    int Add(ISpread* spread);
    void InsertAt(int position, ISpread* spread);
    void SetAtGrow(int position, ISpread* spread);
    // Hands the removed spreads back to the caller, who owns them.
    void RemoveAt(int position, int count = 1);
    void Renumber(int from);
    // Deletes the spreads from the last to the first and empties the list.
    void DeleteAll();
    // Every spread in order, after the document is read.
    void NotifyLoaded();
    void RemoveEmptyObjects();

private:
    std::vector<ISpread*> m_spreads;
    KendrelDoc* m_document;
    bool m_unnumbered;
};
