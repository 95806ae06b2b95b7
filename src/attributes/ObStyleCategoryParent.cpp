#include "attributes/ObStyleCategoryParent.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategory.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(ObStyleCategoryParent, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// A stored list longer than this is damaged.
constexpr uint32_t kMaxStoredCategories = 100000;

// Nesting of the category being read on this thread. Category records nest
// without class tags, so the archive's own depth limit does not see them.
thread_local int t_readDepth = 0;

struct ReadDepth {
    ReadDepth() { ++t_readDepth; }
    ~ReadDepth() { --t_readDepth; }
    bool TooDeep() const { return t_readDepth > ObStyleCategoryParent::kMaxDepth; }
};

} // namespace

ObStyleCategoryParent::ObStyleCategoryParent() = default;
ObStyleCategoryParent::~ObStyleCategoryParent() = default;

ObStyleCategory* ObStyleCategoryParent::IterateCategories(size_t& position, bool first) const
{
    position = first ? 0 : position + 1;
    return position < m_categories.size() ? m_categories[position].get() : nullptr;
}

ObStyleCategory* ObStyleCategoryParent::FindChildCategory(const OCCryptoID& id) const
{
    for (const auto& category : m_categories) {
        if (category->GetId() == id)
            return category.get();
    }
    return nullptr;
}

ObStyleCategory* ObStyleCategoryParent::FindCategory(const OCCryptoID& id) const
{
    if (ObStyleCategory* child = FindChildCategory(id))
        return child;
    for (const auto& category : m_categories) {
        if (ObStyleCategory* found = category->FindCategory(id))
            return found;
    }
    return nullptr;
}

ObStyleCategory* ObStyleCategoryParent::FindByIdPath(const std::vector<OCCryptoID>& path,
                                                     ObStyleCategoryParent** parent) const
{
    const ObStyleCategoryParent* node = this;
    ObStyleCategory* found = nullptr;
    for (const OCCryptoID& id : path) {
        if (parent)
            *parent = const_cast<ObStyleCategoryParent*>(node);
        found = node->FindChildCategory(id);
        if (!found)
            return nullptr;
        node = found;
    }
    return found;
}

void ObStyleCategoryParent::AddCategory(Kernel::CPtr<ObStyleCategory> category)
{
    if (category)
        m_categories.push_back(std::move(category));
}

void ObStyleCategoryParent::PutCategory(Kernel::CPtr<ObStyleCategory> category)
{
    if (!category)
        return;
    auto it = std::find_if(m_categories.begin(), m_categories.end(),
                           [&](const auto& c) { return c->GetId() == category->GetId(); });
    if (it != m_categories.end())
        *it = std::move(category);
    else
        m_categories.push_back(std::move(category));
}

void ObStyleCategoryParent::RemoveAllCategories()
{
    m_categories.clear();
}

bool ObStyleCategoryParent::RemoveCategory(const ObStyleCategory& category, bool force)
{
    auto it = std::find_if(m_categories.begin(), m_categories.end(),
                           [&](const auto& c) { return c->GetId() == category.GetId(); });
    if (it == m_categories.end())
        return false;
    if (!force && (!(*it)->GetStyles().empty() || !(*it)->GetCategories().empty()))
        return false;
    m_categories.erase(it);
    return true;
}

Kernel::CPtr<ObStyle> ObStyleCategoryParent::FindStyle(const OCCryptoID& id) const
{
    for (const auto& category : m_categories) {
        if (Kernel::CPtr<ObStyle> style = category->GetStyle(id))
            return style;
        if (Kernel::CPtr<ObStyle> style = category->FindStyle(id))
            return style;
    }
    return nullptr;
}

void ObStyleCategoryParent::ClearStyleUseMarks()
{
    for (const auto& category : m_categories) {
        for (const auto& style : category->GetStyles())
            style->SetUsed(false);
        category->ClearStyleUseMarks();
    }
}

void ObStyleCategoryParent::SortCategoriesByOrder()
{
    std::stable_sort(m_categories.begin(), m_categories.end(),
                     [](const auto& a, const auto& b) { return a->GetOrder() < b->GetOrder(); });
}

void ObStyleCategoryParent::Serialize(CArchive& ar)
{
    int schema = kParentSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_categories.size());
        for (const auto& category : m_categories)
            category->Serialize(ar);
        return;
    }
    const ReadDepth depth;
    if (depth.TooDeep())
        ar.ThrowArchive(CArchiveException::genericException);
    uint32_t count = 0;
    ar >> count;
    if (count > kMaxStoredCategories)
        ar.ThrowArchive(CArchiveException::genericException);
    for (uint32_t i = 0; i < count; ++i) {
        Kernel::CPtr<ObStyleCategory> category(new ObStyleCategory(ReadsLibraryCategories()));
        category->Serialize(ar);
        m_categories.push_back(std::move(category));
    }
}

bool ObStyleCategoryParent::GetProperties(IClassProperty* bag) const
{
    std::stable_sort(m_categories.begin(), m_categories.end(),
                     [](const auto& a, const auto& b) { return a->GetOrder() < b->GetOrder(); });
    for (const auto& category : m_categories)
        category->GetProperties(bag->AddProperty(L"category"));
    return true;
}

bool ObStyleCategoryParent::SetProperties(IClassProperty* bag)
{
    const ReadDepth depth;
    if (depth.TooDeep())
        return false;
    bool ok = true;
    for (IClassProperty* child : bag->GetChildren(L"category")) {
        Kernel::CPtr<ObStyleCategory> category(new ObStyleCategory(ReadsLibraryCategories()));
        if (category->SetProperties(child))
            m_categories.push_back(std::move(category));
        else
            ok = false;
    }
    return ok;
}
