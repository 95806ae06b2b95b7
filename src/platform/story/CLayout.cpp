#include "platform/story/CLayout.h"

#include "platform/story/CComposer.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CStory.h"

#include <algorithm>

namespace Story {

VT_IMPLEMENT_DYNCREATE(CLayout, CObject)

CRoot* CLayout::GetRoot() const
{
    return m_story ? m_story->GetRoot() : nullptr;
}

bool CLayout::Set(int option, bool on)
{
    if (option < 0 || option >= kOptionCount)
        return false;
    const uint32_t bit = uint32_t(1) << option;
    m_options = on ? (m_options | bit) : (m_options & ~bit);
    return true;
}

bool CLayout::Get(int option) const
{
    return option >= 0 && option < kOptionCount && (m_options & (uint32_t(1) << option)) != 0;
}

bool CLayout::AppendColumn(CColumn* column)
{
    return InsertColumn(m_columns.size(), column);
}

bool CLayout::InsertColumn(size_t index, CColumn* column)
{
    if (!column || std::find(m_columns.begin(), m_columns.end(), column) != m_columns.end())
        return false;
    m_columns.emplace(m_columns.begin() + std::min(index, m_columns.size()), column);
    Invalidate();
    return true;
}

bool CLayout::RemoveColumn(CColumn* column)
{
    auto it = std::find(m_columns.begin(), m_columns.end(), column);
    if (it == m_columns.end())
        return false;
    (*it)->Uncompose();
    m_columns.erase(it);
    Invalidate();
    return true;
}

int CLayout::IndexOfColumn(const CColumn* column) const
{
    auto it = std::find(m_columns.begin(), m_columns.end(), column);
    return it == m_columns.end() ? -1 : int(it - m_columns.begin());
}

void CLayout::NoteEdit(size_t from, size_t toBefore, long delta)
{
    if (m_valid) {
        m_editFrom = from;
        m_editTo = toBefore;
        m_editDelta = delta;
    } else {
        m_editFrom = std::min(m_editFrom, from);
        m_editTo = SIZE_MAX;
        m_editDelta += delta;
    }
    m_valid = false;
}

void CLayout::Compose()
{
    if (!m_story) {
        m_valid = true;
        return;
    }
    const CStyleSheet* sheet = m_story->GetStyleSheet();
    const uint64_t version = sheet ? sheet->GetVersion() : 0;
    // Paragraphs shaped before edits pile up in the cache until a whole pass drops them.
    const size_t paragraphs = m_story->GetParagraphs().size();
    const bool cacheFull = m_story->GetParagraphCache().GetSize() > 2 * paragraphs + 64;
    CComposer composer(*this);
    if (m_full || version != m_sheetVersion || cacheFull)
        composer.Run();
    else
        composer.RunFrom(m_editFrom, m_editTo, m_editDelta, long(paragraphs) - long(m_paragraphCount));
    m_full = false;
    m_valid = true;
    m_sheetVersion = version;
    m_paragraphCount = paragraphs;
}

void CLayout::Uncompose()
{
    m_full = true;
    std::vector<CColumn*> columns;
    for (const auto& column : m_columns) {
        column->Uncompose();
        columns.push_back(column.get());
    }
    m_valid = false;
    m_overflow = false;
    m_composedEnd = 0;
    OnUncompose(columns);
}

Kernel::CPtr<const CWrapShape> CLayout::GetConvertedWrapShape(const CColumn& target, const CColumn& source,
                                                              const CWrapShape& shape) const
{
    return &target == &source ? Kernel::CPtr<const CWrapShape>(&shape) : Kernel::CPtr<const CWrapShape>();
}

} // namespace Story
