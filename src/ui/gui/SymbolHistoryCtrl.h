#pragma once
// The recent symbols of the process, each in its own font.
#include "ui/gui/SymbolCtrlBase.h"
#include "ui/symbols/SymbolHistoryList.h"

class SymbolHistoryCtrl : public SymbolCtrlBase {
public:
    using SymbolCtrlBase::SymbolCtrlBase;

    int Count() const override { return static_cast<int>(SymbolHistoryList::Shared().GetItems().size()); }
    InsertSymbol SymbolAt(int index) const override
    {
        return SymbolHistoryList::Shared().GetItems().at(static_cast<size_t>(index));
    }
};
