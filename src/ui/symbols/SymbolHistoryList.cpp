#include "ui/symbols/SymbolHistoryList.h"

#include <algorithm>

void SymbolHistoryList::Add(const InsertSymbol& symbol)
{
    if (symbol.IsEmpty())
        return;
    std::erase(m_items, symbol);
    m_items.insert(m_items.begin(), symbol);
    if (m_items.size() > kMaxItems)
        m_items.resize(kMaxItems);
}

SymbolHistoryList& SymbolHistoryList::Shared()
{
    static SymbolHistoryList list;
    return list;
}
