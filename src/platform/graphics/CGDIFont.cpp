#include "platform/graphics/CGDIFont.h"

#include "platform/graphics/CFontFaceCache.h"

namespace OrvelGDI {

cairo_font_face_t* CGDIFont::GetFace() const
{
    return CFontFaceCache::Shared().Face(m_family, m_bold, m_italic, false);
}

cairo_font_face_t* CGDIFont::ReferenceFace() const
{
    return CFontFaceCache::Shared().Face(m_family, m_bold, m_italic, true);
}

std::string CGDIFont::GetFilePath() const
{
    return CFontFaceCache::Shared().FilePath(m_family, m_bold, m_italic);
}

} // namespace OrvelGDI
