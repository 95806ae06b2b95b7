#include "attributes/ObStyleSheet.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategory.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(ObStyleSheet, ObStyleCategoryParent, VERSIONABLE_SCHEMA | 10)

namespace {

// A stored id set larger than this is damaged.
constexpr uint32_t kMaxStoredIds = 1000000;

// Depth first below `node`: the path to the first category that `match`
// accepts, innermost last.
template <class Match>
bool FindPath(const ObStyleCategoryParent& node, Match match, std::vector<OCCryptoID>& path)
{
    for (const auto& category : node.GetCategories()) {
        path.push_back(category->GetId());
        if (match(*category) || FindPath(*category, match, path))
            return true;
        path.pop_back();
    }
    return false;
}

void SerializeIdSet(CArchive& ar, std::set<OCCryptoID>& ids, const std::vector<OCCryptoID>& stored, bool oldForm)
{
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(stored.size());
        for (OCCryptoID id : stored)
            id.Serialize(ar);
        return;
    }
    uint32_t count = 0;
    ar >> count;
    if (count > kMaxStoredIds)
        ar.ThrowArchive(CArchiveException::genericException);
    ids.clear();
    for (uint32_t i = 0; i < count; ++i) {
        OCCryptoID id;
        if (oldForm)
            id.SerializeFromDWORD(ar);
        else
            id.Serialize(ar);
        ids.insert(id);
    }
}

void WriteIdSet(IClassProperty* bag, const wchar_t* key, const std::vector<OCCryptoID>& ids)
{
    if (ids.empty() && !bag->GetSaveDefaults())
        return;
    IClassProperty* list = bag->AddProperty(key);
    for (const OCCryptoID& id : ids)
        id.GetProperties(list->AddProperty(IClassProperty::ITEM_TAG));
}

void ReadIdSet(IClassProperty* bag, const wchar_t* key, std::set<OCCryptoID>& ids)
{
    IClassProperty* list = bag->GetChild(key);
    if (!list && !bag->GetLoadDefaults())
        return;
    ids.clear();
    if (!list)
        return;
    for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
        OCCryptoID id;
        if (id.SetProperties(item))
            ids.insert(id);
    }
}

} // namespace

bool ObStyleSheet::FindStylePath(const OCCryptoID& styleId, std::vector<OCCryptoID>& path) const
{
    path.clear();
    return FindPath(*this, [&](const ObStyleCategory& c) { return c.HasStyle(styleId); }, path);
}

bool ObStyleSheet::FindCategoryPath(const OCCryptoID& categoryId, std::vector<OCCryptoID>& path) const
{
    path.clear();
    return FindPath(*this, [&](const ObStyleCategory& c) { return c.GetId() == categoryId; }, path);
}

ObStyleCategory* ObStyleSheet::EnsureCategoryPath(const std::vector<OCCryptoID>& path, const ObStyleSheet* library)
{
    ObStyleCategoryParent* node = this;
    const ObStyleCategoryParent* libraryNode = library;
    ObStyleCategory* reached = nullptr;
    for (const OCCryptoID& id : path) {
        const ObStyleCategory* fromLibrary = libraryNode ? libraryNode->FindChildCategory(id) : nullptr;
        ObStyleCategory* own = node->FindChildCategory(id);
        if (!own && !fromLibrary)
            return nullptr;
        if (!own) {
            Kernel::CPtr<ObStyleCategory> made(new ObStyleCategory(fromLibrary->GetName(), id, false));
            made->SetOrder(fromLibrary->GetOrder());
            own = made.get();
            node->AddCategory(std::move(made));
            HideCategory(id);
        }
        node = own;
        libraryNode = fromLibrary;
        reached = own;
    }
    return reached;
}

ObStyleCategory* ObStyleSheet::EnsureDefaultCategory(bool create, const ObStyleSheet* library,
                                                     const std::wstring& defaultName)
{
    const OCCryptoID id = OCCryptoID::GetDefaultCatId();
    if (ObStyleCategory* found = FindCategory(id))
        return found;
    if (!create)
        return nullptr;
    std::vector<OCCryptoID> path;
    if (library && library->FindCategoryPath(id, path))
        return EnsureCategoryPath(path, library);
    Kernel::CPtr<ObStyleCategory> made(new ObStyleCategory(defaultName, id, false));
    ObStyleCategory* result = made.get();
    PutCategory(std::move(made));
    return result;
}

Kernel::CPtr<ObStyle> ObStyleSheet::EnsureStyle(const ObStyle& style, const std::vector<OCCryptoID>& path,
                                                const ObStyleSheet* library)
{
    ObStyleCategory* category = EnsureCategoryPath(path, library);
    if (!category)
        return nullptr;
    if (Kernel::CPtr<ObStyle> existing = category->GetStyle(style.GetStyleItemId()))
        return existing;
    Kernel::CPtr<ObStyle> copy(new ObStyle(style));
    copy->SetEdited(false);
    category->AddStyle(copy);
    HideStyle(style.GetStyleItemId());
    return copy;
}

Kernel::CPtr<ObStyle> ObStyleSheet::MatchStyle(const ObStyle& style, const ObStyleSheet* library)
{
    const OCCryptoID& id = style.GetStyleItemId();
    if (Kernel::CPtr<ObStyle> own = FindStyle(id); own && own->IsSameAs(style))
        return own;
    if (library) {
        if (Kernel::CPtr<ObStyle> shared = library->FindStyle(id); shared && shared->IsSameAs(style)) {
            std::vector<OCCryptoID> path;
            library->FindStylePath(id, path);
            return EnsureStyle(*shared, path, library);
        }
    }
    if (ObStyleCategory* defaults = EnsureDefaultCategory(false, library, {})) {
        for (const auto& candidate : defaults->GetStyles()) {
            if (candidate->IsSameAs(style))
                return candidate;
        }
    }
    return nullptr;
}

std::vector<OCCryptoID> ObStyleSheet::StoredHiddenStyles() const
{
    std::vector<OCCryptoID> ids;
    for (const OCCryptoID& id : m_hiddenStyles) {
        Kernel::CPtr<ObStyle> style = FindStyle(id);
        if (!style || style->IsEdited() || style->IsUsed())
            ids.push_back(id);
    }
    return ids;
}

void ObStyleSheet::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 1 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    ObStyleCategoryParent::Serialize(ar);
    const bool oldForm = schema == 1;
    SerializeIdSet(ar, m_hiddenCategories, {m_hiddenCategories.begin(), m_hiddenCategories.end()}, oldForm);
    SerializeIdSet(ar, m_hiddenStyles, ar.IsStoring() ? StoredHiddenStyles() : std::vector<OCCryptoID>{}, oldForm);
    if (oldForm) {
        uint32_t dropped = 0;
        ar >> dropped >> dropped;
    }
}

bool ObStyleSheet::GetProperties(IClassProperty* bag) const
{
    ObStyleCategoryParent::GetProperties(bag);
    WriteIdSet(bag, L"HiddenCategories", {m_hiddenCategories.begin(), m_hiddenCategories.end()});
    WriteIdSet(bag, L"HiddenStyles", StoredHiddenStyles());
    return true;
}

bool ObStyleSheet::SetProperties(IClassProperty* bag)
{
    const bool ok = ObStyleCategoryParent::SetProperties(bag);
    ReadIdSet(bag, L"HiddenCategories", m_hiddenCategories);
    ReadIdSet(bag, L"HiddenStyles", m_hiddenStyles);
    return ok;
}
