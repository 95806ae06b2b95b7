#include "commands/objects/JoinCurvesCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/CurveLook.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/TreeConnection.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DMapCurves.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DShapeMan.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CVectorRC.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kFlatness = 1;
constexpr double kMapTolerance = 4;
constexpr int32_t kFitAbove = 7200;   // contours larger than this either way are fitted
constexpr int64_t kSliverLength = 1000; // contours no longer than this are dropped
constexpr int kSmoothness = 8;

// The contour's length without its closing segment, each step truncated.
int64_t OpenLength(const CPoint* points, size_t count)
{
    int64_t length = 0;
    for (size_t i = 1; i < count; ++i)
        length += static_cast<int64_t>(
            std::hypot(double(points[i].x) - points[i - 1].x, double(points[i].y) - points[i - 1].y));
    return length;
}

// The fitting tolerance for a smoothness (0 to 100) over a box.
double FitTolerance(const CRect& box, int smoothness)
{
    const double factor = smoothness < 50 ? smoothness * 0.01 / 50 : (smoothness - 50) * 0.09 / 50 + 0.01;
    const double g = std::hypot(double(box.Width()), double(box.Height())) * factor;
    return static_cast<double>((std::lround(g) + std::lround(g + 1)) / 2);
}

} // namespace

JoinCurvesCmd::~JoinCurvesCmd() = default;

O2DPolyCurve JoinCurvesCmd::CurvesOf(DrawObject& object)
{
    if (object.IsGroup()) {
        // A group draws nothing of its own: its members' outlines, each
        // through its place in the group.
        O2DPolyCurve all;
        for (Tree* t = object.GetFirstChild(); t; t = t->GetNextSibling())
            if (DrawObject* member = DrawObject::AsDrawObject(t)) {
                O2DPolyCurve curves = CurvesOf(*member);
                curves.Transform(member->GetLocalTransform());
                all.AddCurves(curves);
            }
        return all;
    }
    // A context records only the paths that are painted: a copy painted
    // solid gives the outline of an object that has no fill or line.
    std::unique_ptr<DrawObject> painted = object.Clone(false);
    painted->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0)));
    OrvelGDI::CVectorRC rc;
    painted->DrawShape(rc);
    O2DPolyCurve curves;
    for (const OrvelGDI::CVectorRC::Record& record : rc.GetRecords())
        curves.AddCurves(record.curve);
    return curves;
}

void JoinCurvesCmd::AddContour(O2DPolyCurve& result, const CPoint* points, size_t count, int smoothness)
{
    std::vector<CPoint> clean;
    for (size_t i = 0; i < count; ++i)
        if (clean.empty() || clean.back() != points[i])
            clean.push_back(points[i]);
    if (clean.size() > 1 && clean.front() == clean.back())
        clean.pop_back();
    if (clean.empty())
        return;
    O2DPolyPolygon polygon;
    polygon.AddPolygon(clean.data(), clean.size());
    const CRect box = polygon.GetBBox();
    if (box.Width() > kFitAbove || box.Height() > kFitAbove) {
        O2DCurve fitted;
        if (O2DGeometry::FitCurve(fitted, clean.data(), static_cast<int>(clean.size()), true,
                                  FitTolerance(box, smoothness), false, 0, -1, 1, 1000)) {
            result.Add(std::move(fitted));
            return;
        }
    }
    result.AddCurves(polygon, true);
}

std::unique_ptr<PolyCurveObject> JoinCurvesCmd::BuildResult() const
{
    const std::vector<DrawObject*> objects = SelectedObjects(*GetSelection());
    if (objects.empty())
        return nullptr;
    DrawObject* base = objects.front();
    auto result = std::make_unique<PolyCurveObject>();
    const O2DLtGeneral local = base->GetLocalTransform();
    result->SetTransform(local);

    // The look comes from the innermost first member of a group.
    DrawObject* source = base;
    while (source->IsGroup() && DrawObject::AsDrawObject(source->GetFirstChild()))
        source = DrawObject::AsDrawObject(source->GetFirstChild());
    CopyCurveLook(*source, *result, false);

    std::vector<O2DPolyCurve> curves{CurvesOf(*base)};
    std::vector<O2DPolyPolygon> polygons(1);
    curves.front().ExpandAdaptive(polygons.front(), kFlatness);
    O2DPolyPolygon outline = polygons.front();
    const O2DLtGeneral toResult = local.GetInverse();
    int clipped = 1;
    for (size_t i = 1; i < objects.size() && clipped != 0; ++i) {
        O2DLtGeneral t = objects[i]->GetLocalTransform();
        t *= toResult;
        O2DPolyCurve other = CurvesOf(*objects[i]);
        other.Transform(t);
        O2DPolyPolygon flat;
        other.ExpandAdaptive(flat, kFlatness);
        curves.push_back(std::move(other));
        polygons.push_back(flat);
        O2DPolyPolygon out;
        clipped = O2DShapeMan::GpcPolygonClip(outline, flat, out, m_operation);
        outline = std::move(out);
    }

    O2DPolyCurve shape;
    if (clipped == 0) {
        shape.AddCurves(outline, true);
    } else if (O2DMapCurves::MapExpandedCurves(curves, polygons, outline, shape, kMapTolerance) != 0) {
        shape.DeleteAll();
        for (size_t c = 0; c < outline.GetPolygonCount(); ++c)
            AddContour(shape, outline.GetPoints(c), outline.GetPointCount(c), kSmoothness);
    }
    // Slivers the clipping leaves go, with the sub-curve made from each.
    if (outline.GetPolygonCount() == shape.GetSize())
        for (size_t c = outline.GetPolygonCount(); c-- > 0;) {
            const size_t count = outline.GetPointCount(c);
            if (count > 0 && OpenLength(outline.GetPoints(c), count) <= kSliverLength)
                shape.RemoveAt(c);
        }
    if (!shape.HasPoints())
        return nullptr;
    result->SetCurve(shape);
    return result;
}

void JoinCurvesCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving);
    std::unique_ptr<PolyCurveObject> result = BuildResult();
    if (!result) {
        NotifyViews(CmdHint::kSelectionChanged);
        NotifyViews(CmdHint::kShowFeedback);
        return;
    }
    DrawObject* base = SelectedObjects(*GetSelection()).front();
    PolyCurveObject* curve = result.release();
    m_insert = new InsertObject(curve, base, InsertObject::kBefore, true);
    m_insert->Do();
    m_delete = new DeleteCmd(true);
    Selection inputs = *GetSelection();
    m_delete->DoSelection(inputs);
    Selection now(selection.GetDocument());
    now.Add(curve);
    NotifyViews(CmdHint::kSelectionChanged, &now);
    NotifyViews(CmdHint::kShowFeedback, &now);
    SetSelection(now);
}

void JoinCurvesCmd::Undo()
{
    if (m_delete)
        m_delete->Undo();
    if (m_insert)
        m_insert->Undo();
}

void JoinCurvesCmd::Redo()
{
    if (m_insert)
        m_insert->Redo();
    if (m_delete)
        m_delete->Redo();
}
