#include "document/core/SpreadArray.h"

#include "document/core/ISpread.h"

#include <algorithm>
#include <stdexcept>

SpreadArray::~SpreadArray()
{
    DeleteAll();
}

ISpread* SpreadArray::GetAt(int position) const
{
    return position >= 0 && position < GetSize() ? m_spreads[position] : nullptr;
}

Spread* SpreadArray::GetSpread(int position) const
{
    ISpread* s = GetAt(position);
    return s ? s->GetSpreadObject() : nullptr;
}

int SpreadArray::IndexOf(const Spread* spread) const
{
    if (!spread)
        return -1;
    for (int i = 0; i < GetSize(); ++i)
        if (m_spreads[i] && m_spreads[i]->GetSpreadObject() == spread)
            return i;
    return -1;
}

int SpreadArray::Add(ISpread* spread)
{
    m_spreads.push_back(spread);
    const int position = GetSize() - 1;
    Renumber(position);
    return position;
}

void SpreadArray::InsertAt(int position, ISpread* spread)
{
    if (position < 0 || position > GetSize())
        throw std::out_of_range("SpreadArray::InsertAt");
    m_spreads.insert(m_spreads.begin() + position, spread);
    Renumber(position);
}

void SpreadArray::SetAtGrow(int position, ISpread* spread)
{
    if (position < 0)
        throw std::out_of_range("SpreadArray::SetAtGrow");
    if (position >= GetSize())
        m_spreads.resize(static_cast<size_t>(position) + 1, nullptr);
    m_spreads[position] = spread;
    Renumber(position);
}

void SpreadArray::RemoveAt(int position, int count)
{
    if (position < 0 || count < 0 || position + count > GetSize())
        throw std::out_of_range("SpreadArray::RemoveAt");
    m_spreads.erase(m_spreads.begin() + position, m_spreads.begin() + position + count);
    Renumber(position);
}

void SpreadArray::Renumber(int from)
{
    for (int i = std::max(from, 0); i < GetSize(); ++i) {
        if (ISpread* s = m_spreads[i]) {
            s->SetIndex(m_unnumbered ? -1 : i);
            s->SetDocument(m_document);
        }
    }
}

void SpreadArray::DeleteAll()
{
    while (!m_spreads.empty()) {
        ISpread* last = m_spreads.back();
        m_spreads.pop_back();
        delete last;
    }
}

void SpreadArray::NotifyLoaded()
{
    for (int i = 0; i < GetSize(); ++i)
        if (ISpread* spread = GetAt(i))
            spread->NotifySpreadLoaded();
}

void SpreadArray::RemoveEmptyObjects()
{
    for (int i = 0; i < GetSize(); ++i)
        if (ISpread* spread = GetAt(i))
            spread->RemoveEmptyObjects();
}
