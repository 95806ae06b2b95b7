#pragma once
// The layout of one cell's story. It knows its cell, and through it the
// table object, so that a composed cell can grow the table and renew the
// object's effects. The cell is never stored: the table links it again
// after every load and copy.
#include "text/BaseLayout.h"

class TableCellProxy;
class TableObject;

class TableLayout : public BaseLayout {
    VT_DECLARE_SERIAL(TableLayout)
public:
    static constexpr int kSchema = 2;
    // Delay of the object's effect update after a cell changed, in ms.
    static constexpr uint32_t kEffectDelay = 500;

    explicit TableLayout(TableCellProxy* cell = nullptr) : m_cell(cell) {}

    TableCellProxy* GetCell() const { return m_cell; }
    void SetCell(TableCellProxy* cell) { m_cell = cell; }
    // The object of the cell's table; null without cell, table or object.
    TableObject* GetTableObject() const;

    // A copy has the options and no cell.
    Kernel::CPtr<Story::CLayout> BaseClone() const override;
    // Own version (1 or 2), an empty object reference (version 2, before the
    // base record; version 1 has one after it), the base layout's record.
    void Serialize(CArchive& ar) override;
    void OnComposed(const std::vector<Story::CColumn*>& columns) override;
    void OnUncompose(const std::vector<Story::CColumn*>& columns) override;

private:
    TableCellProxy* m_cell;
};
