#include "attributes/ObStyleSheet.h"

#include "attributes/AppObjectStyleSheet.h"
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

// The state of one hand-over of a document's sheet to the library.
struct LibrarySync {
    const ObStyleSheet& sheet;
    bool force;
    ObStyleCategoryParent putAside;
    std::set<OCCryptoID> newHiddenStyles;
    std::set<OCCryptoID> newHiddenCategories;
    std::vector<OCCryptoID> visiting;

    // Drops from the library the styles the document took over (their new
    // versions come back with the merge), and puts aside the categories it took over.
    void Drop(ObStyleCategoryParent& libraryNode)
    {
        const std::vector<Kernel::CPtr<ObStyleCategory>> categories = libraryNode.GetCategories();
        for (const auto& category : categories) {
            const bool loaded = category->EnsureStylesLoaded();
            std::vector<Kernel::CPtr<ObStyle>> taken;
            for (const auto& style : category->GetStyles()) {
                if (sheet.IsStyleHidden(style->GetStyleItemId()))
                    taken.push_back(style);
            }
            if (force || !taken.empty()) {
                for (const auto& style : taken)
                    category->RemoveStyle(*style);
                category->SaveStyles(force);
            }
            if (loaded)
                category->UnloadStyles();
            if (sheet.IsCategoryHidden(category->GetId())) {
                putAside.AddCategory(category);
                libraryNode.RemoveCategory(*category, true);
            }
            Drop(*category);
        }
    }

    void Merge(ObStyleCategoryParent& libraryNode, const ObStyleCategoryParent& documentNode)
    {
        for (const auto& own : documentNode.GetCategories()) {
            const OCCryptoID id = own->GetId();
            if (std::find(visiting.begin(), visiting.end(), id) != visiting.end())
                continue;
            Kernel::CPtr<ObStyleCategory> target(putAside.FindChildCategory(id));
            if (target) {
                libraryNode.PutCategory(target);
                putAside.RemoveCategory(*target, true);
                if (own->IsEdited() && !own->GetName().empty())
                    target->SetName(own->GetName());
            } else {
                target.reset(new ObStyleCategory(own->GetName(), id, true));
                target->SetOrder(own->GetOrder());
                libraryNode.PutCategory(target);
            }
            own->SetEdited(false);
            visiting.push_back(id);
            Merge(*target, *own);
            visiting.pop_back();
            target->MergeStylesFrom(*own, newHiddenStyles);
            newHiddenCategories.insert(id);
        }
    }

    // Style files of categories that left the library.
    void DeleteLeftFiles(const ObStyleCategoryParent& node, const ObStyleSheet& library)
    {
        for (const auto& category : node.GetCategories()) {
            if (!library.FindCategory(category->GetId()))
                category->DeleteStyleFile();
            DeleteLeftFiles(*category, library);
        }
    }
};

} // namespace

void ObStyleSheet::SyncToLibrary(bool force, AppObjectStyleSheet& library)
{
    if (static_cast<const ObStyleSheet*>(&library) == this)
        return;
    LibrarySync sync{*this, force, {}, {}, {}, {}};
    sync.Drop(library);
    sync.Merge(library, *this);
    library.Save();
    m_hiddenCategories = std::move(sync.newHiddenCategories);
    m_hiddenStyles = std::move(sync.newHiddenStyles);
    sync.DeleteLeftFiles(sync.putAside, library);
}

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

ObStyleCategory* ObStyleSheet::ImportLibraryCategory(const std::vector<OCCryptoID>& path, const ObStyleSheet* library)
{
    const ObStyleCategory* libraryNode = library ? library->FindByIdPath(path) : nullptr;
    ObStyleCategory* result = EnsureCategoryPath(path, library);
    if (libraryNode && result)
        MirrorLibraryCategories(*libraryNode, *result);
    return result;
}

void ObStyleSheet::MirrorLibraryCategories(const ObStyleCategoryParent& libraryNode, ObStyleCategoryParent& own)
{
    for (const auto& child : libraryNode.GetCategories()) {
        ObStyleCategory* found = own.FindChildCategory(child->GetId());
        if (!found) {
            if (IsCategoryHidden(child->GetId()))
                continue;
            Kernel::CPtr<ObStyleCategory> made(new ObStyleCategory(std::wstring(), child->GetId(), false));
            found = made.get();
            own.AddCategory(std::move(made));
            HideCategory(child->GetId());
        }
        MirrorLibraryCategories(*child, *found);
    }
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
