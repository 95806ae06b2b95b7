#include "attributes/WebOutputFile.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(WebOutputFile, WebSiteDirectoryConnection, VERSIONABLE_SCHEMA | 10)

void WebOutputFile::SetName(const std::wstring& defaultName, const std::wstring& name)
{
    if (name == defaultName)
        m_name.clear();
    else
        m_name = name;
}

bool WebOutputFile::IsSameLocation(const WebOutputFile& other) const
{
    return IsSameFolder(other) && m_name == other.m_name;
}

void WebOutputFile::Serialize(CArchive& ar)
{
    WebSiteDirectoryConnection::Serialize(ar);
    OCFF::Serialize(ar, m_name);
}

bool WebOutputFile::GetProperties(IClassProperty* bag) const
{
    WebSiteDirectoryConnection::GetProperties(bag);
    PropWriteString(bag, L"Name", m_name);
    return true;
}

bool WebOutputFile::SetProperties(IClassProperty* bag)
{
    WebSiteDirectoryConnection::SetProperties(bag);
    PropReadStringOrEmpty(bag, L"Name", m_name);
    return true;
}
