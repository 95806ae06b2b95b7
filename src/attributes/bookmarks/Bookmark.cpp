#include "attributes/bookmarks/Bookmark.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(Bookmark, Tree, VERSIONABLE_SCHEMA | 10)

void Bookmark::Assign(const Bookmark& other)
{
    if (&other == this)
        return;
    m_link = other.m_link;
    m_name = other.m_name;
}

bool Bookmark::IsEqual(const Bookmark& other) const
{
    return m_name == other.m_name && m_link.IsEqual(other.m_link, Hyperlink::kIgnoreLightBoxId);
}

void Bookmark::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    Tree::Serialize(ar);
    m_link.Serialize(ar);
    OCFF::Serialize(ar, m_name);
    if (ar.IsLoading())
        RelinkChildren();
}

bool Bookmark::GetProperties(IClassProperty* bag) const
{
    if (!GetChildrenProperties(bag))
        return false;
    PutChildProperties(bag, L"Link", m_link);
    PropWriteString(bag, L"name", m_name);
    return true;
}

bool Bookmark::SetProperties(IClassProperty* bag)
{
    if (!LoadChildren(bag, nullptr))
        return false;
    GetChildProperties(bag, L"Link", m_link);
    PropReadStringOrEmpty(bag, L"name", m_name);
    RelinkChildren();
    return true;
}
