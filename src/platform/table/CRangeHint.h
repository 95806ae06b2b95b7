#pragma once
// A cell range sent with an update hint: the cells to select.
#include "platform/classlib/CObject.h"
#include "platform/table/CRange.h"

namespace Table {

class CRangeHint : public CObject {
public:
    explicit CRangeHint(const CRange& r) : range(r) {}
    CRange range;
};

} // namespace Table
