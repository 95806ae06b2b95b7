#pragma once
// The symbols inserted last, most recent first, shared by every symbol
// dialog of the process; at most 64, each once.
#include "ui/symbols/InsertSymbol.h"

#include <vector>

class SymbolHistoryList {
public:
    static constexpr size_t kMaxItems = 64;

    const std::vector<InsertSymbol>& GetItems() const { return m_items; }
    // To the front; an equal item already held moves there.
    void Add(const InsertSymbol& symbol);
    void Clear() { m_items.clear(); }

    static SymbolHistoryList& Shared();

private:
    std::vector<InsertSymbol> m_items;
};
