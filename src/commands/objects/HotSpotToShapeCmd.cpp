#include "commands/objects/HotSpotToShapeCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/JoinCurvesCmd.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/shapes/HotSpot.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"

namespace {
constexpr double kHotSpotFlatness = 250;
}

O2DArrayPoint HotSpotToShapeCmd::PointsOf(DrawObject& object)
{
    if (auto* spot = dynamic_cast<HotSpot*>(&object))
        return spot->GetPointsCopy();
    O2DPolyPolygon polygons;
    JoinCurvesCmd::CurvesOf(object).ExpandAdaptive(polygons, kHotSpotFlatness);
    O2DArrayPoint points;
    if (polygons.GetPolygonCount() > 0 && polygons.GetPointCount(0) > 2) {
        points = O2DArrayPoint(polygons.GetPoints(0), polygons.GetPointCount(0));
        if (points.GetSize() > 1 && points[0] == points[points.GetSize() - 1])
            points.RemoveAt(points.GetSize() - 1);
        return points;
    }
    const CRect box = object.GetBBox();
    for (CPoint p : {box.TopLeft(), CPoint(box.right, box.top), box.BottomRight(), CPoint(box.left, box.bottom)})
        points.Add(p);
    return points;
}

bool HotSpotToShapeCmd::Pair(HotSpot*& spot, DrawObject*& shape) const
{
    const std::vector<DrawObject*> objects = GetSelection() ? SelectedObjects(*GetSelection()) : std::vector<DrawObject*>{};
    if (objects.size() != 2)
        return false;
    spot = dynamic_cast<HotSpot*>(objects[0]);
    shape = objects[1];
    if (!spot) {
        spot = dynamic_cast<HotSpot*>(objects[1]);
        shape = objects[0];
    }
    return spot != nullptr;
}

void HotSpotToShapeCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void HotSpotToShapeCmd::Redo()
{
    HotSpot* spot = nullptr;
    DrawObject* shape = nullptr;
    Spread* spread = nullptr;
    if (!Pair(spot, shape) || !(spread = SpreadOf(spot)) || !spread->GetTopLayer())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_points = spot->GetPointsCopy();
    spot->SetPoints(PointsOf(*shape));
    m_transform = spot->GetLocalTransform();
    spot->SetTransform(shape->GetLocalTransform());
    DrawObject* parent = spot->GetDrawParent();
    m_place = std::make_unique<TreeConnection>(spot, true);
    InvalidateBoxesUpwards(parent);
    spread->GetTopLayer()->AppendChild(spot);
    InvalidateBoxesUpwards(spot);
    spot->Invalidate();
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}

void HotSpotToShapeCmd::Undo()
{
    HotSpot* spot = nullptr;
    DrawObject* shape = nullptr;
    if (!m_place || !Pair(spot, shape))
        return;
    NotifyViews(CmdHint::kHideFeedback);
    DrawObject* parent = spot->GetDrawParent();
    spot->Unlink();
    InvalidateBoxesUpwards(parent);
    m_place->Restore();
    m_place.reset();
    InvalidateBoxesUpwards(spot);
    spot->SetTransform(m_transform);
    spot->SetPoints(m_points);
    spot->Invalidate();
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}
