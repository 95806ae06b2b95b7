#pragma once
// What a table knows of the object that shows it: it is told of every cell
// it makes, so the host can give the cell its defaults.
namespace Table {

class CCell;

class CTableFrame {
public:
    virtual ~CTableFrame() = default;
    // `initial` is set for the cells of a table being built or grown by the
    // user (not for cells read from a record or copied).
    virtual void OnCellCreated(CCell& cell, bool initial) = 0;
    // A cell made elsewhere took a place in the grid (undo putting cells
    // back), and a cell left the grid (lines deleted, cells exchanged, the
    // table emptied or destroyed).
    virtual void OnCellJoined(CCell& cell) { (void)cell; }
    virtual void OnCellLeft(CCell& cell) { (void)cell; }
};

} // namespace Table
