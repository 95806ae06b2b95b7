#pragma once
// A page with one shape selected under the fill or the transparency tool,
// and what the fill tests read of it.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/graphics/CFillGradient.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "tools/fill/FillEdit.h"
#include "tools/fill/FillEditTool.h"
#include "tools/fill/TransEditTool.h"
#include "tools/select/SelectTool.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt::test {

struct FillScene {
    explicit FillScene(bool transparency = false, const OrvelGDI::CFill* fill = nullptr)
    {
        RegisterShapeClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, 20));
        d.Tools().SetDefaultToolClass(SelectTool::GetThisClass());
        spread = d.doc.GetSpread(0);
        shape = AddShape({200, 150}, {400, 250});
        if (fill)
            shape->SetBrushFill(*fill);
        d.view->SelectObject(shape, true);
        d.view->SetToolByClass(transparency ? TransEditTool::GetThisClass() : FillEditTool::GetThisClass());
        tool = dynamic_cast<BaseFillTransEditTool*>(d.view->GetTool());
    }
    QuickShape* AddShape(CPoint topLeft, CPoint bottomRight)
    {
        auto* made = new QuickShape();
        const O2DLtGeneral toSpread = d.view->GetTileEngine()->GetViewToSpreadTransform(spread);
        made->InitialiseInRect(CRect(toSpread.Applied(d.view->ClientToPaper(topLeft)),
                                     toSpread.Applied(d.view->ClientToPaper(bottomRight))));
        spread->GetTopLayer()->AppendChild(made);
        return made;
    }
    const OrvelGDI::CFill* Fill() const { return shape->GetBrushFill(); }
    const OrvelGDI::CFillGradient* Gradient() const
    {
        return dynamic_cast<const OrvelGDI::CFillGradient*>(tool->IsTransparencyTool()
                                                                 ? shape->GetBrushTransparency()
                                                                 : shape->GetBrushFill());
    }
    // The stops' colours (RGB) and positions of the object's gradient.
    std::vector<std::pair<uint32_t, int>> Stops() const
    {
        std::vector<std::pair<uint32_t, int>> stops;
        if (const auto* g = Gradient())
            for (size_t i = 0; i < g->GetCount(); ++i)
                stops.emplace_back(g->GetAt(i).GetColour().GetRGB() & 0xFFFFFF, g->GetAt(i).GetPosition());
        return stops;
    }
    CPoint Client(O2DDblPoint own) const
    {
        const CPoint p(int32_t(std::lround(own.x)), int32_t(std::lround(own.y)));
        return d.view->PaperToClient(d.view->GetTileEngine()->GetObjectToViewTransform(shape).Applied(p));
    }
    O2DDblPoint Own(CPoint client) const
    {
        const CPoint p = d.view->GetTileEngine()->GetViewToObjectTransform(shape).Applied(d.view->ClientToPaper(client));
        return O2DDblPoint(p.x, p.y);
    }
    void Drag(CPoint from, CPoint to, uint32_t flags = 0)
    {
        d.window.dragStart = IToolWindow::kDragStarted;
        d.view->OnMouseMove(0, from);
        d.view->OnLButtonDown(flags | 1, from);
        d.view->OnMouseMove(flags | 1, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        d.view->OnMouseMove(flags | 1, to);
        d.view->OnLButtonUp(flags, to);
    }
    void Click(CPoint at)
    {
        d.window.dragStart = IToolWindow::kButtonReleased;
        d.view->OnMouseMove(0, at);
        d.view->OnLButtonDown(1, at);
        d.view->OnLButtonUp(0, at);
    }
    KendrelCmdStack& Stack() { return *static_cast<KendrelCmdStack*>(d.doc.GetUndoStack()); }
    FillEdit* Editor() const { return tool->GetEditor(); }

    ToolDoc d{1};
    Spread* spread = nullptr;
    QuickShape* shape = nullptr;
    BaseFillTransEditTool* tool = nullptr;
};

using StopList = std::vector<std::pair<uint32_t, int>>;

// The fill with its stops replaced by these colours (RGB) at these positions.
template <class Fill>
Fill WithStops(Fill fill, const StopList& stops)
{
    fill.RemoveAll();
    for (const auto& [rgb, position] : stops)
        fill.Add(OrvelGDI::CColourIntPair(OrvelGDI::CRGBColour(rgb), position));
    return fill;
}

// A linear fill (or transparency) of the stops across the scene's shape,
// through its middle from client (220, 200) to (380, 200).
template <class Linear>
Linear Across(FillScene& s, const StopList& stops)
{
    Linear fill = WithStops(Linear(), stops);
    fill.SetControls(s.Own({220, 200}), s.Own({380, 200}));
    return fill;
}

} // namespace vt::test
