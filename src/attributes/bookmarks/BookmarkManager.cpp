#include "attributes/bookmarks/BookmarkManager.h"

#include "attributes/bookmarks/Bookmark.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(BookmarkManager, Tree, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t* const kNameMapKey = L"NameMap";

// Pre-order below `root`: the node, then its children, then the next sibling.
Bookmark* FindBookmarkBelow(const Tree* root, const std::function<bool(const Bookmark&)>& test)
{
    for (Tree* node = root->GetFirstChild(); node; node = node->GetNextSibling()) {
        auto* bookmark = dynamic_cast<Bookmark*>(node);
        if (bookmark && test(*bookmark))
            return bookmark;
        if (Bookmark* found = FindBookmarkBelow(node, test))
            return found;
    }
    return nullptr;
}

} // namespace

Bookmark* BookmarkManager::FindByName(const std::wstring& name, const Tree* start) const
{
    return FindBookmarkBelow(start ? start : this, [&](const Bookmark& b) { return b.GetName() == name; });
}

Bookmark* BookmarkManager::FindByLink(const LinkTest& test, const Tree* start) const
{
    if (!test)
        return nullptr;
    return FindBookmarkBelow(start ? start : this, [&](const Bookmark& b) { return test(b.GetLink()); });
}

Bookmark* BookmarkManager::FindByAnchor(const std::wstring& anchor) const
{
    Hyperlink wanted;
    wanted.SetAnchor(anchor);
    return FindByLink([&](const Hyperlink& link) { return link.IsEqual(wanted); });
}

void BookmarkManager::ForEach(const std::function<void(Bookmark&)>& visit) const
{
    FindBookmarkBelow(this, [&](const Bookmark& b) {
        visit(const_cast<Bookmark&>(b));
        return false;
    });
}

void BookmarkManager::EnumerateBookmarks(const BookmarkVisit& visit) const
{
    ForEach([&](Bookmark& b) { visit(b.GetLink(), b.GetName()); });
}

void BookmarkManager::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    Tree::Serialize(ar);
    if (schema >= 1) {
        uint32_t count = static_cast<uint32_t>(m_names.size());
        OCFF::SerializeAsDWord(ar, count);
        if (ar.IsStoring()) {
            for (const auto& [name, value] : m_names) {
                std::wstring key = name;
                int32_t number = value;
                OCFF::Serialize(ar, key);
                OCFF::SerializeAsDWord(ar, number);
            }
        } else {
            m_names.clear();
            for (uint32_t i = 0; i < count; ++i) {
                std::wstring key;
                int32_t number = 0;
                OCFF::Serialize(ar, key);
                OCFF::SerializeAsDWord(ar, number);
                m_names[key] = number;
            }
        }
    } else if (ar.IsLoading()) {
        m_names.clear();
    }
    if (ar.IsLoading())
        RelinkChildren();
}

bool BookmarkManager::GetProperties(IClassProperty* bag) const
{
    if (!GetChildrenProperties(bag))
        return false;
    if (m_names.empty() && !bag->GetSaveDefaults())
        return true;
    // Apart from the children, whose entries share the item tag.
    IClassProperty* map = bag->AddProperty(kNameMapKey);
    for (const auto& [name, value] : m_names) {
        IClassProperty* item = map->AddProperty(IClassProperty::ITEM_TAG);
        item->AddAttribute(IClassProperty::FIRST_TAG, CVariant(name));
        item->AddAttribute(IClassProperty::SECOND_TAG, CVariant(value));
    }
    return true;
}

bool BookmarkManager::SetProperties(IClassProperty* bag)
{
    if (!LoadChildren(bag, nullptr))
        return false;
    m_names.clear();
    IClassProperty* map = bag->GetChild(kNameMapKey);
    for (IClassProperty* item : map ? map->GetChildren(IClassProperty::ITEM_TAG) : std::vector<IClassProperty*>{}) {
        std::wstring name;
        if (!PropReadString(item, IClassProperty::FIRST_TAG, name))
            continue;
        int32_t value = 0;
        ReadPropertyInt(item, IClassProperty::SECOND_TAG, value);
        m_names[name] = value;
    }
    RelinkChildren();
    return true;
}
