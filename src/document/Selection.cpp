#include "document/Selection.h"

#include <algorithm>

VT_IMPLEMENT_DYNAMIC(Selection, CObject)

Selection::Selection(KendrelDoc* document, DrawObject* object)
    : m_document(document)
{
    Add(object);
}

DrawObject* Selection::GetObjectAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].object : nullptr;
}

int Selection::GetSubIndexAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].subIndex : -1;
}

int Selection::Add(DrawObject* object, bool forced, int subIndex)
{
    if (!object || (!forced && IndexOfPair(object, subIndex) >= 0))
        return -1;
    m_lastAdded = object;
    m_entries.push_back({object, subIndex});
    return GetCount() - 1;
}

void Selection::AddFirst(DrawObject* object, int subIndex)
{
    if (!object || IndexOfPair(object, subIndex) >= 0)
        return;
    m_lastAdded = object;
    m_entries.insert(m_entries.begin(), Entry{object, subIndex});
}

void Selection::EraseAt(int index)
{
    if (m_entries[index].object == m_lastAdded)
        m_lastAdded = nullptr;
    m_entries.erase(m_entries.begin() + index);
}

void Selection::Remove(const DrawObject* object)
{
    const int index = IndexOf(object);
    if (index >= 0)
        EraseAt(index);
}

void Selection::RemovePair(const DrawObject* object, int subIndex)
{
    const int index = IndexOfPair(object, subIndex);
    if (index >= 0)
        EraseAt(index);
}

void Selection::RemoveAt(int index)
{
    if (index >= 0 && index < GetCount())
        m_entries.erase(m_entries.begin() + index);
}

void Selection::RemoveObjectsOf(const Selection& other, bool byPair)
{
    // A copy: the other selection may be this one.
    const std::vector<Entry> entries = other.m_entries;
    for (const Entry& e : entries) {
        if (byPair)
            RemovePair(e.object, e.subIndex);
        else
            Remove(e.object);
    }
}

bool Selection::Clear()
{
    if (m_entries.empty())
        return false;
    m_entries.clear();
    m_lastAdded = nullptr;
    return true;
}

int Selection::IndexOf(const DrawObject* object) const
{
    if (!object)
        return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (m_entries[i].object == object)
            return i;
    return -1;
}

int Selection::IndexOfPair(const DrawObject* object, int subIndex) const
{
    if (!object)
        return -1;
    const auto it = std::find(m_entries.begin(), m_entries.end(), Entry{const_cast<DrawObject*>(object), subIndex});
    return it == m_entries.end() ? -1 : static_cast<int>(it - m_entries.begin());
}

bool Selection::operator==(const Selection& other) const
{
    return std::equal(m_entries.begin(), m_entries.end(), other.m_entries.begin(), other.m_entries.end(),
                      [](const Entry& a, const Entry& b) { return a.object == b.object; });
}

bool Selection::IsSameAs(const Selection* other) const
{
    if (IsEmpty() || !other)
        return false;
    if (other == this)
        return true;
    if (m_document != other->m_document)
        return false;
    return std::any_of(other->m_entries.begin(), other->m_entries.end(),
                       [this](const Entry& e) { return IndexOfPair(e.object, e.subIndex) >= 0; });
}
