#pragma once
// The drawing state shared by the metafile players (internal to CMetafile):
// the selected pen and brush, the mapping from the picture's logical units to
// the target rectangle, the current position, a path under construction, the
// clip and the saved states. Shapes go to the render context in document units.

#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CLineStyleKinds.h"
#include "platform/graphics/CMetaRegion.h"
#include "platform/graphics/GDITypes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvelGDI {

class CColourMapper;
class CGDIBrush;
class CGDIPen;
class CLtBitmap;
class CRenderContext;

class MetafilePlayback {
public:
    struct Pen {
        enum Style : uint8_t { kSolid, kDash, kDot, kDashDot, kDashDotDot, kNull, kInsideFrame, kUser, kAlternate };
        bool none = false;
        COLORREF colour = 0;
        double width = 0; // logical units; 0 is one device pixel
        uint8_t style = kSolid;
        // Geometric pens measure their dashes in widths and their own entries
        // in logical units; cosmetic ones both in pixels of the reference device.
        bool geometric = false;
        LineCap cap = LineCap::Round;
        LineJoin join = LineJoin::Round;
        std::vector<double> entries; // the pen's own dash and gap lengths (kUser)
        uint8_t alpha = 255;         // the later records' translucent pens
    };
    struct Brush {
        bool none = false;
        COLORREF colour = 0xFFFFFF;
        int hatch = -1; // 0..5: lines in the colour over the background (when opaque)
        // A tile in reference pixels, rows from the top; shared, so brushes copy cheaply.
        std::shared_ptr<const CLtBitmap> pattern;
        bool mono = false; // the tile's black takes the text colour, its white the background colour
        uint8_t alpha = 255; // the later records' translucent solid brushes
    };
    struct Font {
        double height = 0; // logical units; negative: the em, positive: the whole cell
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        double escapement = 0; // the baseline's angle, anticlockwise, in tenths of a degree
        uint8_t charset = 1;   // the character set 8-bit text in the font is in (MetafileText)
        std::wstring face;
    };
    // One slot of the picture's object table.
    struct Object {
        enum Kind { kEmpty, kPen, kBrush, kFont, kRegion, kPalette, kOther } kind = kEmpty;
        Pen pen;
        Brush brush;
        Font font;
        std::vector<O2DDblRect> region; // logical units
        std::shared_ptr<const std::vector<COLORREF>> palette;
    };

    // Draws into rc (null: only the colours are gathered into `colours`).
    MetafilePlayback(CRenderContext* rc, CColourMapper* colours) : m_rc(rc), m_colours(colours) {}
    // Takes back the clip it gave the context.
    ~MetafilePlayback();
    MetafilePlayback(const MetafilePlayback&) = delete;
    MetafilePlayback& operator=(const MetafilePlayback&) = delete;

    // What the picture's device units are.
    struct Reference {
        // Classic pictures: the device is the frame itself (the window first
        // covers it, and windows always stretch onto the viewport).
        bool classic = false;
        double patternPixel = 1;                 // device units of one pixel of a brush's tile
        double pixelsPerMmX = 0, pixelsPerMmY = 0; // for the fixed mapping modes; 0: not drawn to scale
    };
    // The picture's reference frame: logical-device pixels per document unit
    // and where the frame's origin lies, so that it lands on `target`.
    void SetFrame(const O2DDblRect& framePixels, const O2DDblRect& target, const Reference& reference);

    // Mapping state; each change holds for the records that follow. Extents
    // of zero, scales by zero and results beyond 32-bit extents are refused.
    void SetWindowOrg(double x, double y) { m_state.windowOrg = {x, y}; }
    void SetWindowExt(double x, double y);
    void SetViewportOrg(double x, double y) { m_state.viewportOrg = {x, y}; }
    void SetViewportExt(double x, double y);
    void OffsetWindowOrg(double dx, double dy) { SetWindowOrg(m_state.windowOrg.x + dx, m_state.windowOrg.y + dy); }
    void OffsetViewportOrg(double dx, double dy)
    {
        SetViewportOrg(m_state.viewportOrg.x + dx, m_state.viewportOrg.y + dy);
    }
    // Each extent times its numerator over its denominator, truncated as the device keeps whole units.
    void ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom);
    void ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom);
    void SetMapMode(int mode) { m_state.mapMode = mode; }
    // The world transform (x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy); mode 1 resets, 2
    // multiplies before, 3 after, 4 sets. One that is not finite, or would grow past any picture, is refused.
    void SetWorldTransform(const double m[6]);
    void ModifyWorldTransform(const double m[6], int mode);

    // The line and fill mode (1..16, 13 draws as it is) and the background mode (1 transparent, 2 opaque).
    void SetMixMode(int mode) { m_state.mixMode = mode; }
    void SetBackgroundMode(int mode) { m_state.bkMode = mode; }
    // Where brush tiles start, in device units.
    void SetBrushOrigin(O2DDblPoint p) { m_state.brushOrigin = p; }
    void SetFillWinding(bool winding) { m_state.winding = winding; }
    void SaveState();
    size_t SavedStateCount() const { return m_saved.size(); }
    // Negative: relative to the latest save (-1 the latest); positive: the n-th save.
    void RestoreState(int which);

    // Objects.
    void StoreObject(size_t slot, const Object& object);
    // Stock objects come in from the players as ready objects.
    void SelectObject(const Object& object);
    void SelectSlot(size_t slot);
    void DeleteSlot(size_t slot);
    // The palette in a slot becomes the one pictures of palette indices take
    // their colours from; any other slot selects the standard palette.
    void SelectPalette(size_t slot);
    // Entries from `start` on of the palette in a slot (kSelectedPalette: the
    // selected one) take these colours; entries past its end are left out.
    static constexpr size_t kSelectedPalette = SIZE_MAX;
    void SetPaletteEntries(size_t slot, size_t start, const std::vector<COLORREF>& colours);
    // The selected palette (the standard twenty colours unless one is selected).
    const std::vector<COLORREF>& Palette() const;
    // The lowest empty slot (classic metafiles number their objects so).
    size_t FirstFreeSlot() const;
    // The object in a slot, or null for an empty or unknown one.
    const Object* SlotObject(size_t slot) const;

    // Regions, given as rectangles in logical units; fills, paints and frames go through the line and fill mode.
    void FillRegion(const std::vector<O2DDblRect>& rects, const Brush& brush);
    void PaintRegion(const std::vector<O2DDblRect>& rects) { FillRegion(rects, m_state.brush); }
    // The inner edge of the region, `width` by `height` logical units thick.
    void FrameRegion(const std::vector<O2DDblRect>& rects, const Brush& brush, double width, double height);
    // Inverts the colours below the region, whatever the mode.
    void InvertRegion(const std::vector<O2DDblRect>& rects);

    // The clip. Rectangles in logical units; device-unit regions are the
    // enhanced files' own (after the window and world mappings).
    void IntersectClipRect(O2DDblPoint a, O2DDblPoint b);
    // Exclusions wait until ApplyPendingClip, which the players call before
    // every record that is not one.
    void ExcludeClipRect(O2DDblPoint a, O2DDblPoint b);
    void ApplyPendingClip();
    void SelectClipLogical(const std::vector<O2DDblRect>& rects, int mode);
    void SelectClipDevice(const std::vector<O2DDblRect>& rects, int mode);
    // No clip at all (a selected null region).
    void ResetClip();
    void OffsetClipLogical(double dx, double dy);
    // The path under construction combined into the clip, then dropped.
    void SelectClipPath(int mode);

    // Drawing, in logical units.
    void MoveTo(O2DDblPoint p);
    void LineTo(O2DDblPoint p);
    void Polyline(const std::vector<O2DDblPoint>& points);
    void PolylineTo(const std::vector<O2DDblPoint>& points);
    void Polygon(const std::vector<std::vector<O2DDblPoint>>& polygons);
    void PolyPolyline(const std::vector<std::vector<O2DDblPoint>>& lines);
    // Cubic pieces: the start, then three points per piece.
    void PolyBezier(const std::vector<O2DDblPoint>& points);
    void PolyBezierTo(const std::vector<O2DDblPoint>& points);
    void Rectangle(O2DDblPoint a, O2DDblPoint b);
    void Ellipse(O2DDblPoint a, O2DDblPoint b);
    // A rectangle with corners rounded by an ellipse of the corner's size.
    void RoundRect(O2DDblPoint a, O2DDblPoint b, O2DDblPoint corner);
    enum ArcKind { kArc, kChord, kPie };
    // Part of the ellipse in the box from a to b, running anticlockwise on
    // screen from where the ray to `start` meets it to the ray to `end`: a
    // line, closed by a chord, or a pie slice through the centre.
    void Arc(O2DDblPoint a, O2DDblPoint b, O2DDblPoint start, O2DDblPoint end, ArcKind kind);

    // Text in the selected font and text colour, placed by the text alignment
    // (bit 1 the current position, which the text then moves on; horizontal
    // bits 0 left, 2 right, 6 centre; vertical 0 top, 8 bottom, 24 baseline)
    // along a baseline turned by the font's escapement. `dx` (logical units,
    // one per character, or empty) spaces the characters. Options: 2 fills
    // the rectangle with the background colour first, 4 clips the text to it.
    void SetTextColour(COLORREF colour);
    void SetTextAlign(uint32_t align) { m_state.textAlign = align; }
    void SetBackgroundColour(COLORREF colour) { m_state.bkColour = colour & 0xFFFFFF; }
    COLORREF TextColour() const { return m_state.textColour; }
    const Font& SelectedFont() const { return m_state.font; }
    COLORREF BackgroundColour() const { return m_state.bkColour; }
    void TextOut(O2DDblPoint reference, const std::wstring& text) { ExtTextOut(reference, text, {}, 0, {}); }
    // Option 16: the characters are glyph numbers of the font, placed by `dx` (not drawn without).
    enum TextOptions : uint32_t { kTextOpaque = 2, kTextClipped = 4, kTextGlyphs = 16 };
    void ExtTextOut(O2DDblPoint reference, const std::wstring& text, const std::vector<double>& dx, uint32_t options,
                    const O2DDblRect& rect);

    // A block transfer onto the rectangle at `origin`, `size` across (logical
    // units): `source` (pixels, rows from the top) of the bitmap, when there
    // is one, combined by the raster operation with the brush and what lies
    // below. False when the operation needs a source that is missing.
    bool BlockTransfer(const CLtBitmap* bitmap, O2DDblPoint origin, O2DDblPoint size, const O2DDblRect& source,
                       uint32_t rasterOp);
    // A transfer through a black-and-white mask (rows from the top) whose
    // pixel at `maskCorner` lies on `origin`, one pixel a logical unit: white
    // takes the foreground operation, black and beyond the mask the
    // background one. False when the mask is too large to follow.
    bool MaskedTransfer(const CLtBitmap* bitmap, O2DDblPoint origin, O2DDblPoint size, const O2DDblRect& source,
                        const CLtBitmap& mask, O2DDblPoint maskCorner, uint32_t foreground, uint32_t background);
    // The source part copied onto the parallelogram whose corners corners[0],
    // [1] and [2] take its top left, top right and bottom left; only where
    // the mask (corner `maskCorner` on the source's) is white, when there is one.
    bool SkewedTransfer(const CLtBitmap& bitmap, const O2DDblPoint corners[3], const O2DDblRect& source,
                        const CLtBitmap* mask, O2DDblPoint maskCorner);
    // A copy of the source part made translucent by the constant opacity
    // (255 opaque) and, with `sourceAlpha`, by the picture's own premultiplied opacity.
    bool AlphaBlend(const CLtBitmap& bitmap, O2DDblPoint origin, O2DDblPoint size, const O2DDblRect& source,
                    uint8_t constantAlpha, bool sourceAlpha);

    // Paths.
    void BeginPath();
    void EndPath() { m_inPath = false; }
    void CloseFigure();
    void FillPath() { DrawPath(true, false); }
    void StrokePath() { DrawPath(false, true); }
    void StrokeAndFillPath() { DrawPath(true, true); }

private:
    struct State {
        Pen pen;
        Brush brush;
        bool winding = false;
        int mapMode = 1;
        O2DDblPoint windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
        double world[6] = {1, 0, 0, 1, 0, 0};
        O2DDblPoint position;
        Font font;
        COLORREF textColour = 0;
        COLORREF bkColour = 0xFFFFFF;
        uint32_t textAlign = 0;
        int mixMode = 13;
        std::shared_ptr<const std::vector<COLORREF>> palette; // null: the standard one
        int bkMode = 2;
        O2DDblPoint brushOrigin;
        // Document units; null: the whole device. Shared, so saved states cost no copies.
        std::shared_ptr<const CMetaRegion> clip;
    };
    // Logical units to document units of the target, kept within the limits.
    O2DDblPoint Map(O2DDblPoint p) const;
    // The same without the limits, for lengths and directions.
    O2DDblPoint MapUnbounded(O2DDblPoint p) const;
    O2DDblPoint Bound(O2DDblPoint p) const;
    // Device units to document units without the limits.
    O2DDblPoint MapDeviceUnbounded(O2DDblPoint p) const;
    // The scales from window to viewport under the current mapping mode.
    O2DDblPoint WindowScale() const;
    // The picture's device units (after the window and world mappings) to document units.
    O2DDblPoint MapDevice(O2DDblPoint p) const;
    // Rectangles as an area in document units through one of the mappings.
    CMetaRegion RegionOf(const std::vector<O2DDblRect>& rects, bool device) const;
    // Combines an area into the clip and hands the result to the context.
    void CombineClip(const CMetaRegion& area, int mode);
    // Replaces the clip the context holds for the picture by the current one.
    void SyncClip();
    // The limits as a clip area.
    CMetaRegion WholeDevice() const;
    // The source part of the picture onto the rectangle from a to b (logical units), inverted or not.
    bool DrawPart(const CLtBitmap& bitmap, O2DDblPoint a, O2DDblPoint b, const O2DDblRect& source, bool invert,
                  bool sourceAlpha);
    // Fills an area (document units) with a colour or a brush, no pen.
    void FillArea(const CMetaRegion& area, COLORREF colour);
    void FillArea(const CMetaRegion& area, const CGDIBrush& brush);
    // An area painted by a brush through a raster operation's index; `source`
    // draws the source (inverted or not) where the operation takes it.
    void PaintArea(const CMetaRegion& area, const Brush& brush, uint8_t index,
                   const std::function<void(bool invert)>* source = nullptr);
    // The brush as the device's brush, its colours inverted or not (a solid one or a placed tile).
    CGDIBrush DeviceBrush(const Brush& brush, bool invert) const;
    // The tile of a hatched or pattern brush in its colours, as 32-bit pixels.
    std::shared_ptr<const CLtBitmap> BrushTile(const Brush& brush, bool invert) const;
    // Dash and gap lengths of the selected pen in document units; empty for a continuous line.
    std::vector<double> DashLengths(double width) const;
    // A pen of the selected pen's shape in a colour; with `gaps`, one that
    // strokes only the gaps between its dashes (for an opaque background).
    CGDIPen StrokePen(COLORREF colour, double width, const std::vector<double>& dashes, bool gaps) const;
    // The index of the line and fill mode, the program to draw shapes with.
    uint8_t MixIndex() const;
    // The document length of a logical step along x.
    double LengthAlongX(double logical) const;
    double MapLength(double logical) const;
    void Note(COLORREF colour);
    // A polyline (at least one point) as flat cubic pieces in document units.
    std::vector<O2DDblPoint> MapAsCubics(const std::vector<O2DDblPoint>& points) const;
    // A sub-path of cubic pieces in document units (lines as flat cubics).
    void AddSegmentLine(O2DDblPoint to);
    void AddSegmentCubic(O2DDblPoint c1, O2DDblPoint c2, O2DDblPoint to);
    // Draws the given cubic sub-paths with the selected pen and/or brush.
    void Draw(const std::vector<std::vector<O2DDblPoint>>& curves, const std::vector<bool>& closed, bool fill,
              bool stroke);
    void DrawPath(bool fill, bool stroke);
    // A closed or open cubic sub-path given in logical units: drawn, or added to the path.
    void Shape(const std::vector<O2DDblPoint>& logicalCubics, bool closed, bool fill);

    CRenderContext* m_rc;
    CColourMapper* m_colours;
    State m_state;
    std::vector<State> m_saved;
    std::vector<Object> m_objects;
    O2DDblPoint m_frameOrigin; // logical-device pixels
    double m_scaleX = 1, m_scaleY = 1;
    O2DDblPoint m_targetOrigin;
    O2DDblRect m_target;
    Reference m_reference;
    // Everything drawn stays within the target grown by this many times its size.
    static constexpr double kLimitFactor = 16;
    O2DDblRect m_limits;
    bool m_clipPushed = false;
    size_t m_freeHint = 0; // no empty slot lies below it
    size_t m_selectedPaletteSlot = kSelectedPalette; // the slot whose palette was selected, if any
    static constexpr size_t kMaxFaces = 32;
    std::vector<std::wstring> m_faces; // the face names the picture's text used so far
    // The tile last placed: fills one after another with the same brush share it.
    // What a brush tile is made from.
    struct TileKey {
        std::shared_ptr<const CLtBitmap> pattern; // held, so that its address names it
        int hatch = -1, scale = 0;
        bool invert = false, mono = false;
        COLORREF colour = 0, text = 0, background = 0;
        int bkMode = 0;
        bool operator==(const TileKey&) const = default;
    };
    struct TileCache {
        TileKey key;
        std::shared_ptr<const CLtBitmap> tile;
        std::optional<COLORREF> flat; // a dither drawn as its mean colour
    };
    mutable TileCache m_tileCache;
    std::vector<CMetaRegion::Polygon> m_pendingExclusions; // document units
    bool m_inPath = false;
    std::vector<std::vector<O2DDblPoint>> m_path; // cubic sub-paths, document units
    std::vector<bool> m_pathClosed;
};

} // namespace OrvelGDI
