#include "attributes/ObStyleCategory.h"

#include "attributes/AppObjectStyleSheet.h"
#include "attributes/ObStyle.h"
#include "attributes/ObStyleArchiver.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(ObStyleCategory, ObStyleCategoryParent, VERSIONABLE_SCHEMA | 10)

namespace {

// Translation kind of shipped category names.
constexpr int kTranslateCategoryName = 4;
// A stored list longer than this is damaged.
constexpr uint32_t kMaxStoredStyles = 100000;

// Only styles that are edited or used by an object are worth storing.
bool WorthStoring(const ObStyle& style)
{
    return style.IsEdited() || style.IsUsed();
}

} // namespace

ObStyleCategory::ObStyleCategory(bool libraryCategory) : m_library(libraryCategory), m_stylesLoaded(!libraryCategory)
{
}

ObStyleCategory::ObStyleCategory(std::wstring name, const OCCryptoID& id, bool libraryCategory)
    : m_id(id), m_name(std::move(name)), m_library(libraryCategory), m_stylesLoaded(!libraryCategory)
{
}

ObStyleCategory::~ObStyleCategory() = default;

void ObStyleCategory::SetName(std::wstring name)
{
    m_name = std::move(name);
    m_edited = true;
}

ObStyle* ObStyleCategory::IterateStyles(size_t& position, bool first) const
{
    position = first ? 0 : position + 1;
    return position < m_styles.size() ? m_styles[position].get() : nullptr;
}

Kernel::CPtr<ObStyle> ObStyleCategory::GetStyle(const OCCryptoID& id) const
{
    for (const auto& style : m_styles) {
        if (style->GetStyleItemId() == id)
            return style;
    }
    return nullptr;
}

void ObStyleCategory::AddStyle(Kernel::CPtr<ObStyle> style)
{
    if (style && !style->GetStyleItemId().IsNull())
        m_styles.push_back(std::move(style));
}

void ObStyleCategory::PutStyle(Kernel::CPtr<ObStyle> style)
{
    if (!style || style->GetStyleItemId().IsNull())
        return;
    auto it = std::find_if(m_styles.begin(), m_styles.end(),
                           [&](const auto& s) { return s->GetStyleItemId() == style->GetStyleItemId(); });
    if (it != m_styles.end())
        *it = std::move(style);
    else
        m_styles.push_back(std::move(style));
}

void ObStyleCategory::RemoveStyle(const ObStyle& style)
{
    auto it = std::find_if(m_styles.begin(), m_styles.end(),
                           [&](const auto& s) { return s->GetStyleItemId() == style.GetStyleItemId(); });
    if (it != m_styles.end())
        m_styles.erase(it);
}

void ObStyleCategory::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    ObStyleCategoryParent::Serialize(ar);
    if (schema == 1 && ar.IsLoading())
        m_id.SerializeFromDWORD(ar);
    else
        m_id.Serialize(ar);
    OCFF::Serialize(ar, m_name);
    if (schema >= 3)
        OCFF::Serialize(ar, m_edited);
    // Older records carried the styles block by context: always below
    // version 4, and in a document's categories at version 4.
    bool hasStyles = !m_library;
    if (schema >= 5)
        OCFF::Serialize(ar, hasStyles);
    else if (schema < 4)
        hasStyles = true;
    if (ar.IsStoring()) {
        if (!hasStyles)
            return;
        const auto stored = std::count_if(m_styles.begin(), m_styles.end(), [](const auto& s) { return WorthStoring(*s); });
        ar << static_cast<uint32_t>(stored);
        for (const auto& style : m_styles) {
            if (WorthStoring(*style))
                style->Serialize(ar);
        }
        return;
    }
    if (hasStyles) {
        uint32_t count = 0;
        ar >> count;
        if (count > kMaxStoredStyles)
            ar.ThrowArchive(CArchiveException::genericException);
        m_styles.clear();
        for (uint32_t i = 0; i < count; ++i) {
            Kernel::CPtr<ObStyle> style(new ObStyle);
            style->Serialize(ar);
            m_styles.push_back(std::move(style));
        }
        m_stylesLoaded = true;
    }
    OCTranslate::Translate(kTranslateCategoryName, m_name);
}

bool ObStyleCategory::GetProperties(IClassProperty* bag) const
{
    ObStyleCategoryParent::GetProperties(bag);
    m_id.GetProperties(bag);
    PropWriteString(bag, L"name", m_name);
    PropWriteBool(bag, L"edited", m_edited, false);
    PropWriteInt(bag, L"order", m_order, -1);
    if (!m_library) {
        for (const auto& style : m_styles) {
            if (WorthStoring(*style))
                style->GetProperties(bag->AddProperty(L"Style"));
        }
    }
    return true;
}

// A style or sub-category that cannot be read is left out; the category
// itself always reads.
bool ObStyleCategory::SetProperties(IClassProperty* bag)
{
    ObStyleCategoryParent::SetProperties(bag);
    m_id.SetProperties(bag);
    PropReadStringOrEmpty(bag, L"name", m_name);
    PropReadBool(bag, L"edited", m_edited, false);
    PropReadInt(bag, L"order", m_order, -1);
    const auto children = bag->GetChildren(L"Style");
    for (IClassProperty* child : children) {
        Kernel::CPtr<ObStyle> style(new ObStyle);
        if (style->SetProperties(child))
            m_styles.push_back(std::move(style));
    }
    if (!children.empty())
        m_stylesLoaded = true;
    OCTranslate::Translate(kTranslateCategoryName, m_name);
    return true;
}

bool ObStyleCategory::EnsureStylesLoaded()
{
    if (m_stylesLoaded)
        return false;
    ObStyleArchiver(m_id, &m_styles).LoadStyleFile();
    // A category without a readable file has an empty, loaded list.
    m_stylesLoaded = true;
    return true;
}

void ObStyleCategory::UnloadStyles()
{
    m_styles.clear();
    m_stylesLoaded = false;
}

bool ObStyleCategory::SaveStyles(bool refreshPreviews)
{
    return ObStyleArchiver(m_id, &m_styles).SaveStyleFile(refreshPreviews);
}

void ObStyleCategory::DeleteStyleFile()
{
    std::error_code ec;
    std::filesystem::remove(AppObjectStyleSheet::GetInstance().GetStyleFilePath(m_id, true), ec);
}

void ObStyleCategory::MergeStylesFrom(const ObStyleCategory& other, std::set<OCCryptoID>& ids)
{
    if (other.m_styles.empty())
        return;
    const bool loaded = EnsureStylesLoaded();
    for (const auto& style : other.m_styles) {
        Kernel::CPtr<ObStyle> copy(new ObStyle(*style));
        style->SetEdited(false);
        copy->SetEdited(true);
        PutStyle(copy);
        ids.insert(style->GetStyleItemId());
    }
    SaveStyles(false);
    if (loaded)
        UnloadStyles();
}
