#include "tools/curve/IrregularCropTool.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/CropCmd.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/common/OCResString.h"
#include "tools/curve/CropFeatherBox.h"
#include "tools/select/SelectHitTest.h"

VT_IMPLEMENT_DYNCREATE(IrregularCropTool, OutlineEditTool)

namespace {

bool HasCrop(const DrawObject* object) { return object && object->GetClipArea().HasPoints(); }

// Takes the curves of a shape's outline; anything else (lines, partial
// sides) leaves it to the box.
class ClosedOutlineSink : public IShapeOutlineSink {
public:
    void AddPolyCurve(const O2DPolyCurve& curves) override { outline.AddCurves(curves); }
    void AddRect(const CRect& rect) override { outline.AddRect(rect); }
    void AddPolyline(const std::vector<CPoint>&) override { partial = true; }
    void AddLine(CPoint, CPoint) override { partial = true; }
    O2DPolyCurve outline;
    bool partial = false;
};

// The object's full outline in its own coordinates: its shape's own closed
// outline where it has one, else its box.
O2DPolyCurve FullOutline(const DrawObject& object)
{
    ClosedOutlineSink sink;
    object.GetShapeOutline(sink);
    // A shape without an outline of its own answers with its crop.
    const bool ownOutline = !(HasCrop(&object) && sink.outline == object.GetClipArea());
    if (ownOutline && !sink.partial && sink.outline.HasPoints() && sink.outline.IsClosed())
        return sink.outline;
    O2DPolyCurve box;
    const_cast<DrawObject&>(object).GetBaseOutline(box);
    return box;
}

} // namespace

bool IrregularCropTool::CanCropEditedObject()
{
    DrawObject* object = GetEditedObject();
    return object && object->SupportsIrregularCrop();
}

bool IrregularCropTool::IsPanMode(int mode) const
{
    return mode == SelectHit::kObjectBody || mode == SelectHit::kSolidMove;
}

bool IrregularCropTool::GetCurve(O2DPolyCurve& curve)
{
    curve = O2DPolyCurve();
    DrawObject* object = GetEditedObject();
    if (!HasCrop(object))
        return false;
    curve = object->GetClipArea();
    return true;
}

void IrregularCropTool::CommitCurve(int reason, const O2DPolyCurve& curve)
{
    DrawObject* object = GetEditedObject();
    if (Selection* selection = GetSelection(); selection && object)
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new CropCmd(reason, curve, object->GetClipFeather())), *selection,
                        true);
}

Kernel::CPtr<SelectionCmd> IrregularCropTool::MakePanCmd(const O2DPolyCurve& outline, const O2DLtGeneral& move)
{
    DrawObject* object = GetEditedObject();
    return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::kPan, outline, move, object ? object->GetClipFeather() : 0));
}

std::wstring IrregularCropTool::PanDescription() const { return OCResString::TextOr(1868, L"Pan Cropped Object"); }

bool IrregularCropTool::HasOutline(const DrawObject& object) const { return HasCrop(&object); }

bool IrregularCropTool::GetCursor(int& cursor)
{
    if (m_dragMode == SelectHit::kObjectBody || (m_dragMode == SelectHit::kSolidMove && CanCropEditedObject())) {
        cursor = kCursorPan;
        return true;
    }
    return OutlineEditTool::GetCursor(cursor);
}

bool IrregularCropTool::GetStatusText(std::wstring& text)
{
    DrawObject* object = GetEditedObject();
    if (!CanCropEditedObject())
        return OutlineEditTool::GetStatusText(text);
    std::wstring format;
    if (IsPanMode(m_dragMode)) {
        if (HasCrop(object) && !m_defaultOutline)
            format = OCResString::TextOr(3308, L"%s |Drag| to move object within cropped area. |Double-click| to reset crop");
        else if (m_defaultOutline)
            format = OCResString::TextOr(3307, L"%s |Drag| to move objects. |Double-click| to remove crop");
    } else if (m_dragMode == SelectHit::kResizeHandle) {
        format = OCResString::TextOr(3306, L"%s |Drag| handle to adjust crop");
    }
    if (format.empty())
        return OutlineEditTool::GetStatusText(text);
    std::wstring prefix;
    GetStatusPrefix(prefix);
    if (const size_t at = format.find(L"%s"); at != std::wstring::npos)
        format.replace(at, 2, prefix);
    text = format;
    return true;
}

void IrregularCropTool::Activate()
{
    Attach(this);
    DrawObject* object = GetEditedObject();
    if (!object || !object->SupportsIrregularCrop()) {
        SelectTool::Activate();
        LeaveTool();
        return;
    }
    if (!HasCrop(object)) {
        // The object's own outline is the crop to start from; it shows the object unchanged.
        object->SetClipArea(FullOutline(*object), true);
        m_defaultOutline = true;
    }
    SelectTool::Activate();
}

bool IrregularCropTool::CreateContextBarControl(ContextBarCreateRecord& record)
{
    return CropFeatherBox::Create(*this, record) || OutlineEditTool::CreateContextBarControl(record);
}

void IrregularCropTool::AddContextBarControls()
{
    for (uint32_t id : {40241u, 40240u, 0u, 40242u, 0u, 40239u, 40238u, 0u, 40265u, 40269u, 0u, 40275u, 40272u,
                        40274u, 40276u, 40273u, 0u, 40268u, 40267u})
        UpdateContextBarControl(id);
}

int IrregularCropTool::OnDragStart(uint32_t flags)
{
    m_defaultOutline = false;
    return OutlineEditTool::OnDragStart(flags);
}

void IrregularCropTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    const int hover = GetHoverKind();
    if (hover == kHoverNode || hover == kHoverCurveSegment || hover == kHoverLineSegment) {
        m_defaultOutline = false;
        OutlineEditTool::OnDoubleClick(flags, paper);
        return;
    }
    DrawObject* object = GetEditedObject();
    Selection* selection = GetSelection();
    if (!object || !selection || !object->SupportsIrregularCrop() || object->IsCropToWrap())
        return;
    if (m_defaultOutline) {
        // The crop goes, and with it the reason to stay in this tool.
        m_defaultOutline = false;
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new CropCmd(0, O2DPolyCurve(), object->GetClipFeather())),
                        *selection, true);
        LeaveTool();
        return;
    }
    m_defaultOutline = true;
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new CropCmd(0, FullOutline(*object), object->GetClipFeather())),
                    *selection, true);
}
