#pragma once
// A layout of the text engine: binds a story to the columns its text flows
// into, in order, and carries the layout's numbered options. Layouts of the
// program (frames, artistic and path text, charts) derive from it. Shared by
// reference count; the story holds its layouts, a layout only points back.
//
// Composition is not here yet: this is the layout's structure.

#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CColumn.h"

#include <cstdint>
#include <vector>

namespace Story {

class CStory;

class CLayout : public CObject, public Kernel::CRefCount {
    VT_DECLARE_DYNCREATE(CLayout)
public:
    // Options are numbered 0 to kOptionCount - 1.
    static constexpr int kOptionCount = 32;

    CLayout() = default;
    CLayout(const CLayout&) = delete;
    CLayout& operator=(const CLayout&) = delete;

    // The story the layout belongs to; null until a story appends it.
    CStory* GetStory() const { return m_story; }

    // False (and nothing changes) for an option outside the range.
    bool Set(int option, bool on);
    bool Get(int option) const;
    bool IsArtistic() const { return m_artistic; }
    void SetIsArtistic(bool artistic) { m_artistic = artistic; }

    // Columns in flow order; a column may be in one layout once.
    bool AppendColumn(CColumn* column);
    bool RemoveColumn(CColumn* column);
    size_t GetColumnCount() const { return m_columns.size(); }
    CColumn* GetColumn(size_t index) const { return index < m_columns.size() ? m_columns[index].get() : nullptr; }
    CColumn* GetFirstColumn() const { return GetColumn(0); }

private:
    friend class CStory;
    CStory* m_story = nullptr;
    uint32_t m_options = 0;
    bool m_artistic = false;
    std::vector<Kernel::CPtr<CColumn>> m_columns;
};

} // namespace Story
