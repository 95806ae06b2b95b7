#include "platform/story/CFont.h"

#include <hb-ot.h>
#include <hb.h>

#include <cstdlib>

namespace Story {

CFont::CFont(std::wstring family, bool bold, bool italic, const std::string& path, int index)
    : m_family(std::move(family)), m_bold(bold), m_italic(italic), m_path(path)
{
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob)
        return;
    hb_face_t* face = hb_face_create(blob, unsigned(index));
    hb_blob_destroy(blob);
    const unsigned upem = hb_face_get_upem(face);
    if (hb_face_get_glyph_count(face) == 0 || upem == 0) {
        hb_face_destroy(face);
        return;
    }
    m_font = hb_font_create(face);
    hb_face_destroy(face);
    hb_font_set_scale(m_font, int(upem), int(upem));
    m_upem = upem;
    hb_font_extents_t extents{};
    hb_font_get_h_extents(m_font, &extents);
    m_ascent = extents.ascender;
    m_descent = std::abs(extents.descender);
    m_lineGap = extents.line_gap;
    if (m_ascent + m_descent <= 0) {
        m_ascent = int(upem * 8 / 10);
        m_descent = int(upem * 2 / 10);
    }
}

CFont::~CFont()
{
    if (m_font)
        hb_font_destroy(m_font);
}

bool CFont::Covers(char32_t c) const
{
    hb_codepoint_t glyph = 0;
    return m_font && hb_font_get_nominal_glyph(m_font, c, &glyph) && glyph != 0;
}

} // namespace Story
