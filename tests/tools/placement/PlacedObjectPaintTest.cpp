// What the window shows after an object is placed with the mouse: the view
// is painted as the window paints it (the box of what was invalidated since
// the last paint, after every event). The picture built up that way must
// equal a fresh drawing of the whole view, and the tools' feedback must stay
// by the object: what it draws elsewhere is not cleared when it changes.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CScreenRC.h"
#include "tools/create/FrameTool.h"
#include "tools/shapes/QShapeTool.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::ToolDoc;

namespace {

class HomeTool : public MouseTool {
    VT_DECLARE_DYNCREATE(HomeTool)
};
VT_IMPLEMENT_DYNCREATE(HomeTool, MouseTool)

struct PaintedDoc : ToolDoc {
    PaintedDoc() : ToolDoc(1)
    {
        RegisterShapeClasses();
        // New shapes take a black line and a white fill, as in a new site.
        doc.GetDocSettings().Set(L"DefaultBrushFill", std::make_unique<OrvelGDI::CFillSolid>(OrvelGDI::CRGBColour(0xFFFFFF)));
        doc.GetDocSettings().Set(L"DefaultPenFill", std::make_unique<OrvelGDI::CFillSolid>(OrvelGDI::CRGBColour(0)));
        doc.GetDocSettings().Set(L"DefaultLineStyle", std::make_unique<OrvelGDI::CLineStyleSolid>(750));
        doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, 20));
        Tools().SetDefaultToolClass(HomeTool::GetThisClass());
        spread = doc.GetSpread(0);
        // The whole page in the window, so that its corner shows.
        view->GoToPage(1);
        screen.assign(size_t(view->GetClientWidth()) * view->GetClientHeight(), 0);
        host.invalidated.clear();
        view->OnDraw(CRect(0, 0, view->GetClientWidth(), view->GetClientHeight()));
        Show(CRect(0, 0, view->GetClientWidth(), view->GetClientHeight()));
    }
    // The window's part: copies the view's frame into the picture on screen.
    void Show(const CRect& box)
    {
        const int w = view->GetClientWidth();
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                screen[size_t(y) * w + x] = view->GetFrameBits()[size_t(y) * w + x] & 0xFFFFFF;
    }
    // A paint as the toolkit sends it once the event is handled.
    void Paint()
    {
        if (host.invalidated.empty())
            return;
        CRect box = host.invalidated.front();
        for (const CRect& r : host.invalidated)
            box.UnionRect(box, r);
        host.invalidated.clear();
        box.IntersectRect(box, CRect(0, 0, view->GetClientWidth(), view->GetClientHeight()));
        view->OnDraw(box);
        Show(box);
    }
    CPoint OnPage(double x, double y)
    {
        const CRect page = spread->GetPageRect(0);
        const CPoint at(page.left + int32_t(page.Width() * x), page.top + int32_t(page.Height() * y));
        return view->PaperToClient(view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(at));
    }
    void PaintedDrag(CPoint from, CPoint to)
    {
        window.dragStart = IToolWindow::kDragStarted;
        view->OnMouseMove(0, from);
        Paint();
        view->OnLButtonDown(1, from);
        Paint();
        view->OnMouseMove(1, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        Paint();
        view->OnMouseMove(1, to);
        Paint();
        view->OnLButtonUp(0, to);
        Paint();
    }
    // Pixels where the window's picture differs from a full drawing now.
    int StalePixels()
    {
        const int w = view->GetClientWidth(), h = view->GetClientHeight();
        view->GetBackBuffer()->AddInvalidRegion(CRect(0, 0, w, h));
        view->OnDraw(CRect(0, 0, w, h));
        int differ = 0;
        for (size_t i = 0; i < screen.size(); ++i)
            differ += screen[i] != (view->GetFrameBits()[i] & 0xFFFFFF);
        return differ;
    }
    // Pixels far from `object` where the feedback covers the page's picture.
    int FeedbackAwayFrom(DrawObject* object)
    {
        const int w = view->GetClientWidth(), h = view->GetClientHeight();
        view->OnDraw(CRect(0, 0, w, h));
        const CRect onPaper = view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(object->GetSpreadBounds());
        const CPoint a = view->PaperToClient(onPaper.TopLeft()), b = view->PaperToClient(onPaper.BottomRight());
        CRect near = CRect(a, b).Normalized();
        near.InflateRect(kHandleReach, kHandleReach);
        const uint8_t* back = view->GetBackBuffer()->GetBits();
        int away = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t under = reinterpret_cast<const uint32_t*>(back + ptrdiff_t(y) * view->GetBackBuffer()->GetStride())[x];
                if (!near.PtInRect(CPoint(x, y)) && (under & 0xFFFFFF) != (view->GetFrameBits()[size_t(y) * w + x] & 0xFFFFFF))
                    ++away;
            }
        return away;
    }
    // Pixels of the object's own drawing, well inside its box (away from the
    // handles and the selection band), that the feedback covers.
    int CoveredInside(DrawObject* object)
    {
        const int w = view->GetClientWidth();
        view->OnDraw(CRect(0, 0, w, view->GetClientHeight()));
        const CRect onPaper = view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(object->GetSpreadBounds());
        const CPoint a = view->PaperToClient(onPaper.TopLeft()), b = view->PaperToClient(onPaper.BottomRight());
        CRect inside = CRect(a, b).Normalized();
        inside.DeflateRect(10, 10);
        const uint8_t* back = view->GetBackBuffer()->GetBits();
        int drawn = 0, covered = 0;
        for (int y = inside.top; y < inside.bottom; ++y)
            for (int x = inside.left; x < inside.right; ++x) {
                const uint32_t under = reinterpret_cast<const uint32_t*>(back + ptrdiff_t(y) * view->GetBackBuffer()->GetStride())[x] & 0xFFFFFF;
                if (under == 0xFFFFFF)
                    continue;
                ++drawn;
                covered += under != (view->GetFrameBits()[size_t(y) * w + x] & 0xFFFFFF);
            }
        return drawn ? covered : -1;
    }
    // Handles, the rotation handle and the selection band reach this far out.
    static constexpr int kHandleReach = 40;
    Spread* spread = nullptr;
    std::vector<uint32_t> screen;
};

} // namespace

TEST(PlacedObjectPaint, TheWindowShowsANewObjectOnlyWhereItWasPlaced)
{
    struct Case {
        const char* name;
        bool curved; // draws lines well inside its box
        std::function<void(PaintedDoc&)> choose;
    } cases[] = {
        {"rectangle", false,
         [](PaintedDoc& d) {
             auto* tool = d.Use<QShapeTool>();
             tool->SetShapeCommand(41430);
             tool->Activate();
         }},
        {"ellipse", true,
         [](PaintedDoc& d) {
             auto* tool = d.Use<QShapeTool>();
             tool->SetShapeCommand(41403);
             tool->Activate();
         }},
        {"text frame", false, [](PaintedDoc& d) { d.Use<FrameTool>(); }},
    };
    for (const Case& c : cases) {
        PaintedDoc d;
        c.choose(d);
        d.PaintedDrag(d.OnPage(0.3, 0.4), d.OnPage(0.7, 0.6));
        auto* placed = DrawObject::AsDrawObject(d.spread->GetTopLayer()->GetFirstChild());
        ASSERT_NE(placed, nullptr) << c.name;
        EXPECT_EQ(d.StalePixels(), 0) << c.name;
        EXPECT_EQ(d.FeedbackAwayFrom(placed), 0) << c.name;
        if (c.curved) {
            EXPECT_EQ(d.CoveredInside(placed), 0) << c.name << ": the feedback hides the shape";
        }
        // And after undo and redo, painted the same way.
        d.doc.GetUndoStack()->Undo();
        d.Paint();
        d.doc.GetUndoStack()->Redo();
        d.Paint();
        EXPECT_EQ(d.StalePixels(), 0) << c.name << " after undo and redo";
    }
}
