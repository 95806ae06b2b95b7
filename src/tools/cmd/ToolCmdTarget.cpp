#include "tools/cmd/ToolCmdTarget.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/WarpCmd.h"
#include "commands/objects/WarpEditCmd.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "objects/shapes/WarpObject.h"
#include "platform/classlib/CCmdUI.h"
#include "tools/PanTool.h"
#include "tools/ToolManager.h"
#include "tools/connector/ConnectorTool.h"
#include "tools/create/FrameTool.h"
#include "tools/picture/ImageTool.h"
#include "tools/create/QSFrameTool.h"
#include "tools/rect/ZoomTool.h"
#include "tools/select/RotateTool.h"
#include "tools/select/SelectTool.h"
#include "tools/shapes/QShapeTool.h"
#include "view/KendrelView.h"

#include <iterator>

VT_IMPLEMENT_DYNCREATE(ToolCmdTarget, BaseCmdTarget)

namespace {

// Buttons whose tool is found by its class name.
struct NamedTool {
    uint32_t id;
    const char* name;
    bool text; // a text tool: not in the studio views
};

constexpr NamedTool kNamedTools[] = {
    {ToolCmdTarget::kCmdPencil, "FreehandTool", false},
    {ToolCmdTarget::kCmdLineFlyout, "FreehandTool", false},
    {ToolCmdTarget::kCmdStraightLine, "LineTool", false},
    {ToolCmdTarget::kCmdPen, "BezierTool", false},
    {ToolCmdTarget::kCmdConnectionPoint, "PortTool", false},
    {ToolCmdTarget::kCmdArtText, "ArtTextTool", true},
    {ToolCmdTarget::kCmdFreehandPathText, "PathTextFreehandTool", true},
    {ToolCmdTarget::kCmdStraightPathText, "PathTextLineTool", true},
    {ToolCmdTarget::kCmdCurvedPathText, "PathTextBezierTool", true},
    {ToolCmdTarget::kCmdShadowTool, "ShadowTool", false},
};

const NamedTool* FindNamed(uint32_t id)
{
    for (const NamedTool& t : kNamedTools)
        if (t.id == id)
            return &t;
    return nullptr;
}

} // namespace

VT_BEGIN_MESSAGE_MAP(ToolCmdTarget, BaseCmdTarget)
    VT_ON_COMMAND(kCmdPointer, OnPointer)
    VT_ON_COMMAND(kCmdSelectionFlyout, OnPointer)
    VT_ON_UPDATE_COMMAND_UI(kCmdPointer, OnUpdatePointer)
    VT_ON_UPDATE_COMMAND_UI(kCmdSelectionFlyout, OnUpdatePointer)
    VT_ON_COMMAND(kCmdLasso, OnLasso)
    VT_ON_UPDATE_COMMAND_UI(kCmdLasso, OnUpdateLasso)
    VT_ON_COMMAND(kCmdRotate, OnRotate)
    VT_ON_UPDATE_COMMAND_UI(kCmdRotate, OnUpdateRotate)
    VT_ON_COMMAND(kCmdZoomTool, OnZoomTool)
    VT_ON_UPDATE_COMMAND_UI(kCmdZoomTool, OnUpdateViewTool)
    VT_ON_COMMAND(kCmdPanTool, OnPanTool)
    VT_ON_UPDATE_COMMAND_UI(kCmdPanTool, OnUpdateViewTool)
    VT_ON_COMMAND_RANGE(kCmdStandardFrame, kCmdHtmlFrame, OnFrameTool)
    VT_ON_UPDATE_COMMAND_UI_RANGE(kCmdStandardFrame, kCmdHtmlFrame, OnUpdateFrameTool)
    VT_ON_COMMAND_RANGE(kCmdConnectorTool, kCmdElbowConnectorTool, OnConnectorTool)
    VT_ON_UPDATE_COMMAND_UI_RANGE(kCmdConnectorTool, kCmdElbowConnectorTool, OnUpdateConnectorTool)
    VT_ON_COMMAND(kCmdQuickShapeFlyout, OnQuickShapeFlyout)
    VT_ON_UPDATE_COMMAND_UI(kCmdQuickShapeFlyout, OnUpdateQuickShapeFlyout)
    VT_ON_COMMAND_EX_RANGE(kCmdFirstShapedFrame, kCmdLastShapedFrame, OnShapedFrame)
    VT_ON_UPDATE_COMMAND_UI_RANGE(kCmdFirstShapedFrame, kCmdLastShapedFrame, OnUpdateShapedFrame)
    VT_ON_UPDATE_COMMAND_UI(kCmdShadowTool, OnUpdateShadowTool)
    VT_ON_COMMAND_RANGE(kCmdMeshWarpTool, kCmdMeshWarpTool, OnMeshWarp)
    VT_ON_UPDATE_COMMAND_UI(kCmdMeshWarpTool, OnUpdateMeshWarp)
    VT_ON_COMMAND_RANGE(kCmdFirstWarpPreset, kCmdLastWarpPreset, OnMeshWarp)
    VT_ON_UPDATE_COMMAND_UI_RANGE(kCmdFirstWarpPreset, kCmdLastWarpPreset, OnUpdateMeshWarp)
    VT_ON_COMMAND_EX_RANGE(kCmdFirstQuickShape, kCmdLastQuickShape, OnQuickShape)
    VT_ON_UPDATE_COMMAND_UI_RANGE(kCmdFirstQuickShape, kCmdLastQuickShape, OnUpdateQuickShape)
    VT_ON_COMMAND_EX_RANGE(kCmdFirstPictureFrame, kCmdLastPictureFrame, OnPictureFrame)
    VT_ON_UPDATE_COMMAND_UI_RANGE(kCmdFirstPictureFrame, kCmdLastPictureFrame, OnUpdatePictureFrame)
    VT_ON_COMMAND_RANGE(kCmdPencil, kCmdPencil, OnNamedTool)
    VT_ON_COMMAND_RANGE(kCmdLineFlyout, kCmdLineFlyout, OnNamedTool)
    VT_ON_COMMAND_RANGE(kCmdStraightLine, kCmdStraightLine, OnNamedTool)
    VT_ON_COMMAND_RANGE(kCmdPen, kCmdPen, OnNamedTool)
    VT_ON_COMMAND_RANGE(kCmdConnectionPoint, kCmdConnectionPoint, OnNamedTool)
    VT_ON_COMMAND_RANGE(kCmdArtText, kCmdArtText, OnNamedTool)
    VT_ON_COMMAND_RANGE(kCmdCurvedPathText, kCmdStraightPathText, OnNamedTool)
    VT_ON_COMMAND_RANGE(kCmdShadowTool, kCmdShadowTool, OnNamedTool)
    VT_ON_UPDATE_COMMAND_UI(kCmdPencil, OnUpdateNamedTool)
    VT_ON_UPDATE_COMMAND_UI(kCmdLineFlyout, OnUpdateNamedTool)
    VT_ON_UPDATE_COMMAND_UI(kCmdStraightLine, OnUpdateNamedTool)
    VT_ON_UPDATE_COMMAND_UI(kCmdPen, OnUpdateNamedTool)
    VT_ON_UPDATE_COMMAND_UI(kCmdConnectionPoint, OnUpdateNamedTool)
    VT_ON_UPDATE_COMMAND_UI(kCmdArtText, OnUpdateNamedTool)
    VT_ON_UPDATE_COMMAND_UI_RANGE(kCmdCurvedPathText, kCmdStraightPathText, OnUpdateNamedTool)
VT_END_MESSAGE_MAP()

const CRuntimeClass* ToolCmdTarget::ToolClass(const char* name)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(std::string_view(name));
    return cls && cls->IsDerivedFrom(Tool::GetThisClass()) ? cls : nullptr;
}

void ToolCmdTarget::Init()
{
    if (ToolManager* tools = ToolManager::Of(GetView()))
        tools->SetDefaultToolClass(SelectTool::GetThisClass());
    OnPointer();
}

void ToolCmdTarget::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    BaseCmdTarget::OnUpdate(sender, hint, hintObject);
}

bool ToolCmdTarget::IsToolCurrent(const CRuntimeClass* cls) const
{
    KendrelView* view = GetView();
    ToolManager* tools = ToolManager::Of(view);
    Tool* tool = tools && cls ? tools->FindTool(cls) : nullptr;
    return tool && view->GetTool() == tool;
}

void ToolCmdTarget::ChooseTool(const CRuntimeClass* cls)
{
    if (KendrelView* view = GetView(); view && cls)
        view->SetToolByClass(cls, true, true);
}

bool ToolCmdTarget::InPageView() const { return GetView() != nullptr; }

bool ToolCmdTarget::InStudioView() const
{
    const TileEngine* engine = GetTileEngine();
    return engine && (engine->GetViewMode() == TileEngine::kModeDrawStudio ||
                      engine->GetViewMode() == TileEngine::kModeButtonStudio);
}

// --- Pointer and lasso ---

void ToolCmdTarget::OnPointer()
{
    SelectTool::SetLassoSwap(0);
    ChooseTool(SelectTool::GetThisClass());
}

void ToolCmdTarget::OnLasso()
{
    SelectTool::SetLassoSwap(1);
    ChooseTool(SelectTool::GetThisClass());
}

void ToolCmdTarget::UpdatePointerCheck(CCmdUI* ui, int lasso)
{
    KendrelView* view = GetView();
    auto* select = view ? dynamic_cast<SelectTool*>(view->GetTool()) : nullptr;
    ui->SetCheck(select && select->CountsAsPointerTool() && SelectTool::GetLassoSwap() == lasso);
}

void ToolCmdTarget::OnUpdatePointer(CCmdUI* ui) { UpdatePointerCheck(ui, 0); }

void ToolCmdTarget::OnUpdateLasso(CCmdUI* ui)
{
    ui->Enable(true);
    UpdatePointerCheck(ui, 1);
}

void ToolCmdTarget::OnRotate() { ChooseTool(RotateTool::GetThisClass()); }

void ToolCmdTarget::OnUpdateRotate(CCmdUI* ui)
{
    Selection* selection = GetSelection();
    ui->Enable(selection && selection->AllOnOneParent());
    ui->SetCheck(IsToolCurrent(RotateTool::GetThisClass()));
}

// --- Tools found by name ---

void ToolCmdTarget::OnMeshWarp(uint32_t id)
{
    KendrelView* view = GetView();
    Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    const CRuntimeClass* tool = ToolClass("WarpEditTool");
    if (!view || !single || !tool)
        return;
    const bool preset = id != kCmdMeshWarpTool;
    if (auto* warp = dynamic_cast<WarpObject*>(single)) {
        if (preset) {
            // The mesh as it was is what undo gives back.
            const OrvelGDI::CWarpMesh before = warp->GetMeshCopy();
            warp->SetEnvelopeStyle(int(id));
            RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::kApply, before)), *selection, true);
        }
    } else {
        if (!single->CanWarp())
            return;
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kApply, preset ? int(id) : 0)), *selection,
                        true);
        auto* made = dynamic_cast<WarpObject*>(single->GetParent());
        if (!made)
            return;
        view->SelectObject(made, true);
    }
    ChooseTool(tool);
}

void ToolCmdTarget::OnUpdateMeshWarp(CCmdUI* ui)
{
    const Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    ui->Enable(ToolClass("WarpEditTool") && single && (dynamic_cast<WarpObject*>(single) || single->CanWarp()));
    if (ui->m_nID == kCmdMeshWarpTool)
        ui->SetCheck(IsToolCurrent(ToolClass("WarpEditTool")));
}

void ToolCmdTarget::OnNamedTool(uint32_t id)
{
    if (const NamedTool* named = FindNamed(id); named && !(named->text && InStudioView()))
        ChooseTool(ToolClass(named->name));
}

void ToolCmdTarget::OnUpdateNamedTool(CCmdUI* ui)
{
    const NamedTool* named = FindNamed(ui->m_nID);
    const CRuntimeClass* cls = named ? ToolClass(named->name) : nullptr;
    ui->Enable(cls != nullptr && !(named->text && InStudioView()));
    ui->SetCheck(IsToolCurrent(cls));
}

void ToolCmdTarget::OnUpdateShadowTool(CCmdUI* ui)
{
    Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    ui->Enable(ToolClass("ShadowTool") && single && single->CanHaveEffects());
    ui->SetCheck(IsToolCurrent(ToolClass("ShadowTool")));
}

// --- Pan and zoom: toggles with the pointer ---

void ToolCmdTarget::OnZoomTool()
{
    ChooseTool(IsToolCurrent(ZoomTool::GetThisClass()) ? SelectTool::GetThisClass() : ZoomTool::GetThisClass());
}

void ToolCmdTarget::OnPanTool()
{
    ChooseTool(IsToolCurrent(PanTool::GetThisClass()) ? SelectTool::GetThisClass() : PanTool::GetThisClass());
}

void ToolCmdTarget::OnUpdateViewTool(CCmdUI* ui)
{
    ui->Enable(InPageView());
    ui->SetCheck(IsToolCurrent(ui->m_nID == kCmdZoomTool ? ZoomTool::GetThisClass() : PanTool::GetThisClass()));
}

// --- Text frames ---

void ToolCmdTarget::OnFrameTool(uint32_t id)
{
    if (InStudioView())
        return;
    ChooseTool(FrameTool::GetThisClass());
    if (ToolManager* tools = ToolManager::Of(GetView()))
        tools->Get<FrameTool>()->SetHtmlFrame(id == kCmdHtmlFrame);
}

void ToolCmdTarget::OnUpdateFrameTool(CCmdUI* ui)
{
    ui->Enable(!InStudioView());
    ToolManager* tools = ToolManager::Of(GetView());
    auto* frame = tools ? static_cast<FrameTool*>(tools->FindTool(FrameTool::GetThisClass())) : nullptr;
    const bool html = ui->m_nID == kCmdHtmlFrame;
    ui->SetCheck(!InStudioView() && frame && IsToolCurrent(FrameTool::GetThisClass()) && frame->IsHtmlFrame() == html);
}

bool ToolCmdTarget::OnShapedFrame(uint32_t id)
{
    ToolManager* tools = ToolManager::Of(GetView());
    if (!tools)
        return false;
    tools->Get<QSFrameTool>()->SetShapeCommand(id);
    ChooseTool(QSFrameTool::GetThisClass());
    return true;
}

void ToolCmdTarget::OnUpdateShapedFrame(CCmdUI* ui)
{
    ToolManager* tools = ToolManager::Of(GetView());
    auto* tool = tools ? static_cast<QSFrameTool*>(tools->FindTool(QSFrameTool::GetThisClass())) : nullptr;
    ui->SetCheck(tool && IsToolCurrent(QSFrameTool::GetThisClass()) && tool->GetShapeCommand() == ui->m_nID);
}

// --- QuickShapes ---

bool ToolCmdTarget::IsQuickShapeCommand(uint32_t id)
{
    return id >= kCmdFirstQuickShape && id <= kCmdLastQuickShape && id != kCmdQuickShapeFlyout &&
           !(id >= kCmdFirstShapedFrame && id <= kCmdLastShapedFrame);
}

// --- Connectors ---

void ToolCmdTarget::OnConnectorTool(uint32_t id)
{
    ToolManager* tools = ToolManager::Of(GetView());
    auto* tool = tools ? tools->Get<ConnectorTool>() : nullptr;
    if (!tool)
        return;
    tool->SetRouteType(id == kCmdElbowConnectorTool ? ConnectorRouteType::Elbow : ConnectorRouteType::Straight);
    ChooseTool(ConnectorTool::GetThisClass());
}

void ToolCmdTarget::OnUpdateConnectorTool(CCmdUI* ui)
{
    ToolManager* tools = ToolManager::Of(GetView());
    auto* tool = tools ? static_cast<ConnectorTool*>(tools->FindTool(ConnectorTool::GetThisClass())) : nullptr;
    const ConnectorRouteType route =
        ui->m_nID == kCmdElbowConnectorTool ? ConnectorRouteType::Elbow : ConnectorRouteType::Straight;
    ui->Enable(tools != nullptr);
    ui->SetCheck(tool && IsToolCurrent(ConnectorTool::GetThisClass()) && tool->GetRouteType() == route);
}

void ToolCmdTarget::OnQuickShapeFlyout() { ChooseTool(QShapeTool::GetThisClass()); }

void ToolCmdTarget::OnUpdateQuickShapeFlyout(CCmdUI* ui) { ui->SetCheck(IsToolCurrent(QShapeTool::GetThisClass())); }

bool ToolCmdTarget::OnQuickShape(uint32_t id)
{
    ToolManager* tools = ToolManager::Of(GetView());
    if (!IsQuickShapeCommand(id) || !tools)
        return false;
    tools->Get<QShapeTool>()->SetShapeCommand(static_cast<int>(id));
    ChooseTool(QShapeTool::GetThisClass());
    return true;
}

void ToolCmdTarget::OnUpdateQuickShape(CCmdUI* ui)
{
    if (!IsQuickShapeCommand(ui->m_nID)) {
        ui->ContinueRouting();
        return;
    }
    ToolManager* tools = ToolManager::Of(GetView());
    auto* tool = tools ? static_cast<QShapeTool*>(tools->FindTool(QShapeTool::GetThisClass())) : nullptr;
    ui->SetCheck(tool && IsToolCurrent(QShapeTool::GetThisClass()) &&
                 tool->GetShapeCommand() == static_cast<int>(ui->m_nID));
}

// --- Picture frames: one tool, which keeps the command that started it ---

bool ToolCmdTarget::OnPictureFrame(uint32_t id)
{
    ToolManager* tools = ToolManager::Of(GetView());
    if (!tools)
        return false;
    tools->Get<ImageTool>()->SetFrameShapeCommand(static_cast<int>(id));
    ChooseTool(ImageTool::GetThisClass());
    return true;
}

void ToolCmdTarget::OnUpdatePictureFrame(CCmdUI* ui)
{
    ToolManager* tools = ToolManager::Of(GetView());
    auto* tool = tools ? static_cast<ImageTool*>(tools->FindTool(ImageTool::GetThisClass())) : nullptr;
    ui->Enable(tools != nullptr);
    ui->SetCheck(tool && IsToolCurrent(ImageTool::GetThisClass()) && tool->GetFrameShapeCommand() == static_cast<int>(ui->m_nID));
}
