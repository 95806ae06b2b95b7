#include "tools/curve/RegularCropTool.h"

#include "attributes/Border.h"
#include "commands/CmdHints.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/CropCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/common/OCResString.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "tools/IToolWindow.h"
#include "tools/curve/CropFeatherBox.h"
#include "tools/SnapGeometry.h"
#include "tools/ToolView.h"
#include "tools/select/SelectHitTest.h"
#include "tools/select/SelectStatusText.h"
#include "view/KendrelView.h"

#include <cmath>

VT_IMPLEMENT_DYNCREATE(RegularCropTool, SelectTool)

namespace {

constexpr int kKeyControl = 0x11;

bool HasClip(const DrawObject* object) { return object && object->GetClipArea().HasPoints(); }

} // namespace

bool RegularCropTool::CanCrop(const DrawObject* object)
{
    if (!object)
        return false;
    // Pictures keep their crop too; a remote picture is only an address.
    return object->SupportsIrregularCrop() || (IsObjectOfClass(object, "PictureObject") &&
                                               !IsObjectOfClass(object, "RemotePictureObject"));
}

DrawObject* RegularCropTool::CroppableObject() const
{
    Selection* selection = GetSelection();
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    return CanCrop(object) ? object : nullptr;
}

bool RegularCropTool::IsCropMode(int mode) const
{
    return mode == SelectHit::kResizeHandle || mode == kModePanCrop || mode == kModeZoomCrop;
}

bool RegularCropTool::HasCropOutline() { return HasClip(CroppableObject()); }

void RegularCropTool::GetCropOutline(O2DPolyCurve& curve)
{
    curve = O2DPolyCurve();
    Selection* selection = GetSelection();
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (!object)
        return;
    if (HasClip(object)) {
        curve = object->GetClipArea();
        return;
    }
    // The box with what is drawn round it: the border, then the decoration.
    O2DPolyCurve base;
    object->GetBaseOutline(base);
    CRect box = base.GetBBox();
    if (const Border* border = object->GetBorder())
        box.InflateRect(border->GetWidth(), border->GetWidth());
    if (object->GetDecoration())
        object->UniteDecorationBox(box);
    curve.AddRect(box);
}

void RegularCropTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    SelectTool::OnUpdate(sender, hint, hintObject);
    if ((hint == CmdHint::kShowFeedback || hint == CmdHint::kWrapChanged) && !IsDragging())
        GetCropOutline(m_cropOutline);
}

bool RegularCropTool::GetCursor(int& cursor)
{
    if (DrawObject* object = CroppableObject()) {
        if (m_dragMode == SelectHit::kObjectBody) {
            if (Window().IsKeyDown(kKeyControl)) {
                cursor = kCursorZoom;
                return true;
            }
            if (HasClip(object)) {
                cursor = kCursorHand;
                return true;
            }
        } else if (m_dragMode == SelectHit::kResizeHandle) {
            cursor = kCursorCropHandle;
            return true;
        }
    }
    return SelectTool::GetCursor(cursor);
}

bool RegularCropTool::GetStatusText(std::wstring& text)
{
    DrawObject* object = CroppableObject();
    std::wstring format;
    if (object && m_dragMode == SelectHit::kObjectBody) {
        if (HasClip(object))
            format = OCResString::TextOr(
                3336, L"%s |Drag/Ctrl-Drag| to move/zoom object within crop. |Double-click| to remove crop.");
        else if (m_remembered.HasPoints())
            format = OCResString::TextOr(3335, L"%s |Drag| to move objects. |Double-click| to reapply crop.");
    } else if (object && m_dragMode == SelectHit::kResizeHandle) {
        format = OCResString::TextOr(3334, L"%s |Drag| handle to adjust crop.");
    }
    if (format.empty())
        return SelectTool::GetStatusText(text);
    Selection* selection = GetSelection();
    const std::wstring prefix = selection ? SelectStatusText::Description(*selection, IsWizardMode()) : L"";
    if (const size_t at = format.find(L"%s"); at != std::wstring::npos)
        format.replace(at, 2, prefix);
    text = format;
    return true;
}

bool RegularCropTool::SelectEditTool(bool deactivateOld, bool init)
{
    Selection* selection = GetSelection();
    if (selection && selection->GetCount() == 1)
        return false;
    return SelectTool::SelectEditTool(deactivateOld, init);
}

void RegularCropTool::Activate()
{
    MouseTool::Activate();
    if (!CroppableObject()) {
        ToolView::SelectDefaultTool(GetView());
        return;
    }
    m_remembered = O2DPolyCurve();
    GetCropOutline(m_cropOutline);
}

void RegularCropTool::Deactivate()
{
    MouseTool::Deactivate();
    m_remembered = O2DPolyCurve();
    m_cropOutline = O2DPolyCurve();
}

bool RegularCropTool::CreateContextBarControl(ContextBarCreateRecord& record)
{
    return CropFeatherBox::Create(*this, record) || SelectTool::CreateContextBarControl(record);
}

void RegularCropTool::AddContextBarControls()
{
    for (uint32_t id : {40241u, 40240u, 0u, 40242u, 0u, 40239u, 40238u})
        UpdateContextBarControl(id);
}

void RegularCropTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == SelectHit::kObjectBody && HasCropOutline()) {
        BeginDrag((flags & kFlagControl) ? kModeZoomCrop : kModePanCrop, flags, point);
        return;
    }
    SelectTool::OnButtonDown(flags, point);
}

int RegularCropTool::OnDragStart(uint32_t flags)
{
    if (!IsCropMode(m_dragMode))
        return SelectTool::OnDragStart(flags);
    GetCropOutline(m_cropOutline);
    m_dragBox = m_cropOutline.GetBBox();
    m_remembered = O2DPolyCurve();
    if (DrawObject* object = CroppableObject()) {
        m_cropAtStart = object->GetClipArea();
        m_zoomCentre = object->GetTotalTransform().Applied(m_dragBox.CenterPoint());
    }
    if (Selection* selection = GetSelection(); selection && m_dragMode != SelectHit::kResizeHandle)
        m_pan.Begin(*selection, m_cropOutline);
    HideFeedback();
    return 0;
}

void RegularCropTool::OnDragMove(uint32_t flags)
{
    switch (m_dragMode) {
    case SelectHit::kResizeHandle: ResizeCrop(true); break;
    case kModePanCrop: PanCrop(true); break;
    case kModeZoomCrop: ZoomCrop(true); break;
    default: SelectTool::OnDragMove(flags); break;
    }
}

int RegularCropTool::OnDragEnd(uint32_t flags)
{
    if (!IsCropMode(m_dragMode))
        return SelectTool::OnDragEnd(flags);
    switch (m_dragMode) {
    case SelectHit::kResizeHandle: ResizeCrop(false); break;
    case kModePanCrop: PanCrop(false); break;
    default: ZoomCrop(false); break;
    }
    m_pan.End();
    ShowFeedback();
    GetCropOutline(m_cropOutline);
    return 0;
}

void RegularCropTool::ResizeCrop(bool live)
{
    DrawObject* object = CroppableObject();
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    const int handle = GetHitHandle();
    if (!object || !selection || !engine || handle < 0 || handle > 7 || m_dragBox.IsRectEmpty())
        return;
    // The handle follows the pointer in the object's own coordinates.
    const O2DLtGeneral toObject = engine->GetViewToObjectTransform(object);
    const CPoint offset = toObject.Applied(m_dragPoint) - toObject.Applied(m_dragStart);
    const CRect moved =
        SnapGeometry::MoveHandle(handle, m_dragBox, SnapGeometry::GetHandlePoint(handle, m_dragBox) + offset)
            .Normalized();
    if (moved.IsRectEmpty())
        return;
    O2DPolyCurve crop = m_cropOutline;
    crop.Transform(O2DLtGeneral(m_dragBox, moved));
    // Each step starts from the crop the drag began with, so the recorded
    // step undoes to it.
    object->SetClipArea(m_cropAtStart, true);
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new CropCmd(0, crop, object->GetClipFeather())), *selection, !live);
    ToolView::Invalidate(GetView());
}

void RegularCropTool::PanCrop(bool live)
{
    Selection* selection = GetSelection();
    DrawObject* object = CroppableObject();
    if (!selection || !object)
        return;
    const CPoint offset = m_dragPoint - m_dragStart;
    const int feather = object->GetClipFeather();
    m_pan.Step(*selection, GetDocument(), TransformSelectionCmd::kMove, O2DLtTranslate(offset.x, offset.y), live,
               [feather](const O2DPolyCurve& outline, const O2DLtGeneral& move) {
                   return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::kPan, outline, move, feather));
               },
               OCResString::TextOr(1868, L"Pan Cropped Object"));
    ToolView::Invalidate(GetView());
}

void RegularCropTool::ZoomCrop(bool live)
{
    Selection* selection = GetSelection();
    DrawObject* object = CroppableObject();
    KendrelView* view = GetView();
    if (!selection || !object || !view)
        return;
    const double dy = ToolView::PaperToClient(view, m_dragPoint).y - ToolView::PaperToClient(view, m_dragStart).y;
    const double factor = std::pow(2.0, dy / -kPixelsPerDoubling);
    // About the crop's centre on the page at the drag's start.
    const CPoint c = m_zoomCentre;
    O2DLtGeneral zoom = O2DLtTranslate(-c.x, -c.y);
    zoom *= O2DLtScale(factor, factor);
    zoom *= O2DLtTranslate(c.x, c.y);
    const int feather = object->GetClipFeather();
    m_pan.Step(*selection, GetDocument(), TransformSelectionCmd::kResize, zoom, live,
               [feather](const O2DPolyCurve& outline, const O2DLtGeneral& move) {
                   return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::kScale, outline, move, feather));
               },
               OCResString::TextOr(1893, L"Scale Cropped Object"));
    ToolView::Invalidate(view);
}

void RegularCropTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    DrawObject* object = CroppableObject();
    Selection* selection = GetSelection();
    if (!object || !selection)
        return;
    const O2DPolyCurve current = object->GetClipArea();
    if (!current.HasPoints() && !m_remembered.HasPoints())
        return;
    // The crop taken off is remembered; a second double-click puts it back.
    const O2DPolyCurve next = m_remembered;
    m_remembered = current;
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new CropCmd(0, next, object->GetClipFeather())), *selection, true);
    GetCropOutline(m_cropOutline);
}
