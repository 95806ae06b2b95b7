#pragma once
// The drawing state shared by the metafile players (internal to CMetafile):
// the selected pen and brush, the mapping from the picture's logical units to
// the target rectangle, the current position, a path under construction and
// the saved states. Shapes go to the render context in document units.

#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/GDITypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OrvelGDI {

class CColourMapper;
class CLtBitmap;
class CRenderContext;

class MetafilePlayback {
public:
    struct Pen {
        bool none = false;
        COLORREF colour = 0;
        double width = 0; // logical units; 0 is one device pixel
    };
    struct Brush {
        bool none = false;
        COLORREF colour = 0xFFFFFF;
    };
    struct Font {
        double height = 0; // logical units; negative: the em, positive: the whole cell
        bool bold = false;
        bool italic = false;
        std::wstring face;
    };
    // One slot of the picture's object table.
    struct Object {
        enum Kind { kEmpty, kPen, kBrush, kFont, kOther } kind = kEmpty;
        Pen pen;
        Brush brush;
        Font font;
    };

    // Draws into rc (null: only the colours are gathered into `colours`).
    MetafilePlayback(CRenderContext* rc, CColourMapper* colours) : m_rc(rc), m_colours(colours) {}

    // The picture's reference frame: logical-device pixels per document unit
    // and where the frame's origin lies, so that it lands on `target`.
    void SetFrame(const O2DDblRect& framePixels, const O2DDblRect& target);

    // Mapping state.
    void SetWindowOrg(double x, double y) { m_state.windowOrg = {x, y}; }
    void SetWindowExt(double x, double y);
    void SetViewportOrg(double x, double y) { m_state.viewportOrg = {x, y}; }
    void SetViewportExt(double x, double y);
    void SetMapMode(int mode) { m_state.mapMode = mode; }
    // The world transform (x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy); mode 1 resets, 2 multiplies before, 3 after, 4 sets.
    void SetWorldTransform(const double m[6]) { std::copy(m, m + 6, m_state.world); }
    void ModifyWorldTransform(const double m[6], int mode);
    void SetFillWinding(bool winding) { m_state.winding = winding; }
    void SaveState() { m_saved.push_back(m_state); }
    // Negative: relative to the latest save (-1 the latest); positive: the n-th save.
    void RestoreState(int which);

    // Objects.
    void StoreObject(size_t slot, const Object& object);
    // Stock objects come in from the players as ready objects.
    void SelectObject(const Object& object);
    void SelectSlot(size_t slot);
    void DeleteSlot(size_t slot);
    // The lowest empty slot (classic metafiles number their objects so).
    size_t FirstFreeSlot() const;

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
    // (its horizontal bits 0 left, 2 right, 6 centre; vertical 0 top, 8 bottom, 24 baseline).
    void SetTextColour(COLORREF colour);
    void SetTextAlign(uint32_t align) { m_state.textAlign = align; }
    void TextOut(O2DDblPoint reference, const std::wstring& text);

    // A picture stretched over the rectangle from corner a to corner b (logical units).
    void StretchBitmap(const CLtBitmap& bitmap, O2DDblPoint a, O2DDblPoint b);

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
        uint32_t textAlign = 0;
    };
    // Logical units to document units of the target.
    O2DDblPoint Map(O2DDblPoint p) const;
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
    bool m_inPath = false;
    std::vector<std::vector<O2DDblPoint>> m_path; // cubic sub-paths, document units
    std::vector<bool> m_pathClosed;
};

} // namespace OrvelGDI
