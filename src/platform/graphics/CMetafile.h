#pragma once
// A picture in one of the two metafile formats of the other desktop world:
// the classic one (with or without its placeable header) and the enhanced
// one. It is played onto a render context scaled into a rectangle: mappings,
// world transforms, saved states, pens, brushes, fonts and regions, shapes
// and paths, text (turned, aligned, spaced, underlined, or as glyph numbers),
// bitmaps, block transfers and alpha blends, region fills and clipping.
// Raster operations and line modes are played through the context's blend
// modes. Records it cannot play (masked and skewed transfers, palettes) are skipped.

#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblRect.h"

#include <string>
#include <string_view>

namespace OrvelGDI {

class CColourMapper;
class CRenderContext;
class MetafilePlayback;

class CMetafile {
public:
    static bool IsMetafile(std::string_view bytes);
    static bool IsEnhMetafile(std::string_view bytes);

    // False, and empty, for bytes of neither kind or a damaged header.
    bool Load(std::string bytes);
    bool IsEmpty() const { return m_data.empty(); }
    bool IsEnhanced() const { return m_enhanced; }
    // The picture's frame in document units, at its recorded place.
    const CRect& GetFrame() const { return m_frame; }
    // Its size in document units, from the origin.
    CRect GetBBox() const { return CRect(0, 0, m_frame.Width(), m_frame.Height()); }

    // Plays the picture into the rectangle (document units); false when empty.
    bool Play(CRenderContext& rc, const O2DDblRect& rect) const;
    // Adds each colour the picture's pens and brushes use as a pair onto itself.
    void FillMap(CColourMapper& mapper) const;

private:
    // Records beyond this many are not played: a damaged count cannot make playback endless.
    static constexpr size_t kMaxRecords = size_t(1) << 22;
    // The playback's frame and reference device for a picture played onto `target`.
    void Frame(MetafilePlayback& playback, const O2DDblRect& target) const;
    void Run(MetafilePlayback& playback) const;
    void RunEnhanced(MetafilePlayback& playback) const;
    void RunClassic(MetafilePlayback& playback) const;

    std::string m_data;
    bool m_enhanced = false;
    size_t m_recordsStart = 0;     // classic: first record after the headers
    O2DDblRect m_framePixels;      // the frame in the picture's device (or logical) units
    double m_patternPixel = 1;     // device units of one pixel of a brush's tile
    double m_pixelsPerMmX = 0, m_pixelsPerMmY = 0; // enhanced: the reference device's resolution
    CRect m_frame;
};

} // namespace OrvelGDI
