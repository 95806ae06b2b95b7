#include "tools/ToolTestSupport.h"

#include "platform/classlib/CCmdUI.h"
#include "tools/PanTool.h"
#include "tools/cmd/InstallTools.h"
#include "tools/cmd/ToolCmdTarget.h"
#include "tools/cmd/ToolsCmdTarget.h"
#include "tools/connector/ConnectorTool.h"
#include "tools/create/FrameTool.h"
#include "tools/create/QSFrameTool.h"
#include "tools/rect/ZoomTool.h"
#include "tools/select/RotateTool.h"
#include "tools/select/SelectTool.h"
#include "tools/shapes/QShapeTool.h"
#include "tools/format/FormatPainterTool.h"
#include "tools/picture/ImageTool.h"
#include "tools/warp/WarpEditTool.h"
#include "commands/KendrelCmdStack.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/shapes/WarpObject.h"

#include <gtest/gtest.h>

using vt::test::ToolDoc;

namespace {

struct CmdDoc : ToolDoc {
    CmdDoc()
    {
        auto owned = std::make_unique<ToolCmdTarget>();
        target = owned.get();
        view->AddCommandTarget(std::move(owned));
    }
    bool Run(uint32_t id) { return view->OnCmdMsg(id, CN_COMMAND, nullptr); }
    CCmdUI Update(uint32_t id)
    {
        CCmdUI ui(id);
        view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return ui;
    }
    bool Checked(uint32_t id) { return Update(id).m_check.value_or(0) != 0; }
    const CRuntimeClass* Current() const { return view->GetTool()->GetRuntimeClass(); }
    ToolCmdTarget* target = nullptr;
};

} // namespace

TEST(ToolCmdTarget, StartsWithThePointerAndTogglesTheViewTools)
{
    CmdDoc d;
    EXPECT_EQ(d.Current(), SelectTool::GetThisClass());
    EXPECT_EQ(d.Tools().GetDefaultToolClass(), SelectTool::GetThisClass());
    struct Case {
        uint32_t id;
        const CRuntimeClass* tool;
    };
    for (const Case& c : {Case{ToolCmdTarget::kCmdZoomTool, ZoomTool::GetThisClass()},
                          Case{ToolCmdTarget::kCmdPanTool, PanTool::GetThisClass()}}) {
        ASSERT_TRUE(d.Run(c.id));
        EXPECT_EQ(d.Current(), c.tool);
        EXPECT_TRUE(d.Checked(c.id));
        EXPECT_TRUE(d.Update(c.id).m_enabled.value_or(false));
        d.Run(c.id);
        EXPECT_EQ(d.Current(), SelectTool::GetThisClass()) << "the second press goes back to the pointer";
        EXPECT_FALSE(d.Checked(c.id));
    }
}

TEST(ToolCmdTarget, PointerAndLassoAreNeverBothCheckedAndNeitherForOtherTools)
{
    CmdDoc d;
    struct Case {
        uint32_t command;
        bool pointer, lasso;
    };
    const Case cases[] = {{ToolCmdTarget::kCmdLasso, false, true},
                          {ToolCmdTarget::kCmdPointer, true, false},
                          {ToolCmdTarget::kCmdRotate, false, false},
                          {ToolCmdTarget::kCmdSelectionFlyout, true, false}};
    for (const Case& c : cases) {
        d.Run(c.command);
        EXPECT_EQ(d.Checked(ToolCmdTarget::kCmdPointer), c.pointer) << c.command;
        EXPECT_EQ(d.Checked(ToolCmdTarget::kCmdLasso), c.lasso) << c.command;
    }
    d.Run(ToolCmdTarget::kCmdRotate);
    EXPECT_EQ(d.Current(), RotateTool::GetThisClass());
    EXPECT_TRUE(d.Checked(ToolCmdTarget::kCmdRotate));
}

TEST(ToolCmdTarget, FrameButtonsSetTheFrameKindAndShapedFramesTheirShape)
{
    CmdDoc d;
    d.Run(ToolCmdTarget::kCmdHtmlFrame);
    ASSERT_EQ(d.Current(), FrameTool::GetThisClass());
    EXPECT_TRUE(static_cast<FrameTool*>(d.view->GetTool())->IsHtmlFrame());
    EXPECT_TRUE(d.Checked(ToolCmdTarget::kCmdHtmlFrame));
    EXPECT_FALSE(d.Checked(ToolCmdTarget::kCmdStandardFrame));
    d.Run(ToolCmdTarget::kCmdCreativeFrame);
    EXPECT_FALSE(static_cast<FrameTool*>(d.view->GetTool())->IsHtmlFrame());
    EXPECT_TRUE(d.Checked(ToolCmdTarget::kCmdStandardFrame));

    ASSERT_TRUE(d.Run(41409));
    ASSERT_EQ(d.Current(), QSFrameTool::GetThisClass());
    EXPECT_EQ(static_cast<QSFrameTool*>(d.view->GetTool())->GetShapeCommand(), 41409u);
    EXPECT_TRUE(d.Checked(41409));
    EXPECT_FALSE(d.Checked(41406));
    EXPECT_FALSE(d.Checked(ToolCmdTarget::kCmdStandardFrame));
}

TEST(ToolCmdTarget, ButtonsOfToolsTheProgramLacksStayDisabled)
{
    InstallTools();
    EXPECT_EQ(ToolCmdTarget::ToolClass("ZoomTool"), ZoomTool::GetThisClass()) << "registered tools are found by name";
    CmdDoc d;
    ASSERT_NE(CRuntimeClass::FromName(std::string_view("Spread")), nullptr);
    EXPECT_EQ(ToolCmdTarget::ToolClass("Spread"), nullptr) << "a class that is no tool";
    const CCmdUI ui = d.Update(ToolCmdTarget::kCmdShadowTool);
    ASSERT_TRUE(ui.m_enabled.has_value());
    EXPECT_FALSE(*ui.m_enabled);
    d.Run(ToolCmdTarget::kCmdShadowTool);
    EXPECT_EQ(d.Current(), SelectTool::GetThisClass());
}

TEST(ToolCmdTarget, TheCurveDrawingButtonsChooseTheirTools)
{
    InstallTools();
    CmdDoc d;
    const std::pair<uint32_t, const char*> buttons[] = {{ToolCmdTarget::kCmdStraightLine, "LineTool"},
                                                        {ToolCmdTarget::kCmdPencil, "FreehandTool"},
                                                        {ToolCmdTarget::kCmdPen, "BezierTool"}};
    for (const auto& [id, name] : buttons) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(d.Update(id).m_enabled.value_or(false));
        d.Run(id);
        ASSERT_NE(d.Current(), nullptr);
        EXPECT_STREQ(d.Current()->m_lpszClassName, name);
        EXPECT_TRUE(d.Checked(id));
    }
}

TEST(ToolCmdTarget, QuickShapesKeepTheirShapeAndTheFlyoutShowsAnyAsChecked)
{
    CmdDoc d;
    ASSERT_TRUE(d.Run(41434)); // Quick Star
    ASSERT_EQ(d.Current(), QShapeTool::GetThisClass());
    EXPECT_EQ(static_cast<QShapeTool*>(d.view->GetTool())->GetShapeCommand(), 41434);
    EXPECT_TRUE(d.Checked(41434));
    EXPECT_FALSE(d.Checked(41430));
    EXPECT_TRUE(d.Checked(ToolCmdTarget::kCmdQuickShapeFlyout));
    d.Run(ToolCmdTarget::kCmdPointer);
    EXPECT_FALSE(d.Checked(ToolCmdTarget::kCmdQuickShapeFlyout));
    d.Run(ToolCmdTarget::kCmdQuickShapeFlyout);
    EXPECT_EQ(static_cast<QShapeTool*>(d.view->GetTool())->GetShapeCommand(), 41434) << "the flyout keeps the star";
    d.Run(41409);
    EXPECT_EQ(d.Current(), QSFrameTool::GetThisClass()) << "shaped text frames inside the span stay theirs";
}

TEST(ToolCmdTarget, PictureFrameCommandsStartThePictureToolWithTheirKind)
{
    CmdDoc d;
    ASSERT_TRUE(d.Run(41380)); // Elliptical Picture Frame
    ASSERT_EQ(d.Current(), ImageTool::GetThisClass());
    EXPECT_EQ(static_cast<ImageTool*>(d.view->GetTool())->GetFrameShapeCommand(), 41380);
    EXPECT_TRUE(d.Checked(41380));
    EXPECT_FALSE(d.Checked(41385));
    d.Run(ToolCmdTarget::kCmdPointer);
    EXPECT_FALSE(d.Checked(41380));
    ASSERT_TRUE(d.Run(41389));
    EXPECT_EQ(static_cast<ImageTool*>(d.view->GetTool())->GetFrameShapeCommand(), 41389) << "the last chosen kind";
}

TEST(ToolCmdTarget, EveryToolACommandNamesIsFoundOnceInstalled)
{
    InstallTools();
    for (const char* name : {"FormatPainterTool", "ImageTool", "DecorationTool", "ColourPickerTool", "HotSpotTool",
                             "RedEyeTool", "TransparentColourPickerTool", "QShapeEditTool", "LogoObjectTool"})
        EXPECT_NE(ToolCmdTarget::ToolClass(name), nullptr) << name;
    // The clipboard target chooses the format painter by its name.
    CmdDoc d;
    EXPECT_TRUE(d.view->SetToolByClass("FormatPainterTool"));
    EXPECT_EQ(d.Current(), FormatPainterTool::GetThisClass());
}

TEST(ToolCmdTarget, TheChainTakesTheToolTargetsAtTheirPlacesOnly)
{
    ToolDoc d;
    const int before = d.view->GetCommandTargetCount();
    EXPECT_TRUE(AppendToolTarget(*d.view, "ToolCmdTarget"));
    EXPECT_TRUE(AppendToolTarget(*d.view, "ToolsCmdTarget"));
    EXPECT_FALSE(AppendToolTarget(*d.view, "CropCmdTarget"));
    ASSERT_EQ(d.view->GetCommandTargetCount(), before + 2);
    EXPECT_NE(dynamic_cast<ToolCmdTarget*>(d.view->GetCommandTarget(before)), nullptr);
    EXPECT_NE(dynamic_cast<ToolsCmdTarget*>(d.view->GetCommandTarget(before + 1)), nullptr);
}

TEST(ToolCmdTarget, BothConnectorCommandsChooseTheConnectorToolWithTheirRoute)
{
    CmdDoc d;
    struct Case {
        uint32_t id;
        ConnectorRouteType route;
    };
    for (const Case& c : {Case{ToolCmdTarget::kCmdElbowConnectorTool, ConnectorRouteType::Elbow},
                          Case{ToolCmdTarget::kCmdConnectorTool, ConnectorRouteType::Straight}}) {
        ASSERT_TRUE(d.Run(c.id));
        ASSERT_EQ(d.Current(), ConnectorTool::GetThisClass()) << c.id;
        EXPECT_EQ(static_cast<ConnectorTool*>(d.view->GetTool())->GetRouteType(), c.route);
        EXPECT_TRUE(d.Checked(c.id));
        const uint32_t other = c.id == ToolCmdTarget::kCmdConnectorTool ? ToolCmdTarget::kCmdElbowConnectorTool
                                                                        : ToolCmdTarget::kCmdConnectorTool;
        EXPECT_FALSE(d.Checked(other)) << "one tool, but only its current route is checked";
    }
    d.Run(ToolCmdTarget::kCmdPointer);
    EXPECT_FALSE(d.Checked(ToolCmdTarget::kCmdConnectorTool));
}

TEST(ToolCmdTarget, MeshWarpWarpsTheSelectedObjectOnceAndPresetsShapeItsMeshAsOneStep)
{
    RegisterShapeClasses();
    InstallTools();
    CmdDoc d;
    d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, 20));
    EXPECT_FALSE(d.Update(ToolCmdTarget::kCmdMeshWarpTool).m_enabled.value_or(true)) << "nothing selected";
    auto* shape = new QuickShape();
    shape->InitialiseInRect(CRect(10000, 10000, 60000, 40000));
    d.doc.GetSpread(0)->GetTopLayer()->AppendChild(shape);
    d.view->SelectObject(shape, true);
    EXPECT_TRUE(d.Update(ToolCmdTarget::kCmdMeshWarpTool).m_enabled.value_or(false));

    ASSERT_TRUE(d.Run(ToolCmdTarget::kCmdMeshWarpTool));
    auto* warp = dynamic_cast<WarpObject*>(shape->GetParent());
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(d.view->GetSelection()->GetSingleObject(), warp);
    EXPECT_EQ(d.Current(), WarpEditTool::GetThisClass());
    EXPECT_TRUE(d.Checked(ToolCmdTarget::kCmdMeshWarpTool));
    auto* stack = static_cast<KendrelCmdStack*>(d.doc.GetUndoStack());
    ASSERT_EQ(stack->GetSize(), 1);

    // Run again on the warp: no second warp.
    d.Run(ToolCmdTarget::kCmdMeshWarpTool);
    EXPECT_EQ(shape->GetParent(), warp);
    EXPECT_EQ(stack->GetSize(), 1);

    // A preset reshapes the warp's mesh; undo brings the flat mesh back.
    const OrvelGDI::CWarpMesh flat = *warp->GetMesh();
    ASSERT_TRUE(d.Run(ToolCmdTarget::kCmdFirstWarpPreset + 3)); // "Mesh Warp - Pinch"
    EXPECT_FALSE(*warp->GetMesh() == flat);
    ASSERT_EQ(stack->GetSize(), 2);
    stack->Undo();
    EXPECT_TRUE(*warp->GetMesh() == flat);
}
