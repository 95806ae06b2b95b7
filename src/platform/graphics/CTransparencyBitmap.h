#pragma once
// A picture used as an opacity map: its grey levels are opacities, black
// transparent, or white transparent when so set.

#include "platform/graphics/CFillBitmap.h"

namespace OrvelGDI {

class CTransparencyBitmap : public CFillBitmap {
    VT_DECLARE_SERIAL(CTransparencyBitmap)
public:
    CTransparencyBitmap() = default;
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CTransparencyBitmap>(*this); }
    bool IsTransparency() const override { return true; }
    bool IsWhiteTransparent() const { return m_whiteTransparent; }
    void SetWhiteTransparent(bool on) { m_whiteTransparent = on; }

    cairo_pattern_t* CreatePattern(const CPaintOptions& options) const override;
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

protected:
    bool EqualValue(const CFill& other) const override;

private:
    bool m_whiteTransparent = false;
};

} // namespace OrvelGDI
