#pragma once
// The settings a layer shares with its sister layers on the other spreads:
// name, colour, visibility, whether it prints, shows on master pages, is
// primary or locked. Sisters hold one record, so the archive writes it once
// and later layers refer back to it.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <memory>
#include <string>

class LayerInfo : public CObject, public std::enable_shared_from_this<LayerInfo>, public IPropHandler {
    VT_DECLARE_SERIAL(LayerInfo)

public:
    // Schema 4 adds the primary flag.
    static constexpr int kSchema = 4;
    static constexpr uint32_t kDefaultColour = 0x00E12E00;
    static constexpr uint32_t kDefaultMasterColour = 0x00008000;

    LayerInfo() = default;
    // New settings of a layer that carries master pages: named "Master Layer 1",
    // in the master colour, not primary.
    static LayerInfo MakeMaster();
    explicit LayerInfo(std::wstring name) : m_name(std::move(name)) {}
    // A copy is a record of its own, not a share of the source.
    LayerInfo(const LayerInfo& other);
    LayerInfo& operator=(const LayerInfo& other);

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    uint32_t GetColour() const { return m_colour; }
    void SetColour(uint32_t rgb) { m_colour = rgb; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool on) { m_visible = on; }
    bool IsPrintable() const { return m_printable; }
    void SetPrintable(bool on) { m_printable = on; }
    bool IsVisibleOnMasters() const { return m_visibleOnMasters; }
    void SetVisibleOnMasters(bool on) { m_visibleOnMasters = on; }
    bool IsPrimary() const { return m_primary; }
    void SetPrimary(bool on) { m_primary = on; }
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool on) { m_locked = on; }
    bool operator==(const LayerInfo& other) const;

    // Records before schema 4 read as primary.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "LayerInfo"; }

private:
    std::wstring m_name;
    uint32_t m_colour = kDefaultColour;
    bool m_visible = true;
    bool m_printable = true;
    bool m_visibleOnMasters = true;
    bool m_primary = true;
    bool m_locked = false;
};
