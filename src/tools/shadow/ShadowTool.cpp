#include "tools/shadow/ShadowTool.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/ShadowCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ContextBarCombo.h"
#include "tools/ContextBarEdit.h"
#include "tools/ContextToolBar.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/select/SelectStatusText.h"
#include "tools/shadow/ShadowGeometry.h"
#include "view/KendrelView.h"
#include "view/ViewHints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

VT_IMPLEMENT_DYNCREATE(ShadowTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(ShadowTool, SelectTool)
    VT_ON_COMMAND(ShadowTool::kCmdRemoveShadow, OnRemoveShadow)
    VT_ON_UPDATE_COMMAND_UI(ShadowTool::kCmdRemoveShadow, OnUpdateRemoveShadow)
VT_END_MESSAGE_MAP()

namespace {
using namespace ShadowGeometry;
constexpr double kTwoPi = 2 * std::numbers::pi;
enum : int { kHintObjectChanged = 8, kHintShowFeedback = 7, kHintShowOneLevel = 95 };
} // namespace

ShadowTool::ShadowTool() = default;
ShadowTool::~ShadowTool() = default;

DrawObject* ShadowTool::GetTarget() const
{
    const Selection* selection = GetSelection();
    return selection ? selection->GetSingleObject() : nullptr;
}

const DropShadowParams& ShadowTool::GetParams() const
{
    return m_live ? const_cast<ShadowCmd&>(*m_live).GetSettings() : m_params;
}

DropShadowParams& ShadowTool::Params()
{
    return m_live ? m_live->GetSettings() : m_params;
}

CRect ShadowTool::TargetBounds() const
{
    DrawObject* target = GetTarget();
    return target ? target->GetBBox(true) : CRect();
}

O2DDblPoint ShadowTool::PaperToTarget(CPoint paper) const
{
    DrawObject* target = GetTarget();
    TileEngine* engine = const_cast<ShadowTool*>(this)->GetTileEngine();
    if (!target || !engine)
        return O2DDblPoint(paper.x, paper.y);
    const CPoint p = engine->GetViewToObjectTransform(target).Applied(paper);
    return O2DDblPoint(p.x, p.y);
}

O2DDblPoint ShadowTool::ClientToTarget(CPoint client) const
{
    return PaperToTarget(ToPaper(client));
}

CPoint ShadowTool::TargetToClient(O2DDblPoint point) const
{
    DrawObject* target = GetTarget();
    TileEngine* engine = const_cast<ShadowTool*>(this)->GetTileEngine();
    const CPoint p(int32_t(std::lround(point.x)), int32_t(std::lround(point.y)));
    if (!target || !engine || !GetView())
        return p;
    return ToolView::PaperToClient(GetView(), engine->GetObjectToViewTransform(target).Applied(p));
}

void ShadowTool::PlaceLockPoint()
{
    if (!GetTarget())
        m_lockKind = kNone;
    m_lock = LockPoint(TargetBounds(), m_lockKind, m_lock);
}

void ShadowTool::PlaceEndPoint()
{
    m_end = EndPoint(TargetBounds(), m_lockKind, m_lock, GetParams());
}

void ShadowTool::PlaceSideNodes()
{
    m_opacityPoint = OpacityPoint(m_lock, m_end, GetParams());
    m_blurPoint = BlurPoint(m_lock, m_end, GetParams());
}

void ShadowTool::LoadFromSelection()
{
    DrawObject* target = GetTarget();
    if (m_live || !target)
        return;
    m_params.Assign(DropShadowParams(target));
    const int before = m_lockKind;
    m_lockKind = m_params.lock == kNone ? int(kCentre) : m_params.lock;
    PlaceLockPoint();
    PlaceEndPoint();
    PlaceSideNodes();
    if (m_lockKind != before)
        UpdateContextBar(true);
    InvalidateFeedback();
}

int ShadowTool::NodeAt(CPoint client) const
{
    if (m_lockKind == kNone || !GetTarget())
        return kNoNode;
    const int half = kNodeHitSide / 2;
    const std::pair<int, O2DDblPoint> nodes[] = {
        {kEndNode, m_end}, {kOpacityNode, m_opacityPoint}, {kBlurNode, m_blurPoint}};
    for (const auto& [node, at] : nodes) {
        const CPoint c = TargetToClient(at);
        if (client.x >= c.x - half && client.x < c.x + half && client.y >= c.y - half && client.y < c.y + half)
            return node;
    }
    return kNoNode;
}

bool ShadowTool::HitTest(CPoint client, uint32_t)
{
    m_dragMode = kModeShadow;
    m_hoverNode = NodeAt(client);
    return m_hoverNode != kNoNode;
}

bool ShadowTool::GetCursor(int& cursor)
{
    if (m_dragMode == kModePan)
        cursor = kCursorPan;
    else if (m_hoverNode != kNoNode)
        cursor = kCursorOnNode;
    else
        cursor = GetParams().on ? kCursorShadowOn : kCursorShadowOff;
    return true;
}

bool ShadowTool::GetStatusText(std::wstring& text)
{
    const Selection* selection = GetSelection();
    text = selection ? SelectStatusText::Description(*selection, IsWizardMode()) : L"";
    switch (m_hoverNode) {
    case kNoNode:
        text += m_lockKind == kNone
                    ? OCResString::TextOr(3371, L"|Drag| to create a standard shadow, or change lock type for a "
                                                L"skewed shadow.")
                    : OCResString::TextOr(3370, L"|Drag| to adjust shadow position. Drag colours onto end node to "
                                                L"change colour.");
        break;
    case kOpacityNode:
        text += OCResString::TextOr(3373, L"|Drag| to adjust opacity.");
        break;
    case kBlurNode:
        text += OCResString::TextOr(3368, L"|Drag| to adjust blur.");
        break;
    case kEndNode:
        text += m_lockKind == kCentre
                    ? OCResString::TextOr(3369, L"|Drag| to adjust shadow position. Drag colours here to change "
                                                L"colour.")
                    : OCResString::TextOr(3372, L"|Drag| to adjust skew and scale. Drag colours here to change "
                                                L"colour.");
        break;
    default:
        break;
    }
    return true;
}

bool ShadowTool::SelectEditTool(bool deactivateOld, bool init)
{
    return GetTarget() ? false : SelectTool::SelectEditTool(deactivateOld, init);
}

void ShadowTool::Activate()
{
    SelectTool::Activate();
    LoadFromSelection();
    SetGroupSelectMode(true, false);
    m_dragNode = kNoNode;
}

void ShadowTool::Deactivate()
{
    SelectTool::Deactivate();
    DropLiveCommand();
    m_lockKind = kNone;
    m_dragNode = kNoNode;
}

void ShadowTool::UpdateRulerMarks()
{
    SelectTool::UpdateRulerMarks();
    DropLiveCommand();
    LoadFromSelection();
}

void ShadowTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    if (hint == ViewHint::kSelectionChanged && RefuseSelectionWithoutEffects())
        return;
    SelectTool::OnUpdate(sender, hint, hintObject);
    if (!m_applying)
        DropLiveCommand();
    if (hint == kHintShowFeedback || hint == kHintShowOneLevel)
        LoadFromSelection();
}

bool ShadowTool::RefuseSelectionWithoutEffects()
{
    Selection* selection = GetSelection();
    KendrelView* view = GetView();
    if (!selection || !view)
        return false;
    for (const Selection::Entry& e : selection->GetEntries())
        if (e.object && !e.object->CanHaveEffects()) {
            // Only objects that can carry a shadow are selected with this tool.
            view->ClearSelection(false);
            return true;
        }
    return false;
}

void ShadowTool::AddContextBarControls()
{
    for (uint32_t id : {41204u, 41201u, 41200u, 41197u, 41199u, 41198u, 41203u, 41202u, 41194u, 41193u})
        UpdateContextBarControl(id);
    if (m_lockKind == kCentre)
        for (uint32_t id : {41196u, 41195u, 41192u, 41191u})
            UpdateContextBarControl(id);
    else if (m_lockKind == kLeft || m_lockKind == kRight)
        for (uint32_t id : {41208u, 41207u})
            UpdateContextBarControl(id);
    else if (m_lockKind == kTop || m_lockKind == kBottom)
        for (uint32_t id : {41206u, 41205u})
            UpdateContextBarControl(id);
}

bool ShadowTool::CreateContextBarControl(ContextBarCreateRecord& record)
{
    if (record.id == kCmdColour) {
        MakeColourPopup(record, 40558, 40557, 9949);
        return true;
    }
    if (record.id == kCmdLock) {
        record.type = ContextBarControl::kCombo;
        record.control = std::make_shared<ContextBarCombo>(
            std::vector<std::wstring>{L"Centre", L"Left", L"Right", L"Top", L"Bottom"}, [this] { return m_lockKind; },
            [this](int kind) {
                OnLockChanged(kind);
                return m_lockKind == kind;
            });
        return true;
    }
    // Lengths are shown in pixels, the rest as the fields count them.
    struct Field {
        uint32_t id;
        double minimum, maximum, scale;
        int decimals;
        const wchar_t* unit;
    };
    static constexpr Field kFields[] = {
        {kFieldAngle, 0, 360, 1, 0, L"\u00B0"},       {kFieldBlur, 0, 200, kUnit, 1, L" px"},
        {kFieldDistance, 0, 750, kUnit, 1, L" px"},    {kFieldIntensity, 0, 100, 1, 0, L"%"},
        {kFieldOpacity, 0, 100, 1, 0, L"%"},           {kFieldShearX, -100, 100, 1, 0, L"%"},
        {kFieldShearY, -100, 100, 1, 0, L"%"},
    };
    for (const Field& f : kFields) {
        if (f.id != record.id)
            continue;
        record.type = ContextBarControl::kEdit;
        const uint32_t id = f.id;
        const double scale = f.scale;
        record.control = std::make_shared<ContextBarEdit>(
            f.minimum, f.maximum, f.decimals, f.unit, [this, id, scale] { return GetFieldValue(id) / scale; },
            [this, id, scale](double value) { OnFieldEdited(id, value * scale); });
        return true;
    }
    static constexpr std::pair<uint32_t, const wchar_t*> kLabels[] = {
        {41201, L"Lock:"},     {41199, L"Intensity:"}, {41203, L"Opacity:"}, {41194, L"Blur:"},
        {41196, L"Distance:"}, {41192, L"Angle:"},     {41208, L"Y Shear:"}, {41206, L"X Shear:"},
    };
    for (const auto& [id, text] : kLabels)
        if (id == record.id) {
            record.type = ContextBarControl::kLabel;
            record.control = std::make_shared<ContextBarLabel>(text);
            return true;
        }
    return SelectTool::CreateContextBarControl(record);
}

void ShadowTool::OnContextBarControlAdded(ContextBarCreateRecord& record)
{
    if (record.id == kCmdColour && record.added)
        record.added->userFlags &= ~4u;
    else
        SelectTool::OnContextBarControlAdded(record);
}

void ShadowTool::DropLiveCommand()
{
    m_live = nullptr;
}

void ShadowTool::StartLiveCommand(bool inTransaction)
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    m_live = Kernel::CPtr<ShadowCmd>(new ShadowCmd(m_params));
    if (!inTransaction) {
        CmdTransaction transaction;
        transaction.Open(GetDocument());
        transaction.DoSelectionCmd(m_live, *selection);
        transaction.Close();
    }
}

void ShadowTool::Refresh()
{
    Selection* selection = GetSelection();
    if (m_live && selection) {
        m_live->DoSelection(*selection);
        m_params.Assign(m_live->GetSettings());
    }
    InvalidateFeedback();
}

void ShadowTool::Apply()
{
    Selection* selection = GetSelection();
    if (!selection || !GetTarget())
        return;
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    m_applying = true;
    Kernel::CPtr<ShadowCmd> command(new ShadowCmd(m_params));
    transaction.DoSelectionCmd(command, *selection);
    command->DoSelection(*selection);
    m_applying = false;
    transaction.Close();
}

void ShadowTool::InvalidateFeedback()
{
    DrawObject* target = GetTarget();
    KendrelView* view = GetView();
    if (!target || !view)
        return;
    ToolView::Invalidate(view);
    if (KendrelDoc* document = GetDocument())
        document->OnHint(kHintObjectChanged, target);
}

void ShadowTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == kModeRightPress) {
        SelectTool::OnButtonDown(flags, point);
        return;
    }
    if (WaitForDragStart(250) == IToolWindow::kButtonReleased) {
        if (m_hoverNode == kNoNode)
            SelectAtPoint(flags, m_pressPaper, true);
        else
            m_dragNode = m_hoverNode;
        return;
    }
    if (!GetTarget())
        return;
    m_dragNode = m_hoverNode;
    BeginDrag(kModeShadow, flags);
}

void ShadowTool::DragNodeTo(O2DDblPoint p, bool shift)
{
    DropShadowParams& params = Params();
    switch (m_dragNode) {
    case kEndNode:
        p = p - m_grab;
        if (shift)
            p = SnapDirection(m_lock, p);
        m_end = p;
        FromEndPoint(TargetBounds(), m_lockKind, m_lock, m_end, params);
        break;
    case kOpacityNode:
        OpacityFromPoint(m_lock, m_end, p, params);
        break;
    case kBlurNode:
        BlurFromPoint(m_lock, m_end, p, params);
        break;
    default:
        return;
    }
    PlaceSideNodes();
}

int ShadowTool::OnDragStart(uint32_t flags)
{
    Selection* selection = GetSelection();
    if (m_dragMode != kModeShadow || !GetTarget() || !selection)
        return SelectTool::OnDragStart(flags);
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    m_applying = true;
    m_params.SetOn(true);
    StartLiveCommand(true);
    transaction.DoSelectionCmd(m_live, *selection);
    const O2DDblPoint start = PaperToTarget(m_dragStart);
    m_grab = O2DDblPoint(0, 0);
    m_dragNode = NodeAt(GetPressPoint());
    if (m_dragNode == kNoNode) {
        // Off the nodes the end node comes along, keeping its offset.
        const bool fresh = m_lockKind == kNone;
        if (fresh) {
            m_lockKind = kCentre;
            DropShadowParams& params = Params();
            params.lock = kCentre;
            params.shearX = params.shearY = 0;
            params.scaleX = params.scaleY = 1;
        }
        PlaceLockPoint();
        if (fresh)
            PlaceEndPoint();
        m_grab = O2DDblPoint(std::round(start.x) - std::round(m_end.x), std::round(start.y) - std::round(m_end.y));
        m_dragNode = kEndNode;
        DragNodeTo(start, false);
        if (fresh)
            UpdateContextBar(true);
    } else {
        DragNodeTo(start, false);
    }
    m_hoverNode = m_dragNode;
    Refresh();
    transaction.Close();
    return 0;
}

void ShadowTool::OnDragMove(uint32_t flags)
{
    if (m_dragMode != kModeShadow) {
        SelectTool::OnDragMove(flags);
        return;
    }
    DragNodeTo(PaperToTarget(m_dragPoint), (flags & kMkShift) != 0 || Window().IsKeyDown(kVkShift));
    Refresh();
}

int ShadowTool::OnDragEnd(uint32_t flags)
{
    if (m_dragMode != kModeShadow)
        return SelectTool::OnDragEnd(flags);
    m_params.Assign(GetParams());
    DropLiveCommand();
    m_applying = false;
    InvalidateFeedback();
    return 0;
}

double ShadowTool::GetFieldValue(uint32_t field) const
{
    const DropShadowParams& p = GetParams();
    switch (field) {
    case kFieldAngle: return std::round(p.angle / kTwoPi * 360);
    case kFieldBlur: return p.blur * kUnit;
    case kFieldDistance: return p.distance * kUnit;
    case kFieldIntensity: return p.intensity * 100;
    case kFieldOpacity: return p.opacity * 100;
    case kFieldShearX: return (p.shearX + 3) / 6 * 200 - 100;
    case kFieldShearY: return (p.shearY + 3) / 6 * 200 - 100;
    case kCmdLock: return m_lockKind;
    default: return 0;
    }
}

void ShadowTool::OnFieldEdited(uint32_t field, double v)
{
    if (!GetTarget())
        return;
    m_applying = true;
    if (!m_live || m_lastField != field)
        StartLiveCommand(false);
    DropShadowParams& p = Params();
    p.SetOn(true);
    switch (field) {
    case kFieldIntensity: p.intensity = v / 100; break;
    case kFieldOpacity: p.opacity = v / 100; break;
    case kFieldShearX: p.shearX = (v + 100) / 200 * 6 - 3; break;
    case kFieldShearY: p.shearY = (v + 100) / 200 * 6 - 3; break;
    case kFieldAngle: p.angle = v / 360 * kTwoPi; break;
    case kFieldDistance: p.distance = v / kUnit; break;
    case kFieldBlur: p.blur = v / kUnit; break;
    default: break;
    }
    m_lastField = field;
    if (field == kFieldShearX || field == kFieldShearY || field == kFieldAngle || field == kFieldDistance)
        PlaceEndPoint();
    PlaceSideNodes();
    Refresh();
    m_applying = false;
}

void ShadowTool::OnLockChanged(int kind)
{
    Selection* selection = GetSelection();
    if (kind == m_lockKind || !GetTarget() || !selection)
        return;
    m_lockKind = kind;
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    m_applying = true;
    m_params.SetOn(true);
    m_params.lock = kind;
    StartLiveCommand(true);
    transaction.DoSelectionCmd(m_live, *selection);
    PlaceLockPoint();
    Defaults(TargetBounds(), kind, Params());
    PlaceEndPoint();
    PlaceSideNodes();
    Refresh();
    m_applying = false;
    DropLiveCommand();
    UpdateContextBar(true);
    transaction.Close();
}

void ShadowTool::OnRemoveShadow()
{
    if (!GetTarget())
        return;
    DropLiveCommand();
    m_params.Assign(DropShadowParams());
    m_params.on = false;
    m_params.lock = kNone;
    Apply();
    m_lockKind = kNone;
    m_dragNode = kNoNode;
    InvalidateFeedback();
    if (KendrelView* view = GetView())
        view->SetToolByClass(SelectTool::GetThisClass(), true, true);
}

void ShadowTool::OnUpdateRemoveShadow(CCmdUI* ui)
{
    ui->Enable(GetParams().on);
}

bool ShadowTool::OnColourChosen(uint32_t rgb)
{
    if (m_dragNode == kNoNode)
        return false;
    DropLiveCommand();
    m_params.SetOn(true);
    m_params.colour = rgb;
    Apply();
    InvalidateFeedback();
    return true;
}

void ShadowTool::DrawNode(OrvelGDI::CRenderContext& rc, O2DDblPoint at, uint32_t colour, uint32_t frame,
                          double pixel)
{
    using namespace OrvelGDI;
    const double half = 3 * pixel;
    const auto ring = [&](double grow) {
        rc.Ellipse(at.x - half - grow, at.y - half - grow, at.x + half + grow, at.y + half + grow);
    };
    rc.PushPen(CGDIPen(CRGBColour(0xFFFFFF), pixel));
    rc.PushBrush(CGDIBrush(CRGBColour(0xFFFFFF), 192));
    ring(4 * pixel);
    rc.PopBrush();
    rc.PopPen();
    rc.PushPen(CGDIPen(CRGBColour(colour), pixel));
    rc.PushBrush(CGDIBrush(CRGBColour(colour)));
    ring(-pixel);
    rc.PopBrush();
    rc.PopPen();
    rc.PushPen(CGDIPen(CRGBColour(frame), pixel));
    rc.PushBrush(CGDIBrush(CFillNone()));
    ring(2 * pixel);
    rc.PopBrush();
    rc.PopPen();
}

void ShadowTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    using namespace OrvelGDI;
    SelectTool::DrawFeedbackShapes(rc, erase);
    DrawObject* target = GetTarget();
    TileEngine* engine = GetTileEngine();
    if (erase || m_lockKind == kNone || !target || !engine)
        return;
    const double pixel = std::max(1.0, std::trunc(rc.OneLogicalPixel()));
    const uint32_t frame = GetFeedbackColour(target);
    rc.PushWorldTransform(engine->GetObjectToViewTransform(target));
    for (const O2DDblPoint& to : {m_end, m_blurPoint}) {
        const O2DDblPoint line[2] = {m_lock, to};
        const size_t two = 2;
        rc.PushPen(CGDIPen(CRGBColour(0xFFFFFF), 3 * pixel));
        rc.PolyPolyline(line, &two, 1);
        rc.PopPen();
        rc.PushPen(CGDIPen(CRGBColour(frame), pixel));
        rc.PolyPolyline(line, &two, 1);
        rc.PopPen();
    }
    const DropShadowParams& p = GetParams();
    const auto scaled = [&](int shift) { return uint32_t(255 * (1 - p.opacity)) << shift; };
    DrawNode(rc, m_lock, 0xFFFFFF, frame, pixel);
    DrawNode(rc, m_opacityPoint, scaled(0) | scaled(8) | scaled(16), frame, pixel);
    DrawNode(rc, m_blurPoint, 0xFFFFFF, frame, pixel);
    DrawNode(rc, m_end, p.colour & 0xFFFFFF, frame, pixel);
    rc.PopWorldTransform();
}
