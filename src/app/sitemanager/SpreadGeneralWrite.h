#pragma once
// The part of a General tab's Apply that pages and master pages share: a
// new size in pixels and a new selection colour, each written as a command
// of the tab's undo step only when it differs from the spread's.
#include <cstdint>

class KendrelDoc;
class ManagerTransaction;
class Spread;

struct SpreadGeneralWrite {
    bool size = false;
    int32_t width = 0, height = 0; // pixels
    bool colour = false;
    uint32_t selectionColour = 0;

    // What a row's edited size and colour cells ask for.
    template <class Row>
    static SpreadGeneralWrite FromRow(const Row& row, int widthColumn, int heightColumn, int colourColumn)
    {
        return {row.IsModified(widthColumn) || row.IsModified(heightColumn), row.width, row.height,
                row.IsModified(colourColumn), row.selectionColour};
    }

    void Run(ManagerTransaction& transaction, KendrelDoc& document, Spread& spread) const;
};
