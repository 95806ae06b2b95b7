#pragma once
// Tables for the table object's tests: registered classes, a story root,
// and a table object over a rectangle with its cells labelled.
#include "TextObjectTestSupport.h"
#include "objects/tables/TableObject.h"

#include <memory>
#include <string>

void RegisterTableTestClasses();

// A table of columns by rows over the rectangle, each cell's text given by
// `label` (empty for none).
std::unique_ptr<TableObject> MakeTable(const CRect& rect, int columns, int rows,
                                       std::wstring (*label)(int x, int y) = nullptr);
