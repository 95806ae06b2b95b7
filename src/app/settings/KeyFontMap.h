#pragma once
// The document's font map as a setting. The key always holds a map (an empty
// one after construction).

#include "platform/common/config/Key.h"
#include "platform/common/font/OCFontMap.h"

class KeyFontMap : public Key {
    VT_DECLARE_SERIAL(KeyFontMap)
public:
    // Version of the record this class writes.
    static constexpr int kSchema = 10;

    KeyFontMap();
    // The copy holds a clone of the map.
    KeyFontMap(const KeyFontMap& other);
    KeyFontMap& operator=(const KeyFontMap&) = delete;

    // Shared with the key.
    const Kernel::CPtr<OCFontMap>& GetFontMap() const { return m_map; }
    // A null map becomes an empty one.
    void SetFontMap(Kernel::CPtr<OCFontMap> map);

    // Own version (10), then the map as an object.
    void Serialize(CArchive& ar) override;
    // The map as the object "FontMap"; a read map keeps no embedded fonts.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "KeyFontMap"; }

private:
    Kernel::CPtr<OCFontMap> m_map;
};
