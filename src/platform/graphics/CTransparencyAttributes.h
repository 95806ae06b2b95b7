#pragma once
// Picture-wide transparency: one colour of the picture, or one palette entry
// of a palette picture, drawn transparent.

#include "platform/classlib/CObject.h"
#include "platform/graphics/GDITypes.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <memory>

namespace OrvelGDI {

class CTransparencyAttributes : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CTransparencyAttributes)
public:
    CTransparencyAttributes() = default;
    CTransparencyAttributes(const CTransparencyAttributes&) = default;
    CTransparencyAttributes& operator=(const CTransparencyAttributes&) = default;

    std::unique_ptr<CTransparencyAttributes> Clone() const { return std::make_unique<CTransparencyAttributes>(*this); }

    // Pixels of exactly this colour (red low) become transparent.
    void SetTransparencyColour(COLORREF colour);
    COLORREF GetTransparencyColour() const { return m_colour; }
    bool IsTransparencyColourBased() const { return m_colourBased; }
    void SetTransparencyColourBased(bool on) { m_colourBased = on; }
    // Pixels of a palette picture holding this entry become transparent; an
    // index outside 0..255 switches this off.
    void SetTransparencyIndex(int index);
    int GetTransparencyIndex() const { return m_index; }
    bool IsTransparencyIndexBased() const { return m_index >= 0; }
    // True when anything is drawn transparent.
    bool IsTransparent() const { return m_colourBased || m_index >= 0; }

    bool operator==(const CTransparencyAttributes& other) const;
    bool operator!=(const CTransparencyAttributes& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "CTransparencyAttributes"; }

private:
    bool m_colourBased = false;
    COLORREF m_colour = 0;
    int m_index = -1;
};

} // namespace OrvelGDI
