#pragma once
// What Create Table chooses: the size, binding and format of a new table.
#include "platform/geometry/CSize.h"

class KendrelDoc;
class TableObject;
namespace Table {
class TableFormat;
}

struct CreateTableSettings {
    // A dragged box gives a column per 1.25 inch and a row per 0.3 inch.
    static constexpr int kColumnStep = 90000;
    static constexpr int kRowStep = 22000;
    static constexpr int kMaxSpin = 256;

    int rows = 1;
    int columns = 1;
    int binding = 0;
    const Table::TableFormat* format = nullptr;

    // At least one column and one row for any drag.
    static CreateTableSettings FromDrag(const CSize& dragged);
    // Makes the table of a new table object (not yet in a document's tree):
    // fewer than one row or column counts as one, the binding comes before
    // the format so that the format is laid out for it.
    bool ApplyTo(TableObject& table, KendrelDoc* document) const;
};
