#pragma once
// Drawing on a cairo device: shapes are filled with the current brush and
// stroked with the current pen, under the pushed state of the stack.

#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CRenderContextStack.h"
#include "platform/graphics/CRenderer.h"
#include "platform/graphics/CTextExtent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class O2DPolyCurve;
class O2DPolyPolygon;

namespace OrvelGDI {

class CGDIFont;
class CLtBitmap;
class CMetafile;
class VADBitmapResource;

// Context flags callers test and set (bits of one word).
enum RenderContextFlag : uint32_t {
    kRCDirectOutput = 0x1,     // the device takes PostScript passed straight through
    kRCSmoothText = 0x40,      // text drawn antialiased
    kRCHighQuality = 0x1000,
};

enum class FillMode { Alternate, Winding };

class CRenderContext : public CRenderContextStack {
public:
    ~CRenderContext() override;

    // 0 draws for the screen; other modes are print, export and bitmap
    // renderings. A pushed draw-mode record answers instead of the set mode.
    int GetDrawMode() const;
    void SetDrawMode(int mode) { m_drawMode = mode; }
    bool GetRCFlag(uint32_t flag) const { return (m_flags & flag) == flag; }
    void SetRCFlag(uint32_t flag, bool on = true) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }
    // A drawing in progress gives up when this is set.
    void AbortDraw() { m_aborted = true; }
    bool IsAborted() const { return m_aborted; }
    // How pictures inside pictures draw: a number the picture drawing code
    // sets for its nested drawings and puts back after. Answers the mode before.
    int SetPictureMode(int mode)
    {
        const int before = m_pictureMode;
        m_pictureMode = mode;
        return before;
    }
    int GetPictureMode() const { return m_pictureMode; }
    // The quality text and pictures are asked to draw at: screen quality
    // (where pictures may show cached previews) or full quality (PDF pages).
    static constexpr int kScreenQuality = 2;
    static constexpr int kFullQuality = 3;
    int GetTextQuality() const { return m_textQuality; }
    void SetTextQuality(int quality) { m_textQuality = quality; }
    // Whether shapes fill their open sub-curves (as if closed) or only stroke
    // them. Answers the setting before, so a caller can put it back.
    bool SetFillUnclosedCurves(bool on)
    {
        const bool before = m_fillUnclosed;
        m_fillUnclosed = on;
        return before;
    }
    bool IsFillUnclosedCurves() const { return m_fillUnclosed; }
    // False for a context that records shapes instead of drawing them on a device.
    bool IsDeviceDCAttached() const { return !RecordsPaths(); }
    // Answers the rule that was set before, so a caller can put it back.
    FillMode SetPolyFillMode(FillMode mode)
    {
        const FillMode before = m_fillMode;
        m_fillMode = mode;
        return before;
    }
    // Picture drawing choices of the device: a tiny preview instead of the
    // full picture, sub-sampled levels, and levels loaded on a worker thread.
    bool ShouldUseMicroPreview() const { return m_microPreview; }
    void SetUseMicroPreview(bool on) { m_microPreview = on; }
    bool AllowSubsampled() const { return m_allowSubsampled; }
    void SetAllowSubsampled(bool on) { m_allowSubsampled = on; }
    bool AllowThreadedLoad() const { return m_allowThreadedLoad; }
    void SetAllowThreadedLoad(bool on) { m_allowThreadedLoad = on; }
    // How DrawBitmap resamples a scaled picture: smoothed (bilinear, box
    // filtered when shrunk) or the nearest picture pixel, hard-edged. On by
    // default. The setters answer the setting before, so a caller can put it back.
    bool SetBitmapSmoothing(bool on) { return std::exchange(m_bitmapSmoothing, on); }
    bool GetBitmapSmoothing() const { return m_bitmapSmoothing; }
    // Lets a pixel device copy a picture instead of resampling it when the
    // picture's box, rounded to whole device pixels, is exactly the picture's
    // size (no rotation or mesh): each picture pixel lands on one device pixel,
    // at most half a pixel from where it would be resampled. Off by default.
    bool SetAllowFastBitmapBlend(bool on) { return std::exchange(m_fastBitmapBlend, on); }
    bool AllowFastBitmapBlend() const { return m_fastBitmapBlend; }
    // Asks that what is filled under a mesh follow the mesh. Pictures drawn
    // here always do, and fills do not yet, so drawing does not depend on it;
    // it is kept for callers that set it and put it back. Off by default.
    bool SetForceWarpFill(bool on) { return std::exchange(m_forceWarpFill, on); }
    bool IsForceWarpFill() const { return m_forceWarpFill; }
    // Pixel devices draw at a resolution: the pixels one inch of the
    // document takes under the current transform. Vector devices have none.
    bool HasRasterDpi() const { return cairo_surface_get_type(m_surface) == CAIRO_SURFACE_TYPE_IMAGE; }
    double GetRasterDpi() const { return 72000 / OneLogicalPixel(); }
    // No device here works in inks.
    bool IsCMYK() const { return false; }
    // Document units (under the pushed world transforms) to device pixels.
    O2DLtGeneral GetRasterTransform() const;
    // False when no part of the rectangle (document units) can show: outside
    // the device or the current clip.
    bool RectVisible(const O2DDblRect& rect) const;
    // The current clip on the device in whole pixels (points for a PDF
    // page), the device's own bounds included; CClipNone's rectangle when
    // nothing limits the drawing.
    CRect GetFrameClipRect() const;
    // The device size in pixels (points for a PDF page).
    int GetWidth() const { return DeviceWidth(); }
    int GetHeight() const { return DeviceHeight(); }

    // Shapes in document units, filled by the brush and stroked by the pen.
    void Rectangle(double left, double top, double right, double bottom);
    void Ellipse(double left, double top, double right, double bottom);
    // The contours as polylines in the current surface pen (device pixels,
    // on pixel centres so that thin lines stay sharp), filled first with the
    // surface brush when it has a colour. Nothing without a surface pen or brush.
    void SurfacePolyPolyline(const O2DPolyPolygon& polygons);

    // Closed polygons; counts[i] points each.
    void PolyPolygon(const O2DDblPoint* points, const size_t* counts, size_t polygons);
    // Open lines, stroked only.
    void PolyPolyline(const O2DDblPoint* points, const size_t* counts, size_t lines);
    // Bezier curves as a start point followed by three points per segment
    // (two controls, then the end); each curve is closed when closed[i].
    // Filled by the brush (open curves closed for the fill only, when the
    // context fills them) and stroked by the pen.
    void PolyCurve(const O2DDblPoint* points, const size_t* counts, const bool* closed, size_t curves);
    // The curves of a poly-curve: filled by the brush (open sub-curves closed
    // for the fill only, when the context fills them) and stroked by the pen.
    void PolyCurve(const O2DPolyCurve& curves);

    // A run of glyphs already shaped: glyph ids and the pen position of each
    // glyph, in document units on the baseline. Drawn with the brush's fill.
    void DrawGlyphs(const CGDIFont& font, const uint32_t* glyphs, const O2DDblPoint* positions, size_t count);
    // The same glyphs as outlines: filled by the brush and stroked by the pen
    // (outlined text).
    void DrawGlyphOutlines(const CGDIFont& font, const uint32_t* glyphs, const O2DDblPoint* positions, size_t count);
    // A run laid out by advances from an origin (glyph ids and advance widths in document units).
    void TextOutW(const CGDIFont& font, const O2DDblPoint& origin, const uint32_t* glyphs, const double* advances,
                  size_t count);

    // Whether a font of this size (document units) reaches the device at a
    // size text can be drawn at (0.01 to 65,000 pixels on both axes); text
    // at other sizes is neither measured nor drawn.
    bool IsDrawableFontSize(double size) const;

    // A short line of text (no shaping beyond the font's own character map:
    // numbers, labels) measured and drawn with the font at its size in document units.
    CTextExtent MeasureString(const CGDIFont& font, std::wstring_view text);
    // Draws the text with its baseline starting at the origin, painted by the brush.
    void DrawString(const CGDIFont& font, const O2DDblPoint& origin, std::wstring_view text);
    // Draws the text as one line centred in the rectangle both ways (the line
    // cell, ascent plus descent, centred vertically); it may overflow the rectangle.
    void DrawStringCentred(const CGDIFont& font, const O2DDblRect& rect, std::wstring_view text);

    // A 32-bit premultiplied picture (cairo ARGB32 rows) drawn into a
    // rectangle. Both forms resample as the smoothing switch says.
    void DrawBitmap(const uint8_t* pixels, int width, int height, int stride, double left, double top, double right,
                    double bottom);

    // A picture of any depth drawn into a rectangle (document units). A pushed
    // recolour paints the picture's shape in that colour; a pushed mapper
    // replaces the pixels whose colour it maps.
    void DrawBitmap(const CLtBitmap& bitmap, double left, double top, double right, double bottom);

    // The same through a mask in device pixels, its top left corner at
    // (maskX, maskY): each pixel of the picture shows as much as the mask's
    // opacity there, and nothing outside the mask. Vector recording and
    // warped drawing take the picture unmasked.
    void DrawBitmap(const CLtBitmap& bitmap, double left, double top, double right, double bottom,
                    const CLtBitmap& mask, int maskX, int maskY);

    // A metafile picture played into a rectangle (document units); false when it is empty.
    bool DrawMetafile(const CMetafile& metafile, double left, double top, double right, double bottom);

    // Border art around the rectangle (document units) as CTiledBorder lays
    // it out: ratios are the corner tiles' shares of the picture (left, right,
    // top, bottom), flags the border flags. False, nothing drawn, when the art
    // is not cut into nine tiles or its picture is missing.
    bool DrawTiledBorder(VADBitmapResource& art, const O2DDblRect& rect, const float ratios[4], double weight,
                         uint32_t flags);

    // The same straight into a 32-bit bitmap through a transform (document
    // units to its pixels); false when the bitmap cannot be drawn into or the art is not cut.
    static bool DrawTiledBorderToBitmap(VADBitmapResource& art, const O2DDblRect& rect, const float ratios[4],
                                        double weight, uint32_t flags, const O2DLtBase& transform, CLtBitmap& target);

    // Makes what was drawn reach the device.
    void Flush();
    // Lets the renderer draw into this context as it is set up.
    void Render(CRenderer& renderer) { renderer.Render(this); }

protected:
    CRenderContext(cairo_surface_t* surface, int width, int height);
    cairo_surface_t* Surface() const { return m_surface; }
    // A recording context answers true: every shape, glyph run and picture
    // then reaches RecordPath as a path instead of being painted.
    virtual bool RecordsPaths() const { return false; }
    // The current path (device space) as drawn with the given brush and pen (either may be null).
    virtual void RecordPath(const CGDIBrush* /*brush*/, const CGDIPen* /*pen*/) {}
    // A recording context may record a picture in its own way; false leaves
    // it to the default (the rectangle it covers).
    virtual bool RecordBitmap(const CLtBitmap& /*bitmap*/, double /*left*/, double /*top*/, double /*right*/,
                              double /*bottom*/)
    {
        return false;
    }

private:
    // The current clip's box in device pixels, within the device's bounds when it has them.
    O2DDblRect DeviceClipExtents() const;
    // Makes the font current on the device; false when no face is installed
    // or the size is out of the range text can be drawn at on this device.
    bool SelectFont(const CGDIFont& font);
    // Fills and strokes the current path with the current brush and pen.
    void DrawCurrentPath(bool fill);
    // The same for curves that may be open: unless the context fills open
    // sub-curves, only the closed ones are filled.
    void DrawCurvePath();
    // The pen's line-end shapes on the open sub-paths, and for inside ends the
    // shortened path the stroke follows (null when the stroke takes the path as it is).
    struct LineEnds {
        std::vector<std::vector<O2DDblPoint>> shapes;
        cairo_path_t* strokePath = nullptr;
    };
    void PrepareLineEnds(const CLineStyle& style, LineEnds& ends);
    // Strokes the current path (or the shortened one) and fills the line-end shapes with the pen's paint.
    void StrokeWithEnds(const CGDIPen& pen, const LineEnds& ends);
    // Strokes the current path, inside or outside closed outlines when the style is aligned so.
    void StrokeAligned(const CGDIPen& pen);
    // Strokes the two edge lines of a double-line style.
    void StrokeDoubleLine(const CGDIPen& pen);
    void Paint(const CGDIBrush& brush, bool stroke);
    // Draws an image surface into a rectangle and releases it.
    void DrawImage(cairo_surface_t* image, double left, double top, double right, double bottom);
    // Where a picture of that size is copied when fast blending allows: its
    // box's corners on whole device pixels; false when the box is not the
    // picture's size there, or the device has no pixels.
    bool WholePixelPlace(int width, int height, double left, double top, double right, double bottom, int& x,
                         int& y) const;
    // The same through the current mesh.
    void DrawWarpedImage(cairo_surface_t* image, double left, double top, double right, double bottom);
    // A copy of the image with the current recolour or mapper applied, or the image itself when none applies.
    cairo_surface_t* MapImage(cairo_surface_t* image) const;
    cairo_surface_t* m_surface;
    int m_drawMode = 0;
    uint32_t m_flags = 0;
    bool m_aborted = false;
    FillMode m_fillMode = FillMode::Alternate;
    bool m_microPreview = false;
    bool m_allowSubsampled = true;
    bool m_allowThreadedLoad = false;
    bool m_bitmapSmoothing = true;
    bool m_fastBitmapBlend = false;
    bool m_forceWarpFill = false;
    // The mask of the picture being drawn (an A8 surface in device pixels), or null.
    cairo_surface_t* m_imageMask = nullptr;
    int m_imageMaskX = 0, m_imageMaskY = 0;
    int m_pictureMode = 0;
    int m_textQuality = kScreenQuality;
    bool m_fillUnclosed = true;
};

} // namespace OrvelGDI
