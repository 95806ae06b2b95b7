#include "platform/story/CLayout.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/story/CComposer.h"
#include "platform/story/CGlyphField.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CStory.h"

#include <algorithm>
#include <memory>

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
    const CGlyphField::ExpandingScope expanding(*this);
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

namespace {
const wchar_t kOptionsKey[] = L"Options";
const wchar_t kArtisticKey[] = L"Artistic";
} // namespace

void CLayout::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << m_options << uint8_t(m_artistic);
        return;
    }
    if (schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    uint32_t options = 0;
    uint8_t artistic = 0;
    ar >> options >> artistic;
    m_options = options;
    m_artistic = artistic != 0;
    Invalidate();
}

bool CLayout::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(kOptionsKey, CVariant(m_options));
    if (m_artistic)
        node->AddAttribute(kArtisticKey, CVariant(true));
    return true;
}

bool CLayout::SetProperties(IClassProperty* node)
{
    CVariant options;
    if (node->GetAttribute(kOptionsKey, options) && options.IsInteger())
        m_options = options.ToUInt();
    CVariant artistic;
    m_artistic = node->GetAttribute(kArtisticKey, artistic) && artistic.ToBool();
    Invalidate();
    return true;
}

void CLayout::SetComposeTarget(int target)
{
    if (target == m_composeTarget)
        return;
    m_composeTarget = target;
    Invalidate();
}

bool CLayout::IsEqual(const CLayout& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() && m_options == other.m_options
           && m_artistic == other.m_artistic;
}

Kernel::CPtr<CLayout> CLayout::BaseClone() const
{
    // A class that cannot be made by name copies as an engine layout.
    std::unique_ptr<CObject> made = GetRuntimeClass()->CreateObject();
    Kernel::CPtr<CLayout> copy(made ? static_cast<CLayout*>(made.release()) : new CLayout);
    copy->m_options = m_options;
    copy->m_artistic = m_artistic;
    copy->m_composeTarget = m_composeTarget;
    return copy;
}

Kernel::CPtr<const CWrapShape> CLayout::GetConvertedWrapShape(const CColumn& target, const CColumn& source,
                                                              const CWrapShape& shape) const
{
    return &target == &source ? Kernel::CPtr<const CWrapShape>(&shape) : Kernel::CPtr<const CWrapShape>();
}

bool CLayout::GetColumnInfo(const CColumn& column, ColumnInfo what, int, std::wstring& text) const
{
    if (what != kPageNumberInfo || column.GetPageNumber() <= 0)
        return false;
    text = std::to_wstring(column.GetPageNumber());
    return true;
}

} // namespace Story
