#pragma once
// Brightness and contrast of a picture as older records kept them (each
// -255..255, 0 for no change). Read from archives only to be converted into
// picture adjustments.

#include "platform/classlib/CObject.h"

namespace OrvelGDI {

class CColourAttributes : public CObject {
    VT_DECLARE_SERIAL(CColourAttributes)
public:
    CColourAttributes() = default;
    CColourAttributes(int brightness, int contrast) { Set(brightness, contrast); }

    int GetBrightness() const { return m_brightness; }
    int GetContrast() const { return m_contrast; }
    // Values are clamped to -255..255.
    void Set(int brightness, int contrast);
    bool operator==(const CColourAttributes& o) const
    {
        return m_brightness == o.m_brightness && m_contrast == o.m_contrast;
    }

    // Record: schema, brightness, contrast (32-bit each).
    void Serialize(CArchive& ar) override;

private:
    int m_brightness = 0;
    int m_contrast = 0;
};

} // namespace OrvelGDI
