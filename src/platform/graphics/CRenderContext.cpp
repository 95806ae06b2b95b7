#include "platform/graphics/CRenderContext.h"

#include "platform/common/OCStringConv.h"
#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DLineExpander.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/BitmapSurface.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CClipNone.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CDrawMode.h"
#include "platform/graphics/CMetaFileLineEnds.h"
#include "platform/graphics/CMetafile.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/VADBitmapResource.h"
#include "platform/raster/CFilterParams.h"
#include "platform/graphics/CairoPath.h"
#include "platform/graphics/ShownCharacter.h"
#include "platform/graphics/CTiledBorder.h"
#include "platform/graphics/CTransparencyAttributes.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CWarpResampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace OrvelGDI {

CRenderContext::CRenderContext(cairo_surface_t* surface, int width, int height)
    : CRenderContextStack(cairo_create(surface), width, height), m_surface(surface)
{
}

CRenderContext::~CRenderContext()
{
    cairo_surface_flush(m_surface);
    cairo_surface_destroy(m_surface); // the context keeps its own reference until the stack goes
}

int CRenderContext::GetDrawMode() const
{
    const CDrawMode* record = CurrentDrawMode();
    return record ? record->GetMode() : m_drawMode;
}

O2DLtGeneral CRenderContext::GetRasterTransform() const
{
    cairo_matrix_t m;
    cairo_get_matrix(Cairo(), &m);
    return O2DLtGeneral(m.xx, m.xy, m.x0, m.yx, m.yy, m.y0);
}

O2DDblRect CRenderContext::DeviceClipExtents() const
{
    cairo_t* cr = Cairo();
    O2DDblRect clip;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &clip.left, &clip.top, &clip.right, &clip.bottom);
    cairo_restore(cr);
    // An unbounded device reports no extents: only the clip limits it then.
    if (GetWidth() > 0 && GetHeight() > 0 && cairo_surface_get_type(m_surface) == CAIRO_SURFACE_TYPE_IMAGE) {
        clip.left = std::max(clip.left, 0.0);
        clip.top = std::max(clip.top, 0.0);
        clip.right = std::min(clip.right, double(GetWidth()));
        clip.bottom = std::min(clip.bottom, double(GetHeight()));
    }
    return clip;
}

bool CRenderContext::RectVisible(const O2DDblRect& rect) const
{
    O2DDblRect box = rect;
    box.Normalize();
    LPtoDP(box);
    const O2DDblRect clip = DeviceClipExtents();
    return box.right >= clip.left && box.left <= clip.right && box.bottom >= clip.top && box.top <= clip.bottom
        && clip.right > clip.left && clip.bottom > clip.top;
}

CRect CRenderContext::GetFrameClipRect() const
{
    const O2DDblRect clip = DeviceClipExtents();
    const CRect none = CClipNone::GetRect();
    // An unbounded device answers the edges of cairo's coordinate range (about 2^23).
    constexpr double kUnbounded = 1 << 22;
    if (clip.left <= -kUnbounded && clip.top <= -kUnbounded && clip.right >= kUnbounded && clip.bottom >= kUnbounded)
        return none;
    const auto whole = [](double v, int32_t low, int32_t high) {
        return static_cast<int32_t>(std::clamp(v, double(low), double(high)));
    };
    return CRect(whole(std::floor(clip.left), none.left, none.right), whole(std::floor(clip.top), none.top, none.bottom),
                 whole(std::ceil(clip.right), none.left, none.right),
                 whole(std::ceil(clip.bottom), none.top, none.bottom));
}

void CRenderContext::Flush()
{
    cairo_surface_flush(m_surface);
}

void CRenderContext::Paint(const CGDIBrush& brush, bool stroke)
{
    cairo_t* cr = Cairo();
    const CFill* transparency = brush.GetTransparency();
    O2DDblRect area;
    if (brush.GetFill().NeedsArea() || (transparency && transparency->NeedsArea())) {
        if (stroke)
            cairo_stroke_extents(cr, &area.left, &area.top, &area.right, &area.bottom);
        else
            cairo_fill_extents(cr, &area.left, &area.top, &area.right, &area.bottom);
    }
    CPaintOptions options = CurrentPaint(area);
    const auto* flat = dynamic_cast<const CTransparencyFlat*>(transparency);
    // A fill or a stroke covers each pixel once, so one opacity can go into the
    // paint itself: one operation straight onto the device.
    const bool direct = !transparency || (flat && brush.GetFill().HonoursOpacity());
    if (flat && direct)
        options.opacity = flat->GetLevel() / 255.0;
    cairo_pattern_t* pattern = brush.GetFill().CreatePattern(options);
    if (!pattern)
        return;
    if (direct) {
        cairo_set_source(cr, pattern);
        stroke ? cairo_stroke_preserve(cr) : cairo_fill_preserve(cr);
    } else if (flat) {
        cairo_push_group(cr);
        cairo_set_source(cr, pattern);
        stroke ? cairo_stroke_preserve(cr) : cairo_fill_preserve(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, flat->GetLevel() / 255.0);
    } else {
        // Opacities are not colours: mappers, recolours and shades leave them alone.
        CPaintOptions plain;
        plain.area = area;
        cairo_pattern_t* mask = transparency->CreatePattern(plain);
        cairo_push_group(cr);
        cairo_set_source(cr, pattern);
        stroke ? cairo_stroke_preserve(cr) : cairo_fill_preserve(cr);
        cairo_pop_group_to_source(cr);
        if (mask) {
            cairo_mask(cr, mask);
            cairo_pattern_destroy(mask);
        } else {
            cairo_paint(cr);
        }
    }
    cairo_pattern_destroy(pattern);
}

void CRenderContext::DrawCurrentPath(bool fill)
{
    cairo_t* cr = Cairo();
    if (m_aborted) {
        cairo_new_path(cr);
        return;
    }
    WarpCurrentPath();
    cairo_set_fill_rule(cr, m_fillMode == FillMode::Alternate ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    const CGDIBrush* brush = fill ? CurrentBrush() : nullptr;
    const CGDIPen* pen = CurrentPen();
    const bool doFill = brush && !brush->IsNone();
    const bool doStroke = pen && !pen->IsNone();
    const bool strokeFirst = doStroke && pen->GetLineStyle().IsBehindFill();
    if (RecordsPaths()) {
        if (doFill || doStroke)
            RecordPath(doFill ? brush : nullptr, doStroke ? pen : nullptr);
        cairo_new_path(cr);
        return;
    }
    LineEnds ends;
    if (doStroke) {
        pen->GetLineStyle().ApplyStroke(cr);
        PrepareLineEnds(pen->GetLineStyle(), ends);
    }
    if (strokeFirst)
        StrokeWithEnds(*pen, ends);
    if (doFill)
        Paint(*brush, false);
    if (doStroke && !strokeFirst)
        StrokeWithEnds(*pen, ends);
    if (ends.strokePath)
        cairo_path_destroy(ends.strokePath);
    cairo_new_path(cr);
}

namespace {

// Replaces the current path by its closed sub-paths; false when all were closed already.
bool KeepClosedSubPaths(cairo_t* cr)
{
    cairo_path_t* path = cairo_copy_path(cr);
    bool dropped = false;
    std::vector<int> starts;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length)
        if (path->data[i].header.type == CAIRO_PATH_MOVE_TO)
            starts.push_back(i);
    starts.push_back(path->num_data);
    cairo_new_path(cr);
    for (size_t s = 0; s + 1 < starts.size(); ++s) {
        const int begin = starts[s], end = starts[s + 1];
        bool closed = false;
        for (int i = begin; i < end; i += path->data[i].header.length)
            closed = closed || path->data[i].header.type == CAIRO_PATH_CLOSE_PATH;
        if (!closed) {
            dropped = true;
            continue;
        }
        for (int i = begin; i < end; i += path->data[i].header.length) {
            const cairo_path_data_t* d = &path->data[i];
            switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO:
                cairo_move_to(cr, d[1].point.x, d[1].point.y);
                break;
            case CAIRO_PATH_LINE_TO:
                cairo_line_to(cr, d[1].point.x, d[1].point.y);
                break;
            case CAIRO_PATH_CURVE_TO:
                cairo_curve_to(cr, d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y, d[3].point.x, d[3].point.y);
                break;
            case CAIRO_PATH_CLOSE_PATH:
                cairo_close_path(cr);
                break;
            }
        }
    }
    if (!dropped) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
    }
    cairo_path_destroy(path);
    return dropped;
}

} // namespace

void CRenderContext::DrawCurvePath()
{
    cairo_t* cr = Cairo();
    const CGDIBrush* brush = CurrentBrush();
    if (m_fillUnclosed || !brush || brush->IsNone() || m_aborted) {
        DrawCurrentPath(true);
        return;
    }
    // The fill takes the closed sub-curves, the pen all of them: two passes,
    // in the order the line style asks for.
    cairo_path_t* whole = cairo_copy_path(cr);
    if (!KeepClosedSubPaths(cr)) {
        cairo_path_destroy(whole);
        DrawCurrentPath(true);
        return;
    }
    const CGDIPen* pen = CurrentPen();
    const bool strokeFirst = pen && !pen->IsNone() && pen->GetLineStyle().IsBehindFill();
    const auto strokeAll = [&] {
        cairo_new_path(cr);
        cairo_append_path(cr, whole);
        DrawCurrentPath(false);
    };
    cairo_path_t* closedOnly = cairo_copy_path(cr);
    if (strokeFirst)
        strokeAll();
    PushPen(CGDIPen::GetNull());
    cairo_new_path(cr);
    cairo_append_path(cr, closedOnly);
    DrawCurrentPath(true);
    PopPen();
    if (!strokeFirst)
        strokeAll();
    cairo_path_destroy(closedOnly);
    cairo_path_destroy(whole);
}

void CRenderContext::PrepareLineEnds(const CLineStyle& style, LineEnds& ends)
{
    if (!CMetaFileLineEnds::IsValid(style.GetStartLineEnd()) && !CMetaFileLineEnds::IsValid(style.GetFinishLineEnd()))
        return;
    cairo_t* cr = Cairo();
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    struct SubPath {
        std::vector<O2DDblPoint> points;
        bool closed = false;
    };
    std::vector<SubPath> subPaths;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& d = flat->data[i];
        if (d.header.type == CAIRO_PATH_MOVE_TO)
            subPaths.emplace_back();
        if (subPaths.empty())
            continue;
        if (d.header.type == CAIRO_PATH_CLOSE_PATH)
            subPaths.back().closed = true;
        else if (d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO)
            subPaths.back().points.push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
    }
    cairo_path_destroy(flat);
    const bool inside = style.IsInternalEnds();
    bool shortened = false;
    for (SubPath& sub : subPaths) {
        if (sub.closed || sub.points.size() < 2)
            continue;
        for (auto& shape : CMetaFileLineEnds::GetEndShapes(sub.points.data(), sub.points.size(), style, inside))
            ends.shapes.push_back(std::move(shape));
        if (inside)
            shortened = CMetaFileLineEnds::ProcessInternal(sub.points, style) || shortened;
    }
    if (!shortened)
        return;
    // The stroke follows the shortened lines; the fill keeps the whole path.
    cairo_path_t* original = cairo_copy_path(cr);
    cairo_new_path(cr);
    for (const SubPath& sub : subPaths) {
        for (size_t k = 0; k < sub.points.size(); ++k)
            (k ? cairo_line_to : cairo_move_to)(cr, sub.points[k].x, sub.points[k].y);
        if (sub.closed)
            cairo_close_path(cr);
    }
    ends.strokePath = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, original);
    cairo_path_destroy(original);
}

namespace {

// True when the path has sub-paths and every one of them is closed.
bool AllClosed(cairo_t* cr)
{
    cairo_path_t* path = cairo_copy_path(cr);
    bool open = false, any = false, closed = true;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        switch (path->data[i].header.type) {
        case CAIRO_PATH_MOVE_TO:
            if (open)
                closed = false;
            open = false;
            break;
        case CAIRO_PATH_LINE_TO:
        case CAIRO_PATH_CURVE_TO:
            open = any = true;
            break;
        case CAIRO_PATH_CLOSE_PATH:
            open = false;
            break;
        }
    }
    cairo_path_destroy(path);
    return any && closed && !open;
}

} // namespace

void CRenderContext::StrokeDoubleLine(const CGDIPen& pen)
{
    cairo_t* cr = Cairo();
    const CLineStyle& style = pen.GetLineStyle();
    // Two thin lines along the edges of the stroke; the kind picks their
    // weights as divisors of the width (4: half of it, 8: a quarter).
    static constexpr int kCodes[4][2] = {{4, 8}, {8, 4}, {4, 4}, {8, 8}};
    const int* codes = kCodes[style.GetDoubleLine() - 1];
    const double width = style.GetWidth();
    double offsets[2] = {width / 2, -width / 2};
    if (style.IsAlignOuter())
        offsets[0] = 0, offsets[1] = -width;
    else if (style.IsAlignInner())
        offsets[0] = width, offsets[1] = 0;
    // The expander works on whole numbers: sixteenths of a unit keep it exact enough.
    constexpr double kScale = 16;
    O2DLineExpander expander;
    expander.SetJoinStyle(static_cast<int>(style.GetJoin()));
    expander.SetMiterLimit(style.GetMiterLimit());
    cairo_path_t* original = cairo_copy_path(cr);
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    std::vector<std::pair<std::vector<CPoint>, bool>> lines;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& d = flat->data[i];
        if (d.header.type == CAIRO_PATH_MOVE_TO)
            lines.emplace_back();
        else if (d.header.type == CAIRO_PATH_CLOSE_PATH && !lines.empty())
            lines.back().second = true;
        if ((d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO) && !lines.empty())
            lines.back().first.push_back(
                O2DRoundPoint(flat->data[i + 1].point.x * kScale, flat->data[i + 1].point.y * kScale));
    }
    cairo_path_destroy(flat);
    cairo_save(cr);
    std::vector<O2DDblPoint> edge;
    for (int side = 0; side < 2; ++side) {
        cairo_new_path(cr);
        for (const auto& [points, closed] : lines) {
            edge.clear();
            // Offsets are to the right of travel, the inside of a clockwise
            // outline: one running the other way turns them over.
            const double inward = closed && O2DGeometry::Direction(points.data(), points.size()) < 0 ? -1 : 1;
            expander.GenerateOffsetPolyline(points.data(), points.size(), closed, offsets[side] * inward * kScale,
                                            edge);
            for (size_t k = 0; k < edge.size(); ++k)
                (k ? cairo_line_to : cairo_move_to)(cr, edge[k].x / kScale, edge[k].y / kScale);
            if (closed && !edge.empty())
                cairo_close_path(cr);
        }
        cairo_set_line_width(cr, 2 * width / codes[side]);
        Paint(pen.GetPaint(), true);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, original);
    cairo_path_destroy(original);
}

void CRenderContext::StrokeAligned(const CGDIPen& pen)
{
    cairo_t* cr = Cairo();
    const CLineStyle& style = pen.GetLineStyle();
    if (style.GetDoubleLine() >= 1 && style.GetDoubleLine() <= 4 && style.GetWidth() > 0) {
        StrokeDoubleLine(pen);
        return;
    }
    // A line wholly inside or outside its outline: twice the width, half of it
    // clipped away. Open lines have no inside and stay centred.
    if (!(style.IsAlignInner() || style.IsAlignOuter()) || !AllClosed(cr)) {
        Paint(pen.GetPaint(), true);
        return;
    }
    cairo_save(cr);
    const double width = cairo_get_line_width(cr);
    cairo_set_line_width(cr, 2 * width);
    if (style.IsAlignInner()) {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_clip_preserve(cr);
    } else {
        cairo_path_t* path = cairo_copy_path(cr);
        double left, top, right, bottom;
        cairo_clip_extents(cr, &left, &top, &right, &bottom);
        cairo_new_path(cr);
        cairo_rectangle(cr, left - 2 * width, top - 2 * width, right - left + 4 * width, bottom - top + 4 * width);
        cairo_append_path(cr, path);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
    }
    Paint(pen.GetPaint(), true);
    cairo_restore(cr); // width, rule and clip as they were; the path stays
}

void CRenderContext::StrokeWithEnds(const CGDIPen& pen, const LineEnds& ends)
{
    cairo_t* cr = Cairo();
    if (!ends.strokePath && ends.shapes.empty()) {
        StrokeAligned(pen);
        return;
    }
    cairo_path_t* original = cairo_copy_path(cr);
    if (ends.strokePath) {
        cairo_new_path(cr);
        cairo_append_path(cr, ends.strokePath);
    }
    StrokeAligned(pen);
    if (!ends.shapes.empty()) {
        cairo_new_path(cr);
        for (const auto& shape : ends.shapes) {
            for (size_t k = 0; k < shape.size(); ++k)
                (k ? cairo_line_to : cairo_move_to)(cr, shape[k].x, shape[k].y);
            cairo_close_path(cr);
        }
        const cairo_fill_rule_t rule = cairo_get_fill_rule(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        Paint(pen.GetPaint(), false);
        cairo_set_fill_rule(cr, rule);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, original);
    cairo_path_destroy(original);
}

void CRenderContext::Rectangle(double left, double top, double right, double bottom)
{
    cairo_new_path(Cairo());
    cairo_rectangle(Cairo(), left, top, right - left, bottom - top);
    DrawCurrentPath(true);
}

void CRenderContext::Ellipse(double left, double top, double right, double bottom)
{
    cairo_t* cr = Cairo();
    const double rx = (right - left) / 2, ry = (bottom - top) / 2;
    cairo_new_path(cr);
    if (rx == 0 || ry == 0)
        return;
    // Built from four Bezier quarters so that the pen keeps its width round the curve.
    constexpr double k = 0.5522847498307936;
    const double cx = left + rx, cy = top + ry;
    cairo_move_to(cr, cx + rx, cy);
    cairo_curve_to(cr, cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
    cairo_curve_to(cr, cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
    cairo_curve_to(cr, cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
    cairo_curve_to(cr, cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
    cairo_close_path(cr);
    DrawCurrentPath(true);
}

void CRenderContext::PolyPolygon(const O2DDblPoint* points, const size_t* counts, size_t polygons)
{
    cairo_t* cr = Cairo();
    cairo_new_path(cr);
    AppendPolygons(cr, points, counts, polygons, true);
    DrawCurrentPath(true);
}

void CRenderContext::SurfacePolyPolyline(const O2DPolyPolygon& polygons)
{
    const CSurfacePen* pen = CurrentSurfacePen();
    const CSurfaceBrush* brush = CurrentSurfaceBrush();
    const bool stroke = pen && !pen->IsNone(), fill = brush && !brush->IsNone();
    if (m_aborted || RecordsPaths() || (!stroke && !fill) || polygons.IsEmpty())
        return;
    cairo_t* cr = Cairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    // An odd width sits on pixel centres, an even one on pixel edges.
    const double shift = stroke && pen->GetWidth() % 2 ? 0.5 : 0;
    for (size_t c = 0; c < polygons.GetPolygonCount(); ++c) {
        const CPoint* points = polygons.GetPoints(c);
        for (size_t i = 0; i < polygons.GetPointCount(c); ++i) {
            O2DDblPoint p(points[i].x, points[i].y);
            LPtoDP(p);
            p = {std::floor(p.x) + shift, std::floor(p.y) + shift};
            (i ? cairo_line_to : cairo_move_to)(cr, p.x, p.y);
        }
    }
    const auto source = [cr](COLORREF c) {
        cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
    };
    if (fill) {
        source(brush->GetColour());
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill_preserve(cr);
    }
    if (stroke) {
        source(pen->GetColour());
        cairo_set_line_width(cr, pen->GetWidth());
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        const double w = pen->GetWidth();
        const double dashes[2] = {pen->GetStyle() == CSurfacePen::kDotted ? w : 4 * w, 2 * w};
        if (pen->GetStyle() != CSurfacePen::kSolid) {
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_set_dash(cr, dashes, 2, 0);
        }
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

void CRenderContext::PolyPolyline(const O2DDblPoint* points, const size_t* counts, size_t lines)
{
    cairo_t* cr = Cairo();
    cairo_new_path(cr);
    AppendPolygons(cr, points, counts, lines, false);
    DrawCurrentPath(false);
}

void CRenderContext::PolyCurve(const O2DDblPoint* points, const size_t* counts, const bool* closed, size_t curves)
{
    cairo_t* cr = Cairo();
    cairo_new_path(cr);
    for (size_t c = 0; c < curves; ++c) {
        const size_t n = counts[c];
        if (n) {
            cairo_move_to(cr, points[0].x, points[0].y);
            // A trailing partial segment (fewer than three points) is left out.
            for (size_t i = 1; i + 2 < n; i += 3)
                cairo_curve_to(cr, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                               points[i + 2].y);
            if (closed[c])
                cairo_close_path(cr);
        }
        points += n;
    }
    DrawCurvePath();
}

void CRenderContext::PolyCurve(const O2DPolyCurve& curves)
{
    cairo_new_path(Cairo());
    AppendPolyCurve(Cairo(), curves);
    DrawCurvePath();
}

bool CRenderContext::IsDrawableFontSize(double size) const
{
    // The em's scale on both axes as the font rasteriser takes it (the length
    // of the transformed x axis, and the area over it). FreeType holds pixel
    // sizes in 16 bits: beyond that the font fails, leaving the whole drawing
    // context in error and a scaled font leaked; far below a pixel text shows nothing.
    constexpr double kMinPixels = 0.01;
    constexpr double kMaxPixels = 65000;
    cairo_matrix_t m;
    cairo_get_matrix(Cairo(), &m);
    const double across = std::hypot(m.xx, m.yx) * std::abs(size);
    if (!(across >= kMinPixels && across <= kMaxPixels))
        return false;
    const double other = std::abs(m.xx * m.yy - m.xy * m.yx) * size * size / across;
    return other >= kMinPixels && other <= kMaxPixels;
}

bool CRenderContext::SelectFont(const CGDIFont& font)
{
    if (!IsDrawableFontSize(font.GetSize()))
        return false;
    cairo_font_face_t* face = font.ReferenceFace();
    if (!face)
        return false;
    cairo_t* cr = Cairo();
    cairo_set_font_face(cr, face);
    cairo_font_face_destroy(face); // the context holds its own reference now
    cairo_set_font_size(cr, font.GetSize());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, GetRCFlag(kRCSmoothText) || GetDrawMode() != 0 ? CAIRO_ANTIALIAS_GRAY
                                                                                               : CAIRO_ANTIALIAS_DEFAULT);
    // Unhinted metrics: text measures the same at every zoom and on every device.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    return true;
}

CTextExtent CRenderContext::MeasureString(const CGDIFont& font, std::wstring_view text)
{
    CTextExtent extent;
    if (!SelectFont(font))
        return extent;
    cairo_t* cr = Cairo();
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    extent.ascent = fe.ascent;
    extent.descent = fe.descent;
    if (!text.empty()) {
        const std::string utf8 = ShownUtf8(text);
        cairo_text_extents_t te;
        cairo_text_extents(cr, utf8.c_str(), &te);
        extent.width = te.x_advance;
    }
    return extent;
}

void CRenderContext::DrawString(const CGDIFont& font, const O2DDblPoint& origin, std::wstring_view text)
{
    if (m_aborted || text.empty() || !SelectFont(font))
        return;
    const std::string utf8 = ShownUtf8(text);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(Cairo()), origin.x, origin.y, utf8.data(),
                                         static_cast<int>(utf8.size()), &glyphs, &count, nullptr, nullptr, nullptr)
        != CAIRO_STATUS_SUCCESS)
        return;
    std::vector<uint32_t> ids(static_cast<size_t>(count));
    std::vector<O2DDblPoint> positions(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ids[i] = static_cast<uint32_t>(glyphs[i].index);
        positions[i] = {glyphs[i].x, glyphs[i].y};
    }
    cairo_glyph_free(glyphs);
    DrawGlyphs(font, ids.data(), positions.data(), ids.size());
}

void CRenderContext::DrawStringCentred(const CGDIFont& font, const O2DDblRect& rect, std::wstring_view text)
{
    const CTextExtent extent = MeasureString(font, text);
    const O2DDblPoint origin{(rect.left + rect.right - extent.width) / 2,
                             (rect.top + rect.bottom - extent.Height()) / 2 + extent.ascent};
    DrawString(font, origin, text);
}

void CRenderContext::DrawGlyphs(const CGDIFont& font, const uint32_t* glyphs, const O2DDblPoint* positions, size_t count)
{
    const CGDIBrush* brush = CurrentBrush();
    if (m_aborted || !brush || brush->IsNone() || count == 0)
        return;
    if (!SelectFont(font))
        return;
    cairo_t* cr = Cairo();
    std::vector<cairo_glyph_t> run(count);
    for (size_t i = 0; i < count; ++i)
        run[i] = {glyphs[i], positions[i].x, positions[i].y};
    if (brush->GetFill().IsSolid() && !brush->GetTransparency() && !IsWarping() && !RecordsPaths()) {
        // Plain text stays text: faster on screen, searchable in a PDF.
        if (cairo_pattern_t* paint = brush->GetFill().CreatePattern(CurrentPaint({}))) {
            cairo_set_source(cr, paint);
            cairo_show_glyphs(cr, run.data(), static_cast<int>(count));
            cairo_pattern_destroy(paint);
        }
        return;
    }
    // Other paints, and text under a mesh, go through the outlines, so every
    // fill kind and transparency paints text as it paints shapes.
    cairo_new_path(cr);
    cairo_glyph_path(cr, run.data(), static_cast<int>(count));
    WarpCurrentPath();
    if (RecordsPaths()) {
        RecordPath(brush, nullptr);
        cairo_new_path(cr);
        return;
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Paint(*brush, false);
    cairo_new_path(cr);
}

void CRenderContext::DrawGlyphOutlines(const CGDIFont& font, const uint32_t* glyphs, const O2DDblPoint* positions,
                                       size_t count)
{
    if (m_aborted || count == 0 || !SelectFont(font))
        return;
    cairo_t* cr = Cairo();
    std::vector<cairo_glyph_t> run(count);
    for (size_t i = 0; i < count; ++i)
        run[i] = {glyphs[i], positions[i].x, positions[i].y};
    cairo_new_path(cr);
    cairo_glyph_path(cr, run.data(), static_cast<int>(count));
    const FillMode mode = SetPolyFillMode(FillMode::Winding);
    DrawCurrentPath(true);
    SetPolyFillMode(mode);
    cairo_new_path(cr);
}

void CRenderContext::TextOutW(const CGDIFont& font, const O2DDblPoint& origin, const uint32_t* glyphs,
                              const double* advances, size_t count)
{
    std::vector<O2DDblPoint> positions(count);
    double x = origin.x;
    for (size_t i = 0; i < count; ++i) {
        positions[i] = {x, origin.y};
        x += advances[i];
    }
    DrawGlyphs(font, glyphs, positions.data(), count);
}

void CRenderContext::DrawBitmap(const uint8_t* pixels, int width, int height, int stride, double left, double top,
                                double right, double bottom)
{
    if (m_aborted || !pixels || width <= 0 || height <= 0 || stride < width * 4 || stride % 4 != 0 || right == left
        || bottom == top)
        return;
    cairo_surface_t* image;
    if (cairo_surface_get_type(m_surface) == CAIRO_SURFACE_TYPE_IMAGE) {
        image = cairo_image_surface_create_for_data(const_cast<uint8_t*>(pixels), CAIRO_FORMAT_ARGB32, width, height,
                                                    stride);
    } else {
        // Vector devices may keep the picture until the page ends: give them their own copy.
        image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        uint8_t* dst = cairo_image_surface_get_data(image);
        const int dstStride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < height; ++y)
            std::memcpy(dst + y * dstStride, pixels + static_cast<ptrdiff_t>(y) * stride, static_cast<size_t>(width) * 4);
        cairo_surface_mark_dirty(image);
    }
    DrawImage(image, left, top, right, bottom);
}

void CRenderContext::DrawBitmap(const CLtBitmap& bitmap, double left, double top, double right, double bottom)
{
    if (m_aborted || right == left || bottom == top)
        return;
    if (RecordsPaths() && RecordBitmap(bitmap, left, top, right, bottom))
        return;
    // Only a bitmap device draws straight from the bitmap's own pixels.
    bool copy = cairo_surface_get_type(m_surface) != CAIRO_SURFACE_TYPE_IMAGE;
    const CLtBitmap* source = &bitmap;
    std::unique_ptr<CLtBitmap> indexed;
    const CTransparencyAttributes* attributes = CurrentTransparencyAttributes();
    if (attributes && attributes->IsTransparencyIndexBased() && bitmap.GetPaletteSize() > 0
        && attributes->GetTransparencyIndex() < bitmap.GetPaletteSize()) {
        indexed = bitmap.Clone();
        indexed->SetTransparencyIndex(attributes->GetTransparencyIndex());
        source = indexed.get();
        copy = true;
    }
    if (const CFilterParams* adjustments = CurrentImageAdjustments()) {
        // Adjusted after the transparent entry is known, on a copy: the picture itself stays.
        if (!indexed)
            indexed = bitmap.Clone();
        if (!adjustments->Apply(*indexed))
            return;
        source = indexed.get();
        copy = true;
    }
    if (cairo_surface_t* image = MakeBitmapSurface(*source, copy))
        DrawImage(image, left, top, right, bottom);
}

void CRenderContext::DrawBitmap(const CLtBitmap& bitmap, double left, double top, double right, double bottom,
                                const CLtBitmap& mask, int maskX, int maskY)
{
    const int w = mask.GetWidth(), h = mask.GetHeight();
    if (m_aborted || w <= 0 || h <= 0)
        return;
    cairo_surface_t* alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    if (cairo_surface_status(alpha) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(alpha);
        return;
    }
    uint8_t* data = cairo_image_surface_get_data(alpha);
    const int stride = cairo_image_surface_get_stride(alpha);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[static_cast<ptrdiff_t>(y) * stride + x] = mask.GetAlphaAtPixel(x, y);
    cairo_surface_mark_dirty(alpha);
    m_imageMask = alpha;
    m_imageMaskX = maskX;
    m_imageMaskY = maskY;
    DrawBitmap(bitmap, left, top, right, bottom);
    m_imageMask = nullptr;
    cairo_surface_destroy(alpha);
}

cairo_surface_t* CRenderContext::MapImage(cairo_surface_t* image) const
{
    const CColour* recolour = CurrentRecolour();
    const CColourMapper* mapper = CurrentMapper();
    const CTransparencyAttributes* attributes = CurrentTransparencyAttributes();
    const bool dropColour = attributes && attributes->IsTransparencyColourBased();
    const bool mapColours = recolour || (mapper && !mapper->IsDefault());
    if (!dropColour && !mapColours)
        return image;
    // The transparent colour as an opaque cairo pixel.
    const COLORREF drop = dropColour ? attributes->GetTransparencyColour() : 0;
    const uint32_t dropPixel = 0xFF000000u | RedOf(drop) << 16 | GreenOf(drop) << 8 | BlueOf(drop);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(image);
    const uint8_t* src = cairo_image_surface_get_data(image);
    uint8_t* dst = cairo_image_surface_get_data(out);
    const int srcStride = cairo_image_surface_get_stride(image), dstStride = cairo_image_surface_get_stride(out);
    const COLORREF fixed = recolour ? recolour->GetRGB() : 0;
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(src + static_cast<ptrdiff_t>(y) * srcStride);
        auto* px = reinterpret_cast<uint32_t*>(dst + static_cast<ptrdiff_t>(y) * dstStride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = in[x];
            const uint32_t a = p >> 24;
            if (a == 0 || (dropColour && p == dropPixel)) {
                px[x] = 0;
                continue;
            }
            if (!mapColours) {
                px[x] = p;
                continue;
            }
            // Colours are compared unpremultiplied, as the mapper's pairs are given.
            const auto un = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
            const COLORREF rgb = recolour ? fixed
                                          : mapper->Map(MakeRGB(un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF)));
            const auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            px[x] = a << 24 | pre(RedOf(rgb)) << 16 | pre(GreenOf(rgb)) << 8 | pre(BlueOf(rgb));
        }
    }
    cairo_surface_mark_dirty(out);
    cairo_surface_destroy(image);
    return out;
}

void CRenderContext::DrawImage(cairo_surface_t* image, double left, double top, double right, double bottom)
{
    if (RecordsPaths()) {
        // A picture records the rectangle it covers.
        cairo_surface_destroy(image);
        cairo_new_path(Cairo());
        cairo_rectangle(Cairo(), left, top, right - left, bottom - top);
        WarpCurrentPath();
        RecordPath(nullptr, nullptr);
        cairo_new_path(Cairo());
        return;
    }
    image = MapImage(image);
    if (IsWarping()) {
        DrawWarpedImage(image, left, top, right, bottom);
        cairo_surface_destroy(image);
        return;
    }
    cairo_t* cr = Cairo();
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    cairo_save(cr);
    int x = 0, y = 0;
    if (m_fastBitmapBlend && WholePixelPlace(width, height, left, top, right, bottom, x, y)) {
        // An integer offset and no filter: cairo copies the rows as they are.
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, image, x, y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, x, y, width, height);
    } else {
        cairo_translate(cr, left, top);
        cairo_scale(cr, (right - left) / width, (bottom - top) / height);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cr), m_bitmapSmoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, width, height);
    }
    if (m_imageMask) {
        // The picture stays placed as set above; only the mask is in device pixels.
        cairo_clip(cr);
        cairo_identity_matrix(cr);
        cairo_mask_surface(cr, m_imageMask, m_imageMaskX, m_imageMaskY);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

bool CRenderContext::WholePixelPlace(int width, int height, double left, double top, double right, double bottom,
                                     int& x, int& y) const
{
    if (!HasRasterDpi())
        return false; // a page's points are not pixels
    const cairo_matrix_t m = GetTotalTransform();
    if (m.xy != 0 || m.yx != 0)
        return false;
    const double x0 = std::round(m.xx * left + m.x0), x1 = std::round(m.xx * right + m.x0);
    const double y0 = std::round(m.yy * top + m.y0), y1 = std::round(m.yy * bottom + m.y0);
    // Flipped boxes and sizes other than the picture's are resampled.
    if (x1 - x0 != width || y1 - y0 != height || !(std::fabs(x0) < 1e9 && std::fabs(y0) < 1e9))
        return false;
    x = static_cast<int>(x0);
    y = static_cast<int>(y0);
    return true;
}

void CRenderContext::DrawWarpedImage(cairo_surface_t* image, double left, double top, double right, double bottom)
{
    cairo_t* cr = Cairo();
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    // A grid of device points, about 12 device pixels a cell (at most 256
    // cells a side, for deep zooms): the warp is taken as affine within each half cell.
    O2DDblRect device(left, top, right, bottom);
    LPtoDP(device);
    const auto cells = [](double length) {
        return length / 12 > 1 ? static_cast<int>(std::min(length / 12, 256.0)) : 1; // NaN gives one cell
    };
    const int columns = cells(device.Width()), rows = cells(device.Height());
    std::vector<O2DDblPoint> grid(static_cast<size_t>(rows + 1) * (columns + 1));
    O2DDblRect box(INFINITY, INFINITY, -INFINITY, -INFINITY);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            O2DDblPoint p{left + (right - left) * c / columns, top + (bottom - top) * r / rows};
            LPtoDP(p);
            p = WarpDevicePoint(p);
            grid[static_cast<size_t>(r) * (columns + 1) + c] = p;
            box.left = std::min(box.left, p.x);
            box.top = std::min(box.top, p.y);
            box.right = std::max(box.right, p.x);
            box.bottom = std::max(box.bottom, p.y);
        }
    // Only the part that can show is resampled: inside the clip (and the device).
    const O2DDblRect clip = DeviceClipExtents();
    const bool pixels = cairo_surface_get_type(m_surface) == CAIRO_SURFACE_TYPE_IMAGE;
    const double x0 = std::floor(std::max(box.left, clip.left)), y0 = std::floor(std::max(box.top, clip.top));
    const double x1 = std::ceil(std::min(box.right, clip.right)), y1 = std::ceil(std::min(box.bottom, clip.bottom));
    if (!(x1 > x0 && y1 > y0))
        return;
    // A vector device has no pixels: the warped picture is made at about the
    // picture's own resolution (at most 4096 pixels a side) and placed as one picture.
    double scale = 1;
    if (!pixels) {
        const double own = std::max(width / std::max(device.Width(), 1e-9), height / std::max(device.Height(), 1e-9));
        scale = std::clamp(own, 1.0, 8.0);
        scale = std::min(scale, 4096 / std::max(x1 - x0, y1 - y0));
    }
    const int outWidth = std::max(1, static_cast<int>(std::ceil((x1 - x0) * scale)));
    const int outHeight = std::max(1, static_cast<int>(std::ceil((y1 - y0) * scale)));
    for (O2DDblPoint& p : grid)
        p = {(p.x - x0) * scale, (p.y - y0) * scale};

    cairo_surface_t* warped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, outWidth, outHeight);
    if (cairo_surface_status(warped) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(warped);
        return;
    }
    cairo_surface_flush(image);
    cairo_surface_flush(warped);
    const CWarpResampler::Image source{cairo_image_surface_get_data(image), width, height,
                                       cairo_image_surface_get_stride(image)};
    const CWarpResampler::Target target{cairo_image_surface_get_data(warped), outWidth, outHeight,
                                        cairo_image_surface_get_stride(warped)};
    if (!m_aborted && CWarpResampler::Warp(source, grid, rows, columns, target, m_bitmapSmoothing)) {
        cairo_surface_mark_dirty(warped);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_translate(cr, x0, y0);
        cairo_scale(cr, 1 / scale, 1 / scale);
        cairo_set_source_surface(cr, warped, 0, 0);
        if (!m_bitmapSmoothing)
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, outWidth, outHeight);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(warped);
}

bool CRenderContext::DrawTiledBorderToBitmap(VADBitmapResource& art, const O2DDblRect& rect, const float ratios[4],
                                             double weight, uint32_t flags, const O2DLtBase& transform,
                                             CLtBitmap& target)
{
    try {
        CAlphaBitmapRC rc(target);
        rc.SetViewTransform(transform);
        return rc.DrawTiledBorder(art, rect, ratios, weight, flags);
    } catch (const std::invalid_argument&) {
        return false; // not a bitmap that can be drawn into
    }
}

bool CRenderContext::DrawMetafile(const CMetafile& metafile, double left, double top, double right, double bottom)
{
    return !m_aborted && metafile.Play(*this, O2DDblRect(left, top, right, bottom));
}

bool CRenderContext::DrawTiledBorder(VADBitmapResource& art, const O2DDblRect& rect, const float ratios[4],
                                     double weight, uint32_t flags)
{
    if (art.GetTileCount() != 9)
        return false;
    const Kernel::CPtr<CLtBitmap> whole = art.GetOverallBitmap();
    if (!whole)
        return false;
    Kernel::CPtr<CLtBitmap> tiles[9];
    CTiledBorder::TileSize sizes[9];
    for (int i = 0; i < 9; ++i)
        if ((tiles[i] = art.GetBitmapTileAtIndex(i)))
            sizes[i] = {double(tiles[i]->GetWidth()), double(tiles[i]->GetHeight())};
    O2DDblRect box = rect;
    box.Normalize();
    double thickness[4];
    CTiledBorder::GetThicknesses(box, ratios, double(whole->GetWidth()) / whole->GetHeight(), weight, flags,
                                 thickness);
    for (const CTiledBorder::Placement& p : CTiledBorder::Layout(box, thickness, sizes, flags))
        if (tiles[p.tile])
            DrawBitmap(*tiles[p.tile], p.rect.left, p.rect.top, p.rect.right, p.rect.bottom);
    return true;
}

} // namespace OrvelGDI
