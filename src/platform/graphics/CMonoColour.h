#pragma once
// A grey level, 0 (black) to 255 (white). Transparencies use grey levels as
// opacities: 255 is fully opaque.

#include "platform/graphics/CColour.h"

namespace OrvelGDI {

class CMonoColour : public CColour {
    VT_DECLARE_SERIAL(CMonoColour)
public:
    explicit CMonoColour(uint8_t level = 0, short tint = 0, std::wstring name = {});

    std::unique_ptr<CColour> Clone() const override { return std::make_unique<CMonoColour>(*this); }
    COLORREF GetUntintedRGB() const override { return MakeRGB(m_level, m_level, m_level); }
    uint8_t GetLevel() const { return m_level; }
    // The level after the tint.
    uint8_t GetTintedLevel() const { return static_cast<uint8_t>(RedOf(GetRGB())); }
    void SetLevel(uint8_t level) { m_level = level; }
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

protected:
    bool EqualValue(const CColour& other) const override;
    size_t ValueHash() const override { return m_level; }

private:
    uint8_t m_level;
};

} // namespace OrvelGDI
