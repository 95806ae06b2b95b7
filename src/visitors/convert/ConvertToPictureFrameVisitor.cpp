#include "visitors/convert/ConvertToPictureFrameVisitor.h"

#include "objects/PictureObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/shapes/QuickShape.h"
#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DQuickShape.h"
#include "platform/geometry/O2DShapeMan.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CVectorRC.h"
#include "platform/raster/effects/CLayerEffects.h"

namespace {

// Contours larger than a tenth of an inch either way are fitted with
// smooth curves; smaller ones stay polylines.
constexpr int32_t kSmoothAbove = 7200;
constexpr double kFlatness = 10;
constexpr double kFitTolerance = 250;
// Sharper turns stay corners: a smooth fit through a polygon's corners
// would bulge it well outside the outline.
constexpr int kCornerAngle = 45;

// One contour of the union as a sub-curve: a large one cleaned of repeated
// points and fitted, a small one cleaned of points on straight runs too;
// slivers of two points or fewer go.
void AddUnionContour(O2DPolyCurve& out, const CPoint* points, size_t count)
{
    O2DArrayPoint contour(points, count);
    const CRect box = contour.GetBBox();
    const bool smooth = box.Width() > kSmoothAbove || box.Height() > kSmoothAbove;
    contour.Clean(smooth ? -1 : 1);
    if (contour.GetSize() > 1 && contour[0] == contour[contour.GetSize() - 1])
        contour.RemoveAt(contour.GetSize() - 1);
    if (contour.GetSize() <= 2)
        return;
    if (smooth) {
        O2DCurve fitted;
        if (O2DGeometry::FitCurve(fitted, contour.GetData(), static_cast<int>(contour.GetSize()), true, kFitTolerance,
                                  false, kCornerAngle, -1, 1, 1000)) {
            out.Add(std::move(fitted));
            return;
        }
    }
    O2DPolyPolygon polygon;
    polygon.AddPolygon(contour);
    out.AddCurves(polygon, true);
}

} // namespace

ConvertToPictureFrameVisitor::ConvertToPictureFrameVisitor(KendrelDoc* document)
    : Visitor(0, true), m_document(document), m_result(document)
{
}

ConvertToPictureFrameVisitor::~ConvertToPictureFrameVisitor() = default;

void ConvertToPictureFrameVisitor::Merge(O2DPolyCurve curve, const DrawObject& object)
{
    curve.Transform(object.GetLocalTransform());
    if (!curve.HasPoints())
        return;
    if (!m_merged.HasPoints() || !m_merged.GetBBox().Normalized().Intersects(curve.GetBBox().Normalized())) {
        m_merged.AddCurves(curve);
        return;
    }
    O2DPolyPolygon merged;
    O2DPolyPolygon added;
    m_merged.ExpandAdaptive(merged, kFlatness);
    curve.ExpandAdaptive(added, kFlatness);
    O2DPolyPolygon united;
    // A union the clipper refuses keeps both as separate contours.
    if (!O2DShapeMan::GpcPolygonClip(merged, added, united, O2DShapeMan::kUnion)) {
        m_merged.AddCurves(curve);
        return;
    }
    m_merged.DeleteAll();
    for (size_t i = 0; i < united.GetPolygonCount(); ++i)
        AddUnionContour(m_merged, united.GetPoints(i), united.GetPointCount(i));
}

int ConvertToPictureFrameVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!object)
        return WALK_SKIP_CHILDREN;
    m_sources.push_back(object.Get());
    OrvelGDI::CVectorRC rc;
    object->DrawShape(rc);
    for (const OrvelGDI::CVectorRC::Record& record : rc.GetRecords())
        Merge(record.curve, *object);
    return WALK_CONTINUE;
}

int ConvertToPictureFrameVisitor::VisitQuickShape(Visited<QuickShape> shape)
{
    if (!shape)
        return WALK_SKIP_CHILDREN;
    m_sources.push_back(shape.Get());
    O2DPolyCurve outline;
    shape->GetQuickShape().GetOutline(outline, CRect(CPoint(0, 0), shape->GetObjectSize()));
    Merge(std::move(outline), *shape);
    return WALK_CONTINUE;
}

int ConvertToPictureFrameVisitor::VisitPolyCurveObject(Visited<PolyCurveObject> curve)
{
    if (!curve)
        return WALK_SKIP_CHILDREN;
    m_sources.push_back(curve.Get());
    Merge(curve->GetCurve(), *curve);
    return WALK_CONTINUE;
}

Selection& ConvertToPictureFrameVisitor::BuildPictureFrame()
{
    if (m_made || m_sources.empty() || !m_merged.HasPoints())
        return m_result;
    DrawObject& source = *m_sources.front();
    const O2DLtGeneral local = source.GetLocalTransform();
    O2DPolyCurve clip = m_merged;
    clip.Transform(local.GetInverse());
    auto frame = std::make_unique<PictureObject>();
    frame->SetIsFrameObject(true);
    frame->SetTransform(local);
    // An empty frame: the line of the source, never its fill.
    if (const OrvelGDI::CFill* fill = source.GetPenFill())
        frame->SetPenFill(*fill);
    if (const OrvelGDI::CFill* fill = source.GetPenTransparency())
        frame->SetPenTransparency(*fill);
    if (const OrvelGDI::CLineStyle* style = source.GetLineStyle())
        frame->SetLineStyle(*style);
    frame->SetPolyFillMode(source.GetPolyFillMode());
    frame->SetClipArea(clip, true);
    frame->InvalidateBounds();
    if (CLayerEffects* effects = source.GetLayerEffects(false))
        if (CLayerEffects* copy = frame->EditLayerEffects(true))
            *copy = *effects;
    m_made = std::move(frame);
    m_result.Add(m_made.get());
    return m_result;
}

std::unique_ptr<DrawObject> ConvertToPictureFrameVisitor::TakeResult()
{
    m_result.Clear();
    return std::move(m_made);
}
