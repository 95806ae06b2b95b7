#pragma once
// The Transparency page of "Cell Properties": the Fill page's kinds and
// "None" (the cells fully opaque). Left out for HTML tables.
#include "app/tables/gui/TableCellFillDlg.h"

class TableCellTransDlg : public TableCellFillDlg {
public:
    explicit TableCellTransDlg(wxWindow* parent) : TableCellFillDlg(parent, true) {}
};
