#pragma once
// An index mark in text: a character of no width that names the entry (and
// sub-entry) under which the index lists the place it stands. Sort keys,
// when used, order the entry instead of its text ("St. Kilda" under "Saint
// Kilda"). A mark without a reference lists its entry with no page (a
// heading for see-also entries). Shown only where the layout shows index
// marks, then as its entry in braces.

#include "platform/story/CGlyphField.h"

#include <string>

namespace Story {

class CGlyphIndex : public CGlyphField {
public:
    static constexpr char kClassName[] = "Story::CGlyphIndex";

    CGlyphIndex(std::wstring entry, std::wstring subEntry = {});

    const std::wstring& GetEntry() const { return m_entry; }
    const std::wstring& GetSubEntry() const { return m_subEntry; }
    void SetEntry(std::wstring entry, std::wstring subEntry);
    // The keys sorted on; the entry texts themselves unless sort keys are used.
    const std::wstring& GetSortKey() const { return m_useSortKeys && !m_sortKey.empty() ? m_sortKey : m_entry; }
    const std::wstring& GetSubSortKey() const
    {
        return m_useSortKeys && !m_subSortKey.empty() ? m_subSortKey : m_subEntry;
    }
    void SetSortKeys(std::wstring key, std::wstring subKey, bool use);
    bool UsesSortKeys() const { return m_useSortKeys; }
    bool HasRef() const { return m_hasRef; }
    void SetHasRef(bool hasRef) { m_hasRef = hasRef; }

    // Empty unless the layout being composed shows index marks.
    std::wstring Expand() const override;

    // "Entry", "Sub", "Key", "SubKey", "UseKeys" and "HasRef".
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

private:
    std::wstring m_entry;
    std::wstring m_subEntry;
    std::wstring m_sortKey;
    std::wstring m_subSortKey;
    bool m_useSortKeys = false;
    bool m_hasRef = true;
};

} // namespace Story
