#pragma once
// A document's table of the last result of every cross-reference field, in
// the order the fields were first expanded. The idle step refreshes pending
// results; the update command recomposes the fields whose results changed.

#include "text/CrossRefResult.h"

#include <memory>
#include <vector>

namespace Story {
class CRoot;
}
class ICrossRefField;

class CrossRefTable {
public:
    // The root is the document's story root (not owned; may be null in tests
    // of the table alone).
    explicit CrossRefTable(Story::CRoot* root) : m_root(root) {}
    ~CrossRefTable();
    CrossRefTable(const CrossRefTable&) = delete;
    CrossRefTable& operator=(const CrossRefTable&) = delete;

    // The field's entry, appended empty when it has none. The reference stays
    // valid until the table next changes its list.
    CrossRefResult& GetOrAddResult(ICrossRefField* field);
    void RemoveResult(ICrossRefField* field);
    size_t GetCount() const { return m_results.size(); }
    const CrossRefResult& GetResult(size_t i) const { return *m_results[i]; }

    // Refreshes the pending entries; whether any changed.
    bool RefreshPending();
    // Full update, refresh every entry, recompose the changed fields.
    void UpdateAll();
    bool AreAllUpToDate() const;
    // The description of the command that updates the cross-references.
    std::wstring GetUpdateDescription() const;

private:
    Story::CRoot* m_root;
    // Held by pointer so a field's entry stays put while others come and go.
    std::vector<std::unique_ptr<CrossRefResult>> m_results;
};
