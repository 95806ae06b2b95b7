#pragma once
// Where a page, picture or linked file is published: a site folder plus an
// optional stored file name (empty: the name follows the file's source).

#include "attributes/WebSiteDirectoryConnection.h"

#include <string>

class WebOutputFile : public WebSiteDirectoryConnection {
    VT_DECLARE_SERIAL(WebOutputFile)

public:
    WebOutputFile() = default;
    WebOutputFile(const WebOutputFile& other) : IPropHandler(), WebSiteDirectoryConnection(other), m_name(other.m_name) {}
    WebOutputFile& operator=(const WebOutputFile& other)
    {
        Assign(other);
        return *this;
    }

    void Assign(const WebOutputFile& other)
    {
        WebSiteDirectoryConnection::Assign(other);
        m_name = other.m_name;
    }
    const std::wstring& GetFileName() const { return m_name; }
    void SetFileName(std::wstring name) { m_name = std::move(name); }
    // Stores the name, or clears it when it equals the default name exactly,
    // so that the file follows its source again.
    void SetName(const std::wstring& defaultName, const std::wstring& name);
    // Saved path followed by the stored name.
    std::wstring GetStoredPath() const { return GetSavedPath() + m_name; }
    void Clear()
    {
        ClearSavedPath();
        m_name.clear();
    }
    bool IsEmpty() const { return IsSavedPathEmpty() && m_name.empty(); }
    // Same folder and stored names equal exactly (two empty names in one
    // folder are the same location).
    virtual bool IsSameLocation(const WebOutputFile& other) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebOutputFile"; }

private:
    std::wstring m_name;
};
