#pragma once
// Finds the calendar fields of one kind in a cell's text and selects each
// with the blanks just before it, so their formatting can be read or
// changed as a whole.
#include "platform/kernel/CRefCount.h"
#include "platform/story/CSelection.h"

#include <vector>

namespace Story {
class CGlyphPlaceHolder;
}
namespace Table {
class CCell;
}

class CalendarFieldSelector {
public:
    virtual ~CalendarFieldSelector() = default;
    // The selection of the cell's fields of the kind; null when the cell has
    // no text. Kept by the selector until the next call or its end.
    Story::CSelection* SelectIn(Table::CCell& cell);
    // The ranges selected by the last call.
    const std::vector<Story::CSelection::Range>& GetRanges() const { return m_ranges; }

protected:
    virtual bool IsWanted(const Story::CGlyphPlaceHolder& glyph) const = 0;

private:
    Kernel::CPtr<Story::CSelection> m_selection;
    std::vector<Story::CSelection::Range> m_ranges;
};

class CalendarDateSelector : public CalendarFieldSelector {
protected:
    bool IsWanted(const Story::CGlyphPlaceHolder& glyph) const override;
};

class CalendarEventSelector : public CalendarFieldSelector {
protected:
    bool IsWanted(const Story::CGlyphPlaceHolder& glyph) const override;
};
