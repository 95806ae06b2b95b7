#pragma once
// The link of an item to a folder of the published site, held as the folder's
// saved path: '/'-separated from the site root with a trailing '/', empty for
// the root. Finding the folder itself belongs to the site's folder tree.

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <string>

class WebSiteDirectoryConnection : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebSiteDirectoryConnection)

public:
    WebSiteDirectoryConnection() = default;
    WebSiteDirectoryConnection(const WebSiteDirectoryConnection& other) : IPropHandler(), CObject() { Assign(other); }
    explicit WebSiteDirectoryConnection(const WebSiteDirectoryConnection* other);
    WebSiteDirectoryConnection& operator=(const WebSiteDirectoryConnection& other)
    {
        Assign(other);
        return *this;
    }

    void Assign(const WebSiteDirectoryConnection& other) { m_savedPath = other.m_savedPath; }
    const std::wstring& GetSavedPath() const { return m_savedPath; }
    // Stored as given, without normalising.
    void SetSavedPath(std::wstring path) { m_savedPath = std::move(path); }
    void ClearSavedPath() { m_savedPath.clear(); }
    bool IsSavedPathEmpty() const { return m_savedPath.empty(); }
    // Same object, or the saved paths equal exactly.
    virtual bool IsSameFolder(const WebSiteDirectoryConnection& other) const;

    // '\' becomes '/' and a non-empty path ends in '/'.
    static std::wstring NormalisePath(std::wstring path);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebSiteDirectoryConnection"; }

private:
    std::wstring m_savedPath;
};
