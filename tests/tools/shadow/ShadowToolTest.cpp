// The shadow tool on a page view: drags of its nodes and the context bar's
// edits change the selected object's drop shadow through undoable steps.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "commands/objects/DropShadowParams.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/text/Frame.h"
#include "tools/ContextBarCombo.h"
#include "tools/ContextBarEdit.h"
#include "tools/ContextToolBar.h"
#include "tools/select/SelectTool.h"
#include "tools/shadow/ShadowGeometry.h"
#include "tools/shadow/ShadowTool.h"

#include <gtest/gtest.h>

#include <numbers>

using vt::test::ToolDoc;

namespace {

struct ShadowScene {
    ShadowScene()
    {
        RegisterShapeClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, 20));
        d.Tools().SetDefaultToolClass(SelectTool::GetThisClass());
        spread = d.doc.GetSpread(0);
        shape = new QuickShape();
        const O2DLtGeneral toSpread = d.view->GetTileEngine()->GetViewToSpreadTransform(spread);
        shape->InitialiseInRect(CRect(toSpread.Applied(d.view->ClientToPaper(CPoint(200, 150))),
                                      toSpread.Applied(d.view->ClientToPaper(CPoint(400, 250)))));
        spread->GetTopLayer()->AppendChild(shape);
        d.view->SelectObject(shape, true);
        d.view->SetToolByClass(ShadowTool::GetThisClass());
        tool = dynamic_cast<ShadowTool*>(d.view->GetTool());
    }
    DropShadowParams Shadow() const { return DropShadowParams(shape); }
    CPoint Client(O2DDblPoint own) const
    {
        const CPoint p(int32_t(std::lround(own.x)), int32_t(std::lround(own.y)));
        return d.view->PaperToClient(d.view->GetTileEngine()->GetObjectToViewTransform(shape).Applied(p));
    }
    void Drag(CPoint from, CPoint to)
    {
        d.window.dragStart = IToolWindow::kDragStarted;
        d.view->OnMouseMove(0, from);
        d.view->OnLButtonDown(1, from);
        d.view->OnMouseMove(1, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        d.view->OnMouseMove(1, to);
        d.view->OnLButtonUp(0, to);
    }
    KendrelCmdStack& Stack() { return *static_cast<KendrelCmdStack*>(d.doc.GetUndoStack()); }

    ToolDoc d{1};
    Spread* spread = nullptr;
    QuickShape* shape = nullptr;
    ShadowTool* tool = nullptr;
};

bool HasControl(ShadowScene& s, uint32_t id)
{
    return s.d.Tools().GetContextToolBar().Find(id) != nullptr;
}

} // namespace

TEST(ShadowTool, ADragOffTheNodesCastsACentreShadowThatFollowsThePointerInOneStep)
{
    ShadowScene s;
    ASSERT_NE(s.tool, nullptr);
    EXPECT_FALSE(s.Shadow().on);
    EXPECT_EQ(s.tool->GetLockKind(), ShadowGeometry::kCentre) << "an object without a shadow reads as a centre one";
    const O2DDblPoint endBefore = s.tool->GetEndPoint();
    const CPoint from(330, 230), to(360, 250);
    s.Drag(from, to);
    const DropShadowParams after = s.Shadow();
    EXPECT_TRUE(after.on);
    // The end node moved with the pointer, keeping its offset from it.
    const CPoint endClient = s.Client(s.tool->GetEndPoint());
    const CPoint endBeforeClient = s.Client(endBefore);
    EXPECT_NEAR(endClient.x - endBeforeClient.x, to.x - from.x, 1);
    EXPECT_NEAR(endClient.y - endBeforeClient.y, to.y - from.y, 1);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Edit Shadow");
    s.Stack().Undo();
    EXPECT_FALSE(s.Shadow().on) << "undo takes the shadow off again";
}

TEST(ShadowTool, DraggingTheEndNodePutsItOnThePointerAndTheOpacityNodeSetsOpacity)
{
    ShadowScene s;
    s.tool->OnLockChanged(ShadowGeometry::kRight);
    s.tool->OnLockChanged(ShadowGeometry::kCentre);
    const CPoint end = s.Client(s.tool->GetEndPoint());
    s.d.view->OnMouseMove(0, end);
    EXPECT_EQ(s.tool->GetHoverNode(), ShadowTool::kEndNode);
    int cursor = 0;
    s.tool->GetCursor(cursor);
    EXPECT_EQ(cursor, ShadowTool::kCursorOnNode);
    const CPoint to(end.x + 3, end.y + 25);
    s.Drag({end.x + 2, end.y + 2}, to);
    const CPoint now = s.Client(s.tool->GetEndPoint());
    EXPECT_NEAR(now.x, to.x, 1);
    EXPECT_NEAR(now.y, to.y, 1);

    // The opacity node dragged past the end node stops at full opacity.
    const CPoint opacity = s.Client(s.tool->GetOpacityPoint());
    const CPoint lock = s.Client(s.tool->GetLockPoint());
    s.d.view->OnMouseMove(0, opacity);
    ASSERT_EQ(s.tool->GetHoverNode(), ShadowTool::kOpacityNode);
    s.Drag(opacity, {lock.x + 3 * (to.x - lock.x), lock.y + 3 * (to.y - lock.y)});
    EXPECT_DOUBLE_EQ(s.Shadow().opacity, 1.0);
}

TEST(ShadowTool, TheLockComboAndTheFieldsSetTheShadowAndChooseTheFieldsShown)
{
    ShadowScene s;
    s.tool->OnLockChanged(ShadowGeometry::kRight);
    const DropShadowParams right = s.Shadow();
    EXPECT_TRUE(right.on);
    EXPECT_EQ(right.lock, ShadowGeometry::kRight);
    EXPECT_DOUBLE_EQ(right.shearY, -0.6);
    EXPECT_DOUBLE_EQ(right.scaleX, -1);
    EXPECT_DOUBLE_EQ(right.angle, std::numbers::pi);
    EXPECT_TRUE(HasControl(s, ShadowTool::kFieldShearY));
    EXPECT_FALSE(HasControl(s, ShadowTool::kFieldDistance));
    // The colour control is a popup of scheme and palette colours and the colour dialog.
    const ContextBarControl* colour = s.d.Tools().GetContextToolBar().Find(ShadowTool::kCmdColour);
    ASSERT_NE(colour, nullptr);
    ASSERT_EQ(colour->type, ContextBarControl::kPopup);
    auto* popup = dynamic_cast<ContextBarPopup*>(colour->custom.get());
    ASSERT_NE(popup, nullptr);
    std::vector<uint32_t> ids;
    for (const ContextBarControl& c : popup->GetControls())
        ids.push_back(c.id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{40558, 40557, 9949}));
    EXPECT_EQ(colour->userFlags & 4u, 0u);

    struct Edit {
        uint32_t field;
        double typed;
        double DropShadowParams::*value;
        double expected;
    } const edits[] = {
        {ShadowTool::kFieldOpacity, 60, &DropShadowParams::opacity, 0.6},
        // The effect keeps intensity in ninths: a whole one survives exactly.
        {ShadowTool::kFieldIntensity, 100, &DropShadowParams::intensity, 1.0},
        {ShadowTool::kFieldShearY, 100, &DropShadowParams::shearY, 3},
        {ShadowTool::kFieldBlur, 7500, &DropShadowParams::blur, 10},
    };
    for (const Edit& e : edits) {
        s.tool->OnFieldEdited(e.field, e.typed);
        EXPECT_NEAR(s.Shadow().*e.value, e.expected, 1e-9) << e.field;
        EXPECT_NEAR(s.tool->GetFieldValue(e.field), e.typed, 1e-6) << "the field shows what was typed";
    }
    s.tool->OnLockChanged(ShadowGeometry::kCentre);
    EXPECT_TRUE(HasControl(s, ShadowTool::kFieldDistance));
    EXPECT_TRUE(HasControl(s, ShadowTool::kFieldAngle));
    s.tool->OnFieldEdited(ShadowTool::kFieldAngle, 90);
    EXPECT_NEAR(s.Shadow().angle, std::numbers::pi / 2, 1e-9);
}

TEST(ShadowTool, AColourColoursTheShadowOnlyWithANodeCurrentAndRemoveShadowEndsTheTool)
{
    ShadowScene s;
    s.tool->OnLockChanged(ShadowGeometry::kBottom);
    EXPECT_FALSE(s.tool->OnColourChosen(0x0000FF)) << "no node current: the fill commands take the colour";
    // A click on the end node makes it current without changing the shadow.
    const DropShadowParams before = s.Shadow();
    const CPoint end = s.Client(s.tool->GetEndPoint());
    s.d.window.dragStart = IToolWindow::kButtonReleased;
    s.d.view->OnMouseMove(0, end);
    s.d.view->OnLButtonDown(1, end);
    s.d.view->OnLButtonUp(0, end);
    EXPECT_EQ(s.tool->GetDragNode(), ShadowTool::kEndNode);
    EXPECT_DOUBLE_EQ(s.Shadow().shearX, before.shearX);
    EXPECT_TRUE(s.tool->OnColourChosen(0x0000FF));
    EXPECT_EQ(s.Shadow().colour, 0x0000FFu);

    s.tool->OnRemoveShadow();
    EXPECT_FALSE(s.Shadow().on);
    EXPECT_EQ(s.Shadow().lock, -1);
    EXPECT_EQ(s.d.view->GetTool()->GetRuntimeClass(), SelectTool::GetThisClass());
}

TEST(ShadowTool, ASelectionHoldingAnObjectWithoutEffectsIsRefused)
{
    ShadowScene s;
    auto* html = new Frame();
    html->SetHtmlFrame(true);
    html->InitialiseInRect(CRect(0, 0, 20000, 20000));
    s.spread->GetTopLayer()->AppendChild(html);
    ASSERT_FALSE(html->CanHaveEffects());
    s.d.view->SelectObject(html, true);
    EXPECT_TRUE(s.d.view->GetSelection()->IsEmpty());
    s.d.view->SelectObject(s.shape, true);
    EXPECT_EQ(s.d.view->GetSelection()->GetSingleObject(), s.shape);
}

TEST(ShadowTool, TheBarsLockListAndNumberBoxesChangeTheShadow)
{
    ShadowScene s;
    ASSERT_NE(s.tool, nullptr);
    ContextToolBar& bar = s.d.Tools().GetContextToolBar();
    auto* lock = dynamic_cast<ContextBarCombo*>(bar.Find(ShadowTool::kCmdLock)->custom.get());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->GetItems().size(), 5u);
    EXPECT_EQ(lock->GetCurrent(), ShadowGeometry::kCentre);

    auto box = [&s](uint32_t id) {
        ContextBarControl* control = s.d.Tools().GetContextToolBar().Find(id);
        return control ? dynamic_cast<ContextBarEdit*>(control->custom.get()) : nullptr;
    };
    ASSERT_NE(box(ShadowTool::kFieldOpacity), nullptr);
    ASSERT_TRUE(box(ShadowTool::kFieldOpacity)->Enter(L"30"));
    ASSERT_TRUE(box(ShadowTool::kFieldOpacity)->Enter(L"35%"));
    EXPECT_NEAR(s.Shadow().opacity, 0.35, 1.0 / 255);
    EXPECT_EQ(box(ShadowTool::kFieldOpacity)->GetText(), L"35%");
    ASSERT_TRUE(box(ShadowTool::kFieldBlur)->Enter(L"3 px"));
    EXPECT_NEAR(s.Shadow().blur, 3.0, 1e-9) << "blur is typed in pixels";
    EXPECT_FALSE(box(ShadowTool::kFieldBlur)->Enter(L"3 cm")) << "another unit is refused";

    struct Case {
        const char* name;
        int kind;
        std::vector<uint32_t> present, absent;
    } cases[] = {
        {"right: Y shear in place of distance and angle", ShadowGeometry::kRight,
         {ShadowTool::kFieldShearY}, {ShadowTool::kFieldDistance, ShadowTool::kFieldAngle}},
        {"top: X shear", ShadowGeometry::kTop, {ShadowTool::kFieldShearX}, {ShadowTool::kFieldShearY}},
        {"centre again: distance and angle", ShadowGeometry::kCentre,
         {ShadowTool::kFieldDistance, ShadowTool::kFieldAngle}, {ShadowTool::kFieldShearX}},
    };
    for (const Case& c : cases) {
        auto* list = dynamic_cast<ContextBarCombo*>(bar.Find(ShadowTool::kCmdLock)->custom.get());
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_TRUE(list->Select(c.kind)) << c.name;
        EXPECT_EQ(s.tool->GetLockKind(), c.kind) << c.name;
        EXPECT_EQ(s.Shadow().lock, c.kind) << c.name;
        for (uint32_t id : c.present)
            EXPECT_NE(box(id), nullptr) << c.name << " " << id;
        for (uint32_t id : c.absent)
            EXPECT_EQ(box(id), nullptr) << c.name << " " << id;
    }
    EXPECT_FALSE(dynamic_cast<ContextBarCombo*>(bar.Find(ShadowTool::kCmdLock)->custom.get())
                     ->Select(ShadowGeometry::kCentre))
        << "choosing the kind shown does nothing";
    while (s.Stack().Undo()) {
    }
    EXPECT_FALSE(s.Shadow().on) << "every change made through the bar is undone";
}
