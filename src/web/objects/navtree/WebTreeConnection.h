#pragma once
// A stored reference from a navigation bar to a node of the site tree: the
// node's identifier, and the node it resolved to last (not stored). Two
// connections are equal when their identifiers are.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"
#include "web/objects/navtree/INavSiteSource.h"

#include <cstdint>

class WebTreeConnection : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebTreeConnection)

public:
    WebTreeConnection() = default;
    WebTreeConnection(const WebTreeConnection& other) : IPropHandler(), CObject(other) { *this = other; }
    WebTreeConnection& operator=(const WebTreeConnection& other)
    {
        m_uid = other.m_uid;
        m_node = other.m_node;
        return *this;
    }
    bool operator==(const WebTreeConnection& other) const { return m_uid == other.m_uid; }

    // Takes the node's identifier and remembers the node; null clears both.
    void Set(const INavSiteSource& site, INavSiteSource::Node node);
    // The remembered node, else the node with the identifier (remembered
    // from then on), else null.
    INavSiteSource::Node ResolveExact(const INavSiteSource& site);
    uint64_t GetId() const { return m_uid; }
    bool IsEmpty() const { return m_uid == 0; }

    // Stored as "uid", sixteen hexadecimal digits; the archive form is empty.
    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "WebTreeConnection"; }

private:
    uint64_t m_uid = 0;
    INavSiteSource::Node m_node = nullptr;
};
