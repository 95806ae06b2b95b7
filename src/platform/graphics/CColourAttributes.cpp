#include "platform/graphics/CColourAttributes.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CColourAttributes, CObject, VERSIONABLE_SCHEMA | 1)

void CColourAttributes::Set(int brightness, int contrast)
{
    m_brightness = std::clamp(brightness, -255, 255);
    m_contrast = std::clamp(contrast, -255, 255);
}

void CColourAttributes::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(m_brightness) << static_cast<int32_t>(m_contrast);
        return;
    }
    int32_t brightness = 0, contrast = 0;
    ar >> brightness >> contrast;
    Set(brightness, contrast);
}

} // namespace OrvelGDI
