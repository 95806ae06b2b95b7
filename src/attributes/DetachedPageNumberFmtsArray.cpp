#include "attributes/DetachedPageNumberFmtsArray.h"

const PageNumberFormat* DetachedPageNumberFmtsArray::GetItem(int index) const
{
    return index >= 0 && index < GetSize() ? m_items[index].get() : nullptr;
}

void DetachedPageNumberFmtsArray::Append(const PageNumberFormat* format)
{
    m_items.push_back(format ? format->Clone() : nullptr);
}

void DetachedPageNumberFmtsArray::AppendAll(const DetachedPageNumberFmtsArray& other)
{
    for (int i = 0; i < other.GetSize(); ++i)
        Append(other.GetItem(i));
}

void DetachedPageNumberFmtsArray::RemovePages(int index, int count)
{
    std::vector<std::unique_ptr<PageNumberFormat>> kept;
    std::unique_ptr<PageNumberFormat> pending;
    int i = 0;
    for (auto& e : m_items) {
        if (i == index && count > 0) {
            if (e)
                pending = std::move(e);
            if (--count == 0)
                ++i;
            continue;
        }
        if (pending && !e)
            e = std::move(pending);
        pending.reset();
        kept.push_back(std::move(e));
        ++i;
    }
    m_items = std::move(kept);
}

void DetachedPageNumberFmtsArray::InsertPages(int index, int count)
{
    const int at = index == 0 ? 1 : index;
    if (at < 0 || at >= GetSize() || count <= 0)
        return;
    for (int n = 0; n < count; ++n)
        m_items.insert(m_items.begin() + at, nullptr);
}
