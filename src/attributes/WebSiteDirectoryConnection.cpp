#include "attributes/WebSiteDirectoryConnection.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(WebSiteDirectoryConnection, CObject, VERSIONABLE_SCHEMA | 10)

WebSiteDirectoryConnection::WebSiteDirectoryConnection(const WebSiteDirectoryConnection* other)
{
    if (other)
        Assign(*other);
}

bool WebSiteDirectoryConnection::IsSameFolder(const WebSiteDirectoryConnection& other) const
{
    return this == &other || m_savedPath == other.m_savedPath;
}

std::wstring WebSiteDirectoryConnection::NormalisePath(std::wstring path)
{
    std::replace(path.begin(), path.end(), L'\\', L'/');
    if (!path.empty() && path.back() != L'/')
        path += L'/';
    return path;
}

void WebSiteDirectoryConnection::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    OCFF::Serialize(ar, m_savedPath);
    if (ar.IsLoading())
        m_savedPath = NormalisePath(std::move(m_savedPath));
}

bool WebSiteDirectoryConnection::GetProperties(IClassProperty* bag) const
{
    PropWriteString(bag, L"SavedPath", m_savedPath);
    return true;
}

bool WebSiteDirectoryConnection::SetProperties(IClassProperty* bag)
{
    PropReadStringOrEmpty(bag, L"SavedPath", m_savedPath);
    m_savedPath = NormalisePath(std::move(m_savedPath));
    return true;
}
