#pragma once
// A page view with one curve object built from client points, for the
// curve tools' tests: conversions between the curve and the window, and
// clicks that the scripted window reports as released within the wait.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/classlib/CCmdUI.h"

#include <vector>

namespace vt::test {

struct CurveScene {
    CurveScene()
    {
        RegisterShapeClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        spread = d.doc.GetSpread(0);
    }
    CPoint OnSpread(CPoint client)
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    CPoint ClientOf(CPoint onSpread)
    {
        return d.view->PaperToClient(d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(onSpread));
    }
    // A curve object of straight segments through client points (one list
    // per sub-curve), selected.
    PolyCurveObject* AddCurve(const std::vector<std::vector<CPoint>>& subs, bool closed = false)
    {
        O2DPolyCurve poly;
        for (const auto& points : subs) {
            O2DCurve& c = poly.AddNew();
            for (size_t i = 0; i < points.size(); ++i) {
                if (i == 0)
                    c.StartCurve(OnSpread(points[i]));
                else
                    c.AddLine(OnSpread(points[i]));
            }
            if (closed)
                c.AddClose();
        }
        curve = new PolyCurveObject();
        curve->SetCurve(poly);
        curve->RecalcBounds();
        spread->GetTopLayer()->AppendChild(curve);
        d.view->SelectObject(curve, true);
        return curve;
    }
    CPoint ClientOfPoint(size_t sub, size_t i) { return ClientOf(curve->GetSubCurve(sub).GetPoint(i)); }
    const O2DCurve& Sub(size_t i) const { return curve->GetSubCurve(i); }
    OCCmdStack& Stack() { return *d.doc.GetUndoStack(); }
    std::wstring LastStep() { return Stack().GetUndo(0); }
    // A press released within the wait for a drag.
    void Click(CPoint at, uint32_t flags = 0)
    {
        d.window.dragStart = IToolWindow::kButtonReleased;
        d.view->OnMouseMove(flags, at);
        d.Drag({at, at}, flags);
        d.window.dragStart = IToolWindow::kNoDragStart;
    }
    // A press dragged through client points.
    void DragThrough(std::initializer_list<CPoint> points, uint32_t flags = 0)
    {
        d.window.dragStart = IToolWindow::kDragStarted;
        d.view->OnMouseMove(flags, *points.begin());
        d.Drag(points, flags);
        d.window.dragStart = IToolWindow::kNoDragStart;
    }
    bool Command(uint32_t id) { return d.view->OnCmdMsg(id, CN_COMMAND, nullptr); }
    CCmdUI Update(uint32_t id)
    {
        CCmdUI ui(id);
        d.view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return ui;
    }
    std::vector<PolyCurveObject*> Curves() const
    {
        std::vector<PolyCurveObject*> found;
        for (Tree* o = spread->GetTopLayer()->GetFirstChild(); o; o = o->GetNextSibling())
            if (auto* c = dynamic_cast<PolyCurveObject*>(o))
                found.push_back(c);
        return found;
    }

    ToolDoc d{1};
    Spread* spread = nullptr;
    PolyCurveObject* curve = nullptr;
};

} // namespace vt::test
