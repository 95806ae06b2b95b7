#include "platform/graphics/CRenderContextStack.h"

#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DShapeMan.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CObjectsLineVisitor.h"
#include "platform/graphics/ClipParameters.h"
#include "platform/graphics/CairoPath.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CTransparencyAttributes.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CWarpMesh.h"
#include "platform/graphics/CColourAttributes.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CFilterParams.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace OrvelGDI {

namespace {

// Pops the innermost entry; popping what was never pushed is a caller's fault.
template <class Stack>
void PopPushed(Stack& stack, const char* what)
{
    if (stack.empty())
        throw std::logic_error(std::string(what) + " popped without a push");
    stack.pop_back();
}

cairo_matrix_t ToCairo(const O2DLtBase& t)
{
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.GetM11(), t.GetM21(), t.GetM12(), t.GetM22(), t.GetM13(), t.GetM23());
    return m;
}

cairo_operator_t ToCairo(BlendMode mode)
{
    switch (mode) {
    case BlendMode::Multiply:
        return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Lighten:
        return CAIRO_OPERATOR_LIGHTEN;
    case BlendMode::Difference:
        return CAIRO_OPERATOR_DIFFERENCE;
    case BlendMode::Xor:
        return CAIRO_OPERATOR_EXCLUSION;
    case BlendMode::Normal:
        break;
    }
    return CAIRO_OPERATOR_OVER;
}

// One pass of a running-sum box blur over rows (stride 1) or columns (stride = row bytes).
void BoxBlurLine(uint8_t* line, int count, int step, int radius, std::vector<int>& tmp)
{
    tmp.assign(static_cast<size_t>(count), 0);
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += line[std::clamp(i, 0, count - 1) * step];
    for (int i = 0; i < count; ++i) {
        tmp[static_cast<size_t>(i)] = sum / window;
        sum += line[std::min(i + radius + 1, count - 1) * step] - line[std::max(i - radius, 0) * step];
    }
    for (int i = 0; i < count; ++i)
        line[i * step] = static_cast<uint8_t>(tmp[static_cast<size_t>(i)]);
}

// Three box passes each way approximate a Gaussian edge of the feather's width.
void FeatherMask(cairo_surface_t* mask, double feather)
{
    const int radius = std::max(1, static_cast<int>(std::lround(feather / 3)));
    cairo_surface_flush(mask);
    uint8_t* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<int> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            BoxBlurLine(data + y * stride, w, 1, radius, tmp);
        for (int x = 0; x < w; ++x)
            BoxBlurLine(data + x, h, stride, radius, tmp);
    }
    cairo_surface_mark_dirty(mask);
}

} // namespace

CRenderContextStack::CRenderContextStack(cairo_t* cr, int deviceWidth, int deviceHeight)
    : m_cr(cr), m_deviceWidth(deviceWidth), m_deviceHeight(deviceHeight)
{
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    m_matrix.push_back(identity);
}

CRenderContextStack::~CRenderContextStack()
{
    for (DeviceLayer& layer : m_layers)
        if (layer.path)
            cairo_path_destroy(layer.path);
    cairo_destroy(m_cr);
}

void CRenderContextStack::ApplyMatrix()
{
    cairo_set_matrix(m_cr, &m_matrix.back());
}

void CRenderContextStack::SetViewTransform(const O2DLtBase& view)
{
    // Re-base every pushed world transform on the new view.
    cairo_matrix_t inverseOld = m_matrix.front();
    cairo_matrix_invert(&inverseOld);
    const cairo_matrix_t newView = ToCairo(view);
    for (cairo_matrix_t& m : m_matrix) {
        cairo_matrix_t world;
        cairo_matrix_multiply(&world, &m, &inverseOld);
        cairo_matrix_multiply(&m, &world, &newView);
    }
    ApplyMatrix();
}

void CRenderContextStack::PushWorldTransform(const O2DLtBase& t)
{
    const cairo_matrix_t world = ToCairo(t);
    cairo_matrix_t total;
    cairo_matrix_multiply(&total, &world, &m_matrix.back());
    m_matrix.push_back(total);
    ApplyMatrix();
}

void CRenderContextStack::PopWorldTransform()
{
    if (m_matrix.size() <= 1)
        throw std::logic_error("world transform popped without a push");
    m_matrix.pop_back();
    ApplyMatrix();
}

double CRenderContextStack::OneLogicalPixel() const
{
    const cairo_matrix_t& m = m_matrix.back();
    const double scale = std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    return scale > 0 ? 1.0 / scale : 1.0;
}

void CRenderContextStack::LPtoDP(O2DDblPoint& p) const
{
    cairo_matrix_transform_point(&m_matrix.back(), &p.x, &p.y);
}

void CRenderContextStack::DPtoLP(O2DDblPoint& p) const
{
    cairo_matrix_t inverse = m_matrix.back();
    if (cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS)
        cairo_matrix_transform_point(&inverse, &p.x, &p.y);
}

void CRenderContextStack::LPtoDP(O2DDblRect& r) const
{
    O2DDblPoint corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.left, r.bottom}, {r.right, r.bottom}};
    for (O2DDblPoint& c : corners)
        LPtoDP(c);
    r = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const O2DDblPoint& c : corners) {
        r.left = std::min(r.left, c.x);
        r.top = std::min(r.top, c.y);
        r.right = std::max(r.right, c.x);
        r.bottom = std::max(r.bottom, c.y);
    }
}

void CRenderContextStack::DeviceAlign(O2DDblPoint& p) const
{
    LPtoDP(p);
    p = {std::floor(p.x) + 0.5, std::floor(p.y) + 0.5};
    DPtoLP(p);
}

void CRenderContextStack::PushPen(const CGDIPen& pen)
{
    m_pens.push_back(pen);
}

void CRenderContextStack::PopPen()
{
    PopPushed(m_pens, "pen");
}

void CRenderContextStack::PushBrush(const CGDIBrush& brush)
{
    m_brushes.push_back(brush);
}

void CRenderContextStack::PopBrush()
{
    PopPushed(m_brushes, "brush");
}

void CRenderContextStack::PushSurfacePen(const CSurfacePen& pen)
{
    m_surfacePens.push_back(pen);
}

void CRenderContextStack::PopSurfacePen()
{
    PopPushed(m_surfacePens, "surface pen");
}

void CRenderContextStack::PushSurfaceBrush(const CSurfaceBrush& brush)
{
    m_surfaceBrushes.push_back(brush);
}

void CRenderContextStack::PopSurfaceBrush()
{
    PopPushed(m_surfaceBrushes, "surface brush");
}

void CRenderContextStack::ClipPath(double feather, const ClipParameters* parameters)
{
    double extent = parameters ? parameters->GetOuterExtent() : 0;
    // A sharp clip stays a path: the line's reach is added to the shape as
    // polygons, cheaper than a group and a mask, and exact on vector devices.
    bool widened = false;
    if (feather <= 0 && extent > 0 && WidenPathByLine(*parameters->GetLineStyle())) {
        widened = true;
        extent = 0;
    }
    WarpCurrentPath();
    if (feather <= 0 && extent <= 0) {
        cairo_save(m_cr);
        if (widened)
            cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD); // put back by the pop's restore
        cairo_clip(m_cr);
        PushDeviceLayer({Layer::Clip, m_matrix.back(), nullptr, nullptr, 0});
        return;
    }
    // The shape is kept in device pixels for the mask made at the pop.
    DeviceLayer layer{Layer::MaskClip, m_matrix.back(), nullptr, nullptr, feather / OneLogicalPixel()};
    if (extent > 0) {
        const CLineStyle& style = *parameters->GetLineStyle();
        static constexpr cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                                      CAIRO_LINE_JOIN_BEVEL};
        layer.strokeWidth = 2 * extent / OneLogicalPixel(); // centred on the curve, its outer half counts
        layer.join = joins[static_cast<int>(style.GetJoin())];
        layer.miterLimit = style.GetMiterLimit();
    }
    layer.fillRule = cairo_get_fill_rule(m_cr);
    cairo_identity_matrix(m_cr);
    layer.path = cairo_copy_path(m_cr);
    // The mask, and the group drawn through it, need only cover the shape,
    // its stroke and the feather's reach: a small object on a large page
    // costs little.
    double x1, y1, x2, y2;
    cairo_save(m_cr);
    cairo_set_line_width(m_cr, layer.strokeWidth);
    cairo_set_line_join(m_cr, layer.join);
    cairo_set_miter_limit(m_cr, layer.miterLimit);
    if (layer.strokeWidth > 0)
        cairo_stroke_extents(m_cr, &x1, &y1, &x2, &y2);
    else
        cairo_path_extents(m_cr, &x1, &y1, &x2, &y2);
    cairo_restore(m_cr);
    double px1, py1, px2, py2;
    cairo_path_extents(m_cr, &px1, &py1, &px2, &py2);
    const double reach = layer.feather + 2;
    const auto clampTo = [](double v, int high) { return static_cast<int>(std::clamp(v, 0.0, double(high))); };
    layer.maskLeft = clampTo(std::floor(std::min(x1, px1) - reach), m_deviceWidth);
    layer.maskTop = clampTo(std::floor(std::min(y1, py1) - reach), m_deviceHeight);
    layer.maskRight = std::max(layer.maskLeft + 1, clampTo(std::ceil(std::max(x2, px2) + reach), m_deviceWidth));
    layer.maskBottom = std::max(layer.maskTop + 1, clampTo(std::ceil(std::max(y2, py2) + reach), m_deviceHeight));
    cairo_new_path(m_cr);
    cairo_save(m_cr); // undone by the pop, after the group
    cairo_rectangle(m_cr, layer.maskLeft, layer.maskTop, layer.maskRight - layer.maskLeft,
                    layer.maskBottom - layer.maskTop);
    cairo_clip(m_cr);
    ApplyMatrix();
    cairo_push_group(m_cr);
    PushDeviceLayer(std::move(layer));
}

namespace {

// Gathers every area of a stroke, united as it goes.
class UnitedAreas : public CObjectsLineVisitor {
public:
    void AddPolyPolygon(const O2DPolyPolygon& polygons) override
    {
        O2DPolyPolygon united;
        m_ok = m_ok && O2DShapeMan::GpcPolygonClip(m_areas, polygons, united, O2DShapeMan::kUnion);
        m_areas = std::move(united);
    }
    const O2DPolyPolygon& GetAreas() const { return m_areas; }
    bool IsOk() const { return m_ok; }

private:
    O2DPolyPolygon m_areas;
    bool m_ok = true;
};

} // namespace

bool CRenderContextStack::WidenPathByLine(const CLineStyle& style)
{
    // The current path's sub-paths as closed polygons in the current units.
    cairo_path_t* flat = cairo_copy_path_flat(m_cr);
    O2DPolyPolygon shape;
    std::vector<std::vector<O2DDblPoint>> lines;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& d = flat->data[i];
        if (d.header.type == CAIRO_PATH_MOVE_TO)
            lines.emplace_back();
        if ((d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO) && !lines.empty())
            lines.back().push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
    }
    cairo_path_destroy(flat);
    // The stroke as a continuous single line of the style's width, joins and side.
    CLineStyleSolid continuous(style.GetWidth());
    continuous.SetJoin(style.GetJoin(), style.GetMiterLimit());
    continuous.SetAlignment(style.GetInnerFraction(), style.GetOuterFraction());
    UnitedAreas stroke;
    for (const std::vector<O2DDblPoint>& line : lines) {
        if (line.size() < 3)
            continue;
        std::vector<CPoint>& contour = shape.BeginPolygon();
        for (const O2DDblPoint& p : line)
            contour.push_back(O2DRoundPoint(p.x, p.y));
        shape.EndPolygon();
        const size_t count = line.size();
        continuous.Generate(line.data(), &count, 1, true, stroke);
    }
    O2DPolyPolygon united;
    if (!stroke.IsOk() || !O2DShapeMan::GpcPolygonClip(shape, stroke.GetAreas(), united, O2DShapeMan::kUnion))
        return false;
    cairo_new_path(m_cr);
    for (size_t c = 0; c < united.GetPolygonCount(); ++c) {
        const CPoint* points = united.GetPoints(c);
        for (size_t k = 0; k < united.GetPointCount(c); ++k)
            (k ? cairo_line_to : cairo_move_to)(m_cr, points[k].x, points[k].y);
        cairo_close_path(m_cr);
    }
    return true;
}

void CRenderContextStack::PushClipArea(const O2DDblPoint* points, const size_t* counts, size_t polygons, double feather)
{
    cairo_new_path(m_cr);
    AppendPolygons(m_cr, points, counts, polygons, true);
    ClipPath(feather);
}

void CRenderContextStack::PushClipArea(const O2DPolyCurve& curve, double feather)
{
    cairo_new_path(m_cr);
    AppendPolyCurve(m_cr, curve);
    ClipPath(feather);
}

void CRenderContextStack::PushClipCurveArea(const O2DPolyCurve& curve, const ClipParameters& parameters)
{
    cairo_new_path(m_cr);
    AppendPolyCurve(m_cr, curve);
    ClipPath(parameters.GetFeather(), &parameters);
}

void CRenderContextStack::PushClipRect(double left, double top, double right, double bottom, double feather)
{
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, left, top, right - left, bottom - top);
    ClipPath(feather);
}

void CRenderContextStack::PopClipArea()
{
    if (m_layers.empty() || m_layers.back().kind == Layer::Transparency)
        throw std::logic_error("clip popped out of order");
    DeviceLayer layer = PopDeviceLayer(m_layers.back().kind);
    if (layer.kind == Layer::Clip) {
        cairo_restore(m_cr);
        ApplyMatrix();
        return;
    }
    // The source locks to the matrix restored by the pop; the mask is in
    // device pixels, over the part of the device the layer covers.
    cairo_pop_group_to_source(m_cr);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, layer.maskRight - layer.maskLeft,
                                                       layer.maskBottom - layer.maskTop);
    cairo_t* mc = cairo_create(mask);
    cairo_translate(mc, -layer.maskLeft, -layer.maskTop);
    cairo_append_path(mc, layer.path);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_set_fill_rule(mc, layer.fillRule);
    if (layer.strokeWidth > 0) {
        cairo_fill_preserve(mc);
        cairo_set_line_width(mc, layer.strokeWidth);
        cairo_set_line_join(mc, layer.join);
        cairo_set_miter_limit(mc, layer.miterLimit);
        cairo_stroke(mc);
    } else {
        cairo_fill(mc);
    }
    cairo_destroy(mc);
    if (layer.feather > 0)
        FeatherMask(mask, layer.feather);
    cairo_identity_matrix(m_cr);
    cairo_mask_surface(m_cr, mask, layer.maskLeft, layer.maskTop);
    cairo_surface_destroy(mask);
    cairo_path_destroy(layer.path);
    cairo_restore(m_cr);
    ApplyMatrix();
}

void CRenderContextStack::PushColourMapper(const CColourMapper& mapper)
{
    m_mappers.push_back(mapper.Clone());
}

void CRenderContextStack::PopColourMapper()
{
    PopPushed(m_mappers, "colour mapper");
}

void CRenderContextStack::PushTransparency(const CFill& transparency)
{
    cairo_push_group(m_cr);
    PushDeviceLayer({Layer::Transparency, m_matrix.back(), transparency.Clone(), nullptr, 0});
}

void CRenderContextStack::PopTransparency()
{
    DeviceLayer layer = PopDeviceLayer(Layer::Transparency);
    cairo_pop_group_to_source(m_cr);
    const CFill& t = *layer.transparency;
    if (t.IsNone()) {
        cairo_paint(m_cr);
    } else if (const auto* flat = dynamic_cast<const CTransparencyFlat*>(&t)) {
        cairo_paint_with_alpha(m_cr, flat->GetLevel() / 255.0);
    } else {
        // The transparency is placed in the coordinates it was pushed under.
        cairo_set_matrix(m_cr, &layer.matrix);
        double x1, y1, x2, y2;
        cairo_clip_extents(m_cr, &x1, &y1, &x2, &y2);
        CPaintOptions options;
        options.area = {x1, y1, x2, y2};
        if (cairo_pattern_t* mask = t.CreatePattern(options)) {
            cairo_mask(m_cr, mask);
            cairo_pattern_destroy(mask);
        } else { // a transparency that cannot draw hides nothing
            cairo_paint(m_cr);
        }
        ApplyMatrix();
    }
}

void CRenderContextStack::PushReColour(const CColour& colour)
{
    m_recolours.push_back(colour.Clone());
}

void CRenderContextStack::PopReColour()
{
    PopPushed(m_recolours, "recolour");
}

void CRenderContextStack::PushTransparencyAttributes(const CTransparencyAttributes& attributes)
{
    m_tranAttributes.push_back(attributes.Clone());
}

void CRenderContextStack::PopTransparencyAttributes()
{
    PopPushed(m_tranAttributes, "transparency attributes");
}

void CRenderContextStack::PushImageAdjustments(const CFilterParams& adjustments)
{
    std::unique_ptr<CFilterParams> kept;
    if (adjustments.CanApplyAtDrawTime() && !adjustments.IsIdentity())
        kept = adjustments.Clone();
    m_adjustments.push_back(std::move(kept));
}

void CRenderContextStack::PushColourAttributes(const CColourAttributes& attributes)
{
    // Scaled as older records convert: times 100/255, truncated toward zero.
    const auto scale = [](int v) { return static_cast<int>(v * 0.39215686274509803); };
    PushImageAdjustments(CBrightnessContrastParams(scale(attributes.GetBrightness()), scale(attributes.GetContrast())));
}

void CRenderContextStack::PopImageAdjustments()
{
    PopPushed(m_adjustments, "image adjustments");
}

void CRenderContextStack::PushMesh(const CWarpMesh* mesh)
{
    MeshEntry entry{nullptr, m_matrix.back(), m_matrix.back()};
    // A transform that flattens the plane cannot carry the warp back: nothing is warped then.
    if (mesh && !mesh->IsEmpty() && cairo_matrix_invert(&entry.inverse) == CAIRO_STATUS_SUCCESS)
        entry.mesh = std::make_unique<CWarpMesh>(*mesh);
    entry.warps = entry.mesh && !entry.mesh->IsIdentity();
    m_meshes.push_back(std::move(entry));
}

void CRenderContextStack::PopMesh()
{
    PopPushed(m_meshes, "mesh");
}

const CWarpMesh* CRenderContextStack::GetTopMesh() const
{
    return m_meshes.empty() ? nullptr : m_meshes.back().mesh.get();
}

O2DDblPoint CRenderContextStack::WarpDevicePoint(O2DDblPoint p) const
{
    if (!IsWarping())
        return p;
    const MeshEntry& e = m_meshes.back();
    cairo_matrix_transform_point(&e.inverse, &p.x, &p.y);
    p = e.mesh->ApplyTo(p);
    cairo_matrix_transform_point(&e.matrix, &p.x, &p.y);
    return p;
}

void CRenderContextStack::WarpCurrentPath()
{
    if (!IsWarping())
        return;
    const MeshEntry& e = m_meshes.back();
    // Pieces no longer than a sixteenth of the mesh box as the device shows it.
    const O2DDblRect& box = e.mesh->GetSrcBBox();
    const double scale = std::sqrt(std::fabs(e.matrix.xx * e.matrix.yy - e.matrix.xy * e.matrix.yx));
    const double maxLength = std::max(2.0, std::min(std::fabs(box.Width()), std::fabs(box.Height())) * scale / 16);
    constexpr double kTolerance = 0.1; // device pixels, as cairo flattens
    const auto map = [this](O2DDblPoint p) { return WarpDevicePoint(p); };

    cairo_save(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_path_t* path = cairo_copy_path_flat(m_cr);
    cairo_new_path(m_cr);
    std::vector<O2DDblPoint> pieces;
    O2DDblPoint start, current, warpedStart, warped;
    const auto lineTo = [&](O2DDblPoint to) {
        pieces.clear();
        const O2DDblPoint warpedTo = map(to);
        CWarpMesh::AppendWarpedSegment(map, current, warped, to, warpedTo, kTolerance, maxLength, pieces);
        for (const O2DDblPoint& p : pieces)
            cairo_line_to(m_cr, p.x, p.y);
        current = to;
        warped = warpedTo;
    };
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& d = path->data[i];
        switch (d.header.type) {
        case CAIRO_PATH_MOVE_TO:
            start = current = {path->data[i + 1].point.x, path->data[i + 1].point.y};
            warpedStart = warped = map(start);
            cairo_move_to(m_cr, warped.x, warped.y);
            break;
        case CAIRO_PATH_LINE_TO:
            lineTo({path->data[i + 1].point.x, path->data[i + 1].point.y});
            break;
        case CAIRO_PATH_CLOSE_PATH:
            if (current != start)
                lineTo(start);
            cairo_close_path(m_cr);
            current = start;
            warped = warpedStart;
            break;
        default: // a flat path has no curves
            break;
        }
    }
    cairo_path_destroy(path);
    cairo_restore(m_cr); // the path is not part of the saved state: it stays
}

void CRenderContextStack::PushShade(short shade)
{
    m_shades.push_back(shade);
}

void CRenderContextStack::PopShade()
{
    PopPushed(m_shades, "shade");
}

void CRenderContextStack::PushDrawMode(CDrawMode& mode)
{
    m_drawModes.push_back(&mode);
}

void CRenderContextStack::PopDrawMode()
{
    PopPushed(m_drawModes, "draw mode");
}

void CRenderContextStack::PushBlendMode(BlendMode mode)
{
    m_blendModes.push_back(mode);
    cairo_set_operator(m_cr, ToCairo(mode));
}

void CRenderContextStack::PopBlendMode()
{
    PopPushed(m_blendModes, "blend mode");
    cairo_set_operator(m_cr, ToCairo(CurrentBlendMode()));
}

size_t CRenderContextStack::GetPushDepth() const
{
    return (m_matrix.size() - 1) + m_pens.size() + m_brushes.size() + m_surfacePens.size() + m_surfaceBrushes.size() + m_mappers.size() + m_recolours.size()
        + m_shades.size() + m_drawModes.size() + m_blendModes.size() + m_tranAttributes.size() + m_adjustments.size()
        + m_meshes.size() + m_layers.size();
}

CPaintOptions CRenderContextStack::CurrentPaint(const O2DDblRect& area) const
{
    CPaintOptions options;
    options.mapper = CurrentMapper();
    options.recolour = CurrentRecolour();
    options.shade = CurrentShade();
    options.area = area;
    return options;
}

void CRenderContextStack::PushDeviceLayer(DeviceLayer layer)
{
    m_layers.push_back(std::move(layer));
}

CRenderContextStack::DeviceLayer CRenderContextStack::PopDeviceLayer(Layer kind)
{
    if (m_layers.empty() || m_layers.back().kind != kind)
        throw std::logic_error("render context layers popped out of order");
    DeviceLayer layer = std::move(m_layers.back());
    m_layers.pop_back();
    return layer;
}

} // namespace OrvelGDI
