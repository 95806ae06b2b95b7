// Text of the metafile playback: placed, turned, spaced, underlined.

#include "platform/graphics/MetafilePlayback.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/SymbolFontMap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OrvelGDI {

using P = O2DDblPoint;

void MetafilePlayback::SetTextColour(COLORREF colour)
{
    m_state.textColour = colour & 0xFFFFFF;
    Note(m_state.textColour);
}

void MetafilePlayback::ExtTextOut(O2DDblPoint reference, const std::wstring& characters,
                                  const std::vector<double>& dx, uint32_t options, const O2DDblRect& rect)
{
    // Symbol fonts' codes become the characters they show (glyph numbers stay).
    const char32_t* symbols = (options & kTextGlyphs) ? nullptr : SymbolFontMap::TableOf(m_state.font.face);
    const std::wstring text = symbols ? SymbolFontMap::Map(symbols, characters) : characters;
    const bool useCurrent = (m_state.textAlign & 1) != 0;
    if (useCurrent)
        reference = m_state.position;
    if (!m_rc)
        return;
    if ((options & kTextOpaque) && rect.Width() != 0 && rect.Height() != 0)
        FillArea(RegionOf({rect}, false), m_state.bkColour);
    if (text.empty())
        return;
    const Font& font = m_state.font;
    // Only the height's length counts; a whole cell is about 1.2 ems.
    double size = MapLength(font.height);
    if (font.height > 0)
        size /= 1.2;
    // Text far below a pixel cannot be seen, and far beyond the device cannot be laid out.
    const double pixels = size / m_rc->OneLogicalPixel();
    if (!(pixels >= 0.01 && pixels <= 1e5))
        return;
    // Every face name loads a face for the whole run: a picture gets a few of its own, then the default.
    std::wstring face = font.face.empty() ? L"sans-serif" : font.face;
    if (std::find(m_faces.begin(), m_faces.end(), face) == m_faces.end()) {
        if (m_faces.size() < kMaxFaces)
            m_faces.push_back(face);
        else
            face = L"sans-serif";
    }
    const CGDIFont gdiFont(face, size, font.bold, font.italic);
    // Where each character starts along the baseline (document units), and the whole advance.
    std::vector<double> starts;
    double advance = 0;
    if (!dx.empty()) {
        starts.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            starts.push_back(advance);
            advance += i < dx.size() ? LengthAlongX(dx[i]) : 0;
        }
    }
    // Glyph numbers of the font instead of characters: only their spacings can place them.
    const bool glyphIds = (options & kTextGlyphs) != 0;
    if (glyphIds && dx.empty())
        return;
    const CTextExtent extent = m_rc->MeasureString(gdiFont, glyphIds ? std::wstring_view() : std::wstring_view(text));
    if (dx.empty())
        advance = extent.width;

    // Placed as if upright at the reference; the escapement turns it about that point.
    const O2DDblPoint origin = Map(reference);
    O2DDblPoint at = origin;
    const uint32_t horizontal = m_state.textAlign & 6, vertical = m_state.textAlign & 24;
    if (horizontal == 6)
        at.x -= advance / 2;
    else if (horizontal == 2)
        at.x -= advance;
    if (vertical == 0)
        at.y += extent.ascent;
    else if (vertical == 8)
        at.y -= extent.descent;

    const bool clipped = (options & kTextClipped) && rect.Width() != 0 && rect.Height() != 0;
    std::vector<P> clipPoints;
    std::vector<size_t> clipCounts;
    if (clipped) {
        RegionOf({rect}, false).Flatten(clipPoints, clipCounts);
        m_rc->PushClipArea(clipPoints.data(), clipCounts.data(), clipCounts.size());
    }
    const double angle = font.escapement / 10 * std::numbers::pi / 180;
    const bool turned = std::isfinite(angle) && std::fmod(font.escapement, 3600) != 0;
    if (turned) {
        // Anticlockwise on a screen whose y runs down.
        const double c = std::cos(angle), s = std::sin(angle);
        m_rc->PushWorldTransform(O2DLtBase(c, s, origin.x - c * origin.x - s * origin.y, -s, c,
                                           origin.y + s * origin.x - c * origin.y));
    }
    if (m_state.bkMode == 2) { // an opaque background fills the characters' cells first
        m_rc->PushPen(CGDIPen::GetNull());
        m_rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(m_state.bkColour))));
        m_rc->Rectangle(std::min(at.x, at.x + advance), at.y - extent.ascent, std::max(at.x, at.x + advance),
                        at.y + extent.descent);
        m_rc->PopBrush();
        m_rc->PopPen();
    }
    m_rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(m_state.textColour))));
    if (glyphIds) {
        const std::vector<uint32_t> glyphs(text.begin(), text.end());
        std::vector<double> advances(glyphs.size());
        for (size_t i = 0; i < glyphs.size(); ++i)
            advances[i] = (i + 1 < starts.size() ? starts[i + 1] : advance) - starts[i];
        m_rc->TextOutW(gdiFont, at, glyphs.data(), advances.data(), glyphs.size());
    } else if (dx.empty()) {
        m_rc->DrawString(gdiFont, at, text);
    } else {
        for (size_t i = 0; i < text.size(); ++i)
            m_rc->DrawString(gdiFont, {at.x + starts[i], at.y}, std::wstring_view(text).substr(i, 1));
    }
    // Underline and strike-out lines run along the whole advance, a twentieth of the size thick.
    for (const auto& [on, offset] : {std::pair{font.underline, size * 0.1}, std::pair{font.strikeOut, -size * 0.3}}) {
        if (!on)
            continue;
        const double y = at.y + offset, half = size / 40;
        m_rc->PushPen(CGDIPen::GetNull());
        m_rc->Rectangle(at.x, y - half, at.x + advance, y + half);
        m_rc->PopPen();
    }
    m_rc->PopBrush();
    if (turned)
        m_rc->PopWorldTransform();
    if (clipped)
        m_rc->PopClipArea();
    if (useCurrent) {
        // The position moves on along the baseline by the advance, in logical units.
        const double unit = LengthAlongX(1);
        if (unit > 0)
            m_state.position.x += advance / unit * std::cos(angle) * (MapUnbounded({1, 0}).x >= MapUnbounded({0, 0}).x ? 1 : -1);
    }
}

double MetafilePlayback::LengthAlongX(double logical) const
{
    const P o = MapUnbounded({0, 0}), x = MapUnbounded({logical, 0});
    return std::hypot(x.x - o.x, x.y - o.y);
}

} // namespace OrvelGDI
