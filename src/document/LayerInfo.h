#pragma once
// The settings a layer shares with its sister layers on the other spreads:
// name, colour, whether it shows on master pages, primary and locked.
#include <cstdint>
#include <string>

class LayerInfo {
public:
    LayerInfo() = default;
    explicit LayerInfo(std::wstring name) : m_name(std::move(name)) {}

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    uint32_t GetColour() const { return m_colour; }
    void SetColour(uint32_t rgb) { m_colour = rgb; }
    bool IsVisibleOnMasters() const { return m_visibleOnMasters; }
    void SetVisibleOnMasters(bool on) { m_visibleOnMasters = on; }
    bool IsPrimary() const { return m_primary; }
    void SetPrimary(bool on) { m_primary = on; }
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool on) { m_locked = on; }
    bool operator==(const LayerInfo&) const = default;

private:
    std::wstring m_name;
    uint32_t m_colour = 0x0000FF;
    bool m_visibleOnMasters = true;
    bool m_primary = false;
    bool m_locked = false;
};
