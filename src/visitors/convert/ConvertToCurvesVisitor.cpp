#include "visitors/convert/ConvertToCurvesVisitor.h"

#include "attributes/WebExportInfo.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CVectorRC.h"
#include "platform/raster/effects/CLayerEffects.h"

#include <cmath>

namespace {

// A copy of the fill, moved with the points it paints.
std::unique_ptr<OrvelGDI::CFill> Converted(const OrvelGDI::CFill* fill, const O2DLtGeneral& linear)
{
    if (!fill)
        return nullptr;
    std::unique_ptr<OrvelGDI::CFill> copy = fill->Clone();
    copy->Transform(linear);
    return copy;
}

} // namespace

ConvertToCurvesVisitor::ConvertToCurvesVisitor(KendrelDoc* document)
    : Visitor(0, true), m_document(document), m_result(document)
{
}

ConvertToCurvesVisitor::~ConvertToCurvesVisitor() = default;

std::unique_ptr<DrawObject> ConvertToCurvesVisitor::TakeResult()
{
    m_result.Clear();
    return std::move(m_made);
}

int ConvertToCurvesVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!object)
        return WALK_SKIP_CHILDREN;
    OrvelGDI::CVectorRC rc;
    object->DrawShape(rc);
    if (!m_document)
        return WALK_SKIP_CHILDREN;
    int count = 0;
    for (const OrvelGDI::CVectorRC::Record& record : rc.GetRecords())
        count += record.curve.IsEmpty() ? 0 : 1;
    if (count == 0)
        return WALK_CONTINUE;

    // The object's place split into its linear part and its move. The new
    // curves carry the turn, skew and any mirror in their points and keep a
    // positive scale and the move as their transform, so they look as the
    // object did.
    const O2DLtGeneral local = object->GetLocalTransform();
    O2DLtTranslate move;
    O2DLtScale scale;
    O2DLtRotate turn;
    double shear = 0;
    local.DecomposeGeometrically(move, scale, turn, shear);
    const double sx = std::fabs(scale.GetScaleX()) > 0 ? std::fabs(scale.GetScaleX()) : 1.0;
    const double sy = std::fabs(scale.GetScaleY()) > 0 ? std::fabs(scale.GetScaleY()) : 1.0;
    O2DLtGeneral linear = local;
    linear.Combine(O2DLtTranslate(-local.GetM13(), -local.GetM23()));
    O2DLtGeneral intoPoints = linear;
    intoPoints.Combine(O2DLtScale(1 / sx, 1 / sy));
    O2DLtGeneral place(O2DLtScale(sx, sy));
    place.Combine(O2DLtTranslate(local.GetM13(), local.GetM23()));

    std::unique_ptr<GroupObject> group;
    if (count > 1) {
        group = std::make_unique<GroupObject>();
        group->GetWebExportInfo(true)->treeOutputType = WebExportInfo::kSingleGraphic;
    }
    std::unique_ptr<DrawObject> single;
    for (const OrvelGDI::CVectorRC::Record& record : rc.GetRecords()) {
        if (record.curve.IsEmpty())
            continue;
        auto curve = std::make_unique<PolyCurveObject>();
        curve->SetWrapOutline(object->GetWrapOutline());
        curve->SetPolyFillMode(object->GetPolyFillMode());
        // Unset parts are none: a curve draws only what the object drew.
        curve->SetBrushFill(OrvelGDI::CFill::GetNull());
        curve->SetPenFill(OrvelGDI::CFill::GetNull());
        if (record.brush) {
            curve->SetBrushFill(*Converted(&record.brush->GetFill(), intoPoints));
            if (auto t = Converted(record.brush->GetTransparency(), intoPoints))
                curve->SetBrushTransparency(*t);
        }
        if (record.pen) {
            curve->SetPenFill(*Converted(&record.pen->GetPaint().GetFill(), intoPoints));
            if (auto t = Converted(record.pen->GetPaint().GetTransparency(), intoPoints))
                curve->SetPenTransparency(*t);
            curve->SetLineStyle(record.pen->GetLineStyle());
        }
        O2DPolyCurve points = record.curve;
        points.Transform(intoPoints);
        curve->SetCurve(points);
        curve->SetTransform(place);
        if (group)
            group->AppendChild(curve.release());
        else
            single = std::move(curve);
    }
    if (group)
        group->NormaliseOrigin();
    m_made = group ? std::unique_ptr<DrawObject>(std::move(group)) : std::move(single);
    m_result.Add(m_made.get());
    if (CLayerEffects* effects = object->GetLayerEffects(false))
        if (CLayerEffects* copy = m_made->EditLayerEffects(true))
            *copy = *effects;
    return WALK_CONTINUE;
}

int ConvertToCurvesVisitor::VisitGroupObject(Visited<GroupObject>)
{
    return WALK_CONTINUE;
}

int ConvertToCurvesVisitor::VisitTextObject(Visited<TextObject> text)
{
    const int result = VisitDrawObject(text.As<DrawObject>());
    return result == WALK_CONTINUE ? WALK_SKIP_CHILDREN : result;
}
