#pragma once
// Where a table gets its cells and their text from. The host derives its
// own to hand out its cell, story and layout classes; this one makes the
// engines' plain classes.
#include "platform/kernel/CRefCount.h"

namespace Story {
class CColumn;
class CLayout;
class CStory;
} // namespace Story

namespace Table {

class CCell;
class CTable;

class CFactory {
public:
    CFactory() = default;
    virtual ~CFactory() = default;
    CFactory(const CFactory&) = delete;
    CFactory& operator=(const CFactory&) = delete;

    // A new empty cell of the table, without text yet.
    virtual Kernel::CPtr<CCell> NewCell(CTable* table);
    virtual Kernel::CPtr<Story::CStory> NewStory();
    // The layout a cell's story flows through.
    virtual Kernel::CPtr<Story::CLayout> NewLayout(CCell* cell);
    virtual Kernel::CPtr<Story::CColumn> NewColumn();

    // The factory of tables whose host gives none.
    static CFactory& GetDefault();
};

} // namespace Table
