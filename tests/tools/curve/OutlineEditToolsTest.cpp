// The crop and wrap outline tools on a page view: the crop an uncropped
// object starts from, double-clicks that reset and remove the crop, node
// edits of the outline, and moving the object under its fixed outline.
#include "CurveTestSupport.h"

#include "attributes/Border.h"
#include "objects/WrapStyles.h"
#include "tools/ContextBarEdit.h"
#include "tools/curve/CropFeatherBox.h"
#include "tools/curve/IrregularCropTool.h"
#include "tools/curve/IrregularWrapTool.h"
#include "tools/curve/RegularCropTool.h"
#include "tools/select/SelectHitTest.h"

#include <gtest/gtest.h>

using vt::test::CurveScene;

namespace {

template <class T>
struct OutlineScene : CurveScene {
    OutlineScene()
    {
        AddCurve({{{100, 100}, {300, 100}, {300, 250}, {100, 250}}}, true);
        Stack().Clear();
    }
    T* Start()
    {
        tool = d.Use<T>();
        return tool;
    }
    // The outline's box on the page, in client pixels.
    CRect OnScreen(const O2DPolyCurve& outline)
    {
        const CRect box = curve->GetTotalTransform().Applied(outline.GetBBox()).Normalized();
        return CRect(ClientOf(box.TopLeft()), ClientOf(box.BottomRight()));
    }
    void DoubleClick(CPoint at)
    {
        d.view->OnMouseMove(0, at);
        d.view->OnLButtonDblClk(1, at);
    }
    T* tool = nullptr;
};

using CropScene = OutlineScene<IrregularCropTool>;
using WrapScene = OutlineScene<IrregularWrapTool>;

} // namespace

TEST(IrregularCropTool, AnUncroppedObjectStartsFromItsFullOutlineAndADoubleClickRemovesIt)
{
    CropScene s;
    IrregularCropTool* tool = s.Start();
    ASSERT_TRUE(s.curve->GetClipArea().HasPoints());
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(100, 100, 300, 250));
    EXPECT_TRUE(tool->IsDefaultOutline());
    EXPECT_EQ(s.Stack().GetSize(), 0) << "the starting crop is no edit";

    s.DoubleClick({200, 170});
    EXPECT_FALSE(s.curve->GetClipArea().HasPoints());
    EXPECT_EQ(s.Stack().GetSize(), 1);
    EXPECT_NE(s.d.view->GetTool(), tool) << "nothing is left to crop here";
}

TEST(IrregularCropTool, AClosedShapeStartsFromItsOwnOutline)
{
    CurveScene s;
    s.AddCurve({{{100, 250}, {200, 100}, {300, 250}}}, true);
    s.d.Use<IrregularCropTool>();
    EXPECT_EQ(s.curve->GetClipArea(), s.curve->GetCurve()) << "the triangle, not its box";
}

TEST(IrregularCropTool, ADoubleClickResetsAnEditedCropThenRemovesIt)
{
    CropScene s;
    O2DPolyCurve small;
    small.AddRect(CRect(s.OnSpread({150, 150}), s.OnSpread({250, 200})));
    s.curve->SetClipArea(small, true);
    IrregularCropTool* tool = s.Start();
    EXPECT_FALSE(tool->IsDefaultOutline());
    s.DoubleClick({200, 170});
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(100, 100, 300, 250));
    s.DoubleClick({200, 170});
    EXPECT_FALSE(s.curve->GetClipArea().HasPoints());
    EXPECT_EQ(s.Stack().GetSize(), 2);
}

TEST(IrregularCropTool, DoubleClicksLeaveAnObjectCroppedToItsWrap)
{
    CropScene s;
    O2DPolyCurve small;
    small.AddRect(CRect(s.OnSpread({150, 150}), s.OnSpread({250, 200})));
    s.curve->SetClipArea(small, true);
    s.curve->SetCropToWrap(true);
    s.Start();
    s.DoubleClick({200, 170});
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(150, 150, 250, 200));
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(IrregularCropTool, ACropNodeDragEditsTheCropNotTheCurve)
{
    CropScene s;
    s.Start();
    const O2DPolyCurve shape = s.curve->GetCurve();
    s.Click({300, 250});
    s.DragThrough({{300, 250}, {280, 230}, {260, 210}});
    EXPECT_EQ(s.curve->GetCurve(), shape);
    bool moved = false;
    for (const O2DCurve& c : s.curve->GetClipArea())
        for (const CPoint& p : c.GetPoints())
            moved = moved || s.ClientOf(s.curve->GetTotalTransform().Applied(p)) == CPoint(260, 210);
    EXPECT_TRUE(moved);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(100, 100, 300, 250));
}

TEST(IrregularCropTool, DraggingTheObjectMovesItUnderItsFixedCrop)
{
    CropScene s;
    O2DPolyCurve small;
    small.AddRect(CRect(s.OnSpread({150, 150}), s.OnSpread({250, 200})));
    s.curve->SetClipArea(small, true);
    s.Start();
    const O2DLtGeneral before = s.curve->GetTotalTransform();
    s.DragThrough({{200, 120}, {220, 130}, {240, 140}});
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(150, 150, 250, 200)) << "the crop stays on the page";
    const CPoint moved = s.OnSpread({240, 140}) - s.OnSpread({200, 120});
    EXPECT_EQ(s.curve->GetTotalTransform().Applied(s.curve->GetCurve()[0].GetFirstPoint()),
              s.OnSpread({100, 100}) + moved);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.LastStep(), L"Pan Cropped Object");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.curve->GetTotalTransform().Applied(CPoint(1000, 1000)), before.Applied(CPoint(1000, 1000)));
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(150, 150, 250, 200));
}

TEST(IrregularCropTool, CloseCurveStaysDisabled)
{
    CropScene s;
    s.Start();
    s.Click({300, 250});
    EXPECT_FALSE(s.Update(PolyCurveEditor::kCmdCloseCurve).m_enabled.value_or(true));
}

TEST(IrregularWrapTool, AnObjectThatWrapsNoTextLeavesTheTool)
{
    WrapScene s;
    s.d.view->SetToolByClass(IrregularWrapTool::GetThisClass());
    EXPECT_EQ(dynamic_cast<IrregularWrapTool*>(s.d.view->GetTool()), nullptr);
}

TEST(IrregularWrapTool, TheAutomaticOutlineBecomesTheCustomOneAndNodeDragsEditIt)
{
    WrapScene s;
    s.curve->SetWrapSettings(CRect(0, 0, 0, 0), Story::WRAP_TIGHT, Story::WRAP_SIDE_ALL);
    s.curve->UpdateWrapOutline();
    const O2DPolyCurve automatic = s.curve->GetWrapOutline().GetOutline();
    ASSERT_TRUE(automatic.HasPoints());
    IrregularWrapTool* tool = s.Start();
    ASSERT_EQ(s.d.view->GetTool(), tool);
    EXPECT_TRUE(s.curve->IsCustomWrapOutline());
    EXPECT_EQ(s.curve->GetWrapOutline().GetOutline(), automatic);

    const O2DPolyCurve shape = s.curve->GetCurve();
    const CPoint node = s.ClientOf(s.curve->GetTotalTransform().Applied(automatic[0].GetFirstPoint()));
    s.Click(node);
    s.DragThrough({node, node + CPoint(-10, -10), node + CPoint(-20, -20)});
    EXPECT_EQ(s.curve->GetCurve(), shape);
    EXPECT_NE(s.curve->GetWrapOutline().GetOutline(), automatic);
    EXPECT_EQ(s.Stack().GetSize(), 1);
}

TEST(IrregularWrapTool, DraggingTheObjectKeepsTheWrapOutlineOnThePage)
{
    WrapScene s;
    s.curve->SetWrapSettings(CRect(0, 0, 0, 0), Story::WRAP_TIGHT, Story::WRAP_SIDE_ALL);
    s.curve->UpdateWrapOutline();
    s.Start();
    const CRect outline = s.OnScreen(s.curve->GetWrapOutline().GetOutline());
    s.DragThrough({{200, 170}, {220, 180}, {240, 190}});
    EXPECT_EQ(s.OnScreen(s.curve->GetWrapOutline().GetOutline()), outline);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.LastStep(), L"Pan Curve Nodes");
}

namespace {

struct SquareCropScene : OutlineScene<RegularCropTool> {
    // The client point over a selection handle of the object (-1 when none).
    CPoint HandleAt(int handle)
    {
        for (int y = 80; y <= 270; ++y)
            for (int x = 80; x <= 330; ++x) {
                d.view->OnMouseMove(0, {x, y});
                if (tool->GetDragMode() == SelectHit::kResizeHandle && tool->GetHitHandle() == handle)
                    return CPoint(x, y);
            }
        return CPoint(-1, -1);
    }
};

} // namespace

TEST(RegularCropTool, AHandleDragTrimsTheObjectToARectangleInOneStep)
{
    SquareCropScene s;
    s.Start();
    const CPoint right = s.HandleAt(3);
    ASSERT_NE(right, CPoint(-1, -1));
    std::wstring status;
    ASSERT_TRUE(s.tool->GetStatusText(status));
    EXPECT_NE(status.find(L"|Drag| handle to adjust crop."), std::wstring::npos);
    s.DragThrough({right, right - CPoint(30, 0), right - CPoint(60, 0)});
    ASSERT_TRUE(s.curve->GetClipArea().HasPoints());
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(100, 100, 240, 250));
    EXPECT_EQ(s.OnScreen(s.curve->GetCurve()), CRect(100, 100, 300, 250)) << "the object keeps its shape";
    ASSERT_EQ(s.Stack().GetSize(), 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_FALSE(s.curve->GetClipArea().HasPoints());
}

TEST(RegularCropTool, AnUncroppedObjectsCropStartsFromItsBoxWithItsBorder)
{
    SquareCropScene s;
    const int32_t border = s.d.view->ClientToPaper(CSize(10, 10)).cx;
    const Border frame(L"", border);
    s.curve->SetBorder(&frame);
    s.Start();
    const CPoint right = s.HandleAt(3);
    ASSERT_NE(right, CPoint(-1, -1));
    s.DragThrough({right, right - CPoint(30, 0), right - CPoint(60, 0)});
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(90, 90, 250, 260)) << "the border's 10 pixels round the box";
}

TEST(RegularCropTool, ADragInsideMovesTheObjectUnderAFixedCrop)
{
    SquareCropScene s;
    O2DPolyCurve small;
    small.AddRect(CRect(s.OnSpread({150, 150}), s.OnSpread({250, 200})));
    s.curve->SetClipArea(small, true);
    s.Start();
    s.DragThrough({{200, 170}, {210, 170}, {230, 180}});
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(150, 150, 250, 200));
    EXPECT_EQ(s.OnScreen(s.curve->GetCurve()), CRect(130, 110, 330, 260));
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.LastStep(), L"Pan Cropped Object");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.OnScreen(s.curve->GetCurve()), CRect(100, 100, 300, 250));
}

TEST(RegularCropTool, ACtrlDragZoomsTheObjectUnderAFixedCrop)
{
    SquareCropScene s;
    O2DPolyCurve small;
    small.AddRect(CRect(s.OnSpread({150, 150}), s.OnSpread({250, 200})));
    s.curve->SetClipArea(small, true);
    s.Start();
    s.d.window.keys.insert(0x11);
    s.DragThrough({{200, 175}, {200, 125}, {200, 75}}, RegularCropTool::kFlagControl);
    s.d.window.keys.clear();
    // 100 pixels upwards double the size about the crop's centre (200, 175).
    EXPECT_EQ(s.OnScreen(s.curve->GetCurve()), CRect(0, 25, 400, 325));
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(150, 150, 250, 200));
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.LastStep(), L"Scale Cropped Object");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.OnScreen(s.curve->GetCurve()), CRect(100, 100, 300, 250));
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(150, 150, 250, 200));

    // Back at the press height the size is the one it had at the press.
    s.d.window.keys.insert(0x11);
    s.DragThrough({{200, 175}, {200, 125}, {200, 175}}, RegularCropTool::kFlagControl);
    s.d.window.keys.clear();
    EXPECT_EQ(s.OnScreen(s.curve->GetCurve()), CRect(100, 100, 300, 250));
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(RegularCropTool, ADragInsideAnUncroppedObjectMovesIt)
{
    SquareCropScene s;
    s.Start();
    s.DragThrough({{200, 170}, {210, 170}, {230, 180}});
    EXPECT_FALSE(s.curve->GetClipArea().HasPoints());
    EXPECT_EQ(s.OnScreen(s.curve->GetCurve()), CRect(130, 110, 330, 260));
}

TEST(RegularCropTool, ADoubleClickRemovesTheCropAndASecondPutsItBack)
{
    SquareCropScene s;
    s.Start();
    s.DoubleClick({200, 170});
    EXPECT_EQ(s.Stack().GetSize(), 0) << "nothing to remove or put back";

    O2DPolyCurve small;
    small.AddRect(CRect(s.OnSpread({150, 150}), s.OnSpread({250, 200})));
    s.curve->SetClipArea(small, true);
    s.DoubleClick({200, 170});
    EXPECT_FALSE(s.curve->GetClipArea().HasPoints());
    EXPECT_TRUE(s.tool->GetRememberedCrop().HasPoints());
    s.DoubleClick({200, 170});
    EXPECT_EQ(s.OnScreen(s.curve->GetClipArea()), CRect(150, 150, 250, 200));
    EXPECT_EQ(s.Stack().GetSize(), 2);
}

namespace {

// Types into the crop tool's feather box as the context toolbar would.
template <class Scene>
bool TypeFeather(Scene& s, const std::wstring& text)
{
    ContextBarControl* control = s.d.Tools().GetContextToolBar().Find(CropFeatherBox::kBoxId);
    auto* box = control ? dynamic_cast<ContextBarEdit*>(control->custom.get()) : nullptr;
    return box && box->Enter(text);
}

template <class Scene>
std::wstring FeatherShown(Scene& s)
{
    ContextBarControl* control = s.d.Tools().GetContextToolBar().Find(CropFeatherBox::kBoxId);
    auto* box = control ? dynamic_cast<ContextBarEdit*>(control->custom.get()) : nullptr;
    return box ? box->GetText() : L"(no box)";
}

template <class Scene>
void CheckFeatherBox(Scene& s)
{
    ContextBarControl* label = s.d.Tools().GetContextToolBar().Find(CropFeatherBox::kLabelId);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->type, ContextBarControl::kLabel);
    EXPECT_EQ(FeatherShown(s), L"0.0 px");
    const size_t before = size_t(s.Stack().GetSize());
    ASSERT_TRUE(TypeFeather(s, L"4"));
    EXPECT_EQ(s.curve->GetClipFeather(), 4 * 750);
    EXPECT_EQ(FeatherShown(s), L"4.0 px") << "the box shows the object's feather back";
    ASSERT_EQ(size_t(s.Stack().GetSize()), before + 1);
    EXPECT_EQ(s.LastStep(), L"Adjust Crop Feather");
    EXPECT_FALSE(TypeFeather(s, L"wide")) << "no number, no step";
    EXPECT_EQ(size_t(s.Stack().GetSize()), before + 1);
    ASSERT_TRUE(TypeFeather(s, L"9999"));
    EXPECT_EQ(s.curve->GetClipFeather(), int32_t(CropFeatherBox::kMaxPixels * 750)) << "brought into the range";
    ASSERT_TRUE(s.Stack().Undo());
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.curve->GetClipFeather(), 0);
}

} // namespace

TEST(CropTools, TheFeatherBoxShowsAndSetsTheCropsFeatherInOneStepEach)
{
    {
        SquareCropScene s;
        s.Start();
        CheckFeatherBox(s);
    }
    {
        CropScene s;
        s.Start();
        CheckFeatherBox(s);
    }
}
