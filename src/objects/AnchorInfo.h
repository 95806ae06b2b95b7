#pragma once
// The settings of the anchor on an object: its title and whether site
// navigation lists it. Its state is kept in the object's named properties;
// the class record lets stored references to it resolve by name.
#include "platform/classlib/CObject.h"

#include <string>

class AnchorInfo : public CObject {
    VT_DECLARE_SERIAL(AnchorInfo)

public:
    AnchorInfo() = default;
    AnchorInfo(std::wstring title, bool includeInNav) : m_title(std::move(title)), m_includeInNav(includeInNav) {}
    AnchorInfo(const AnchorInfo&) = default;
    AnchorInfo& operator=(const AnchorInfo&) = default;

    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(std::wstring title) { m_title = std::move(title); }
    bool GetIncludeInNav() const { return m_includeInNav; }
    void SetIncludeInNav(bool on) { m_includeInNav = on; }
    bool operator==(const AnchorInfo& other) const
    {
        return m_title == other.m_title && m_includeInNav == other.m_includeInNav;
    }

private:
    std::wstring m_title;
    bool m_includeInNav = false;
};
