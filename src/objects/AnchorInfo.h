#pragma once
// The settings of the anchor on an object: its title and whether site
// navigation lists it.
#include <string>

class AnchorInfo {
public:
    AnchorInfo() = default;
    AnchorInfo(std::wstring title, bool includeInNav) : m_title(std::move(title)), m_includeInNav(includeInNav) {}

    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(std::wstring title) { m_title = std::move(title); }
    bool GetIncludeInNav() const { return m_includeInNav; }
    void SetIncludeInNav(bool on) { m_includeInNav = on; }
    bool operator==(const AnchorInfo&) const = default;

private:
    std::wstring m_title;
    bool m_includeInNav = false;
};
