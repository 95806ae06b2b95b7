#include "tools/curve/IrregularWrapTool.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/WrapCmd.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/WrapStyles.h"
#include "platform/common/OCResString.h"
#include "tools/select/SelectHitTest.h"

VT_IMPLEMENT_DYNCREATE(IrregularWrapTool, OutlineEditTool)

namespace {

bool WrapsText(const DrawObject* object) { return object && object->GetWrapOutline().GetStyle() != Story::WRAP_NONE; }

} // namespace

bool IrregularWrapTool::IsPanMode(int mode) const { return mode == SelectHit::kObjectBody; }

bool IrregularWrapTool::GetCurve(O2DPolyCurve& curve)
{
    curve = O2DPolyCurve();
    DrawObject* object = GetEditedObject();
    if (object && object->IsCustomWrapOutline())
        curve = object->GetWrapOutline().GetOutline();
    return curve.GetSize() > 0;
}

void IrregularWrapTool::CommitCurve(int reason, const O2DPolyCurve& curve)
{
    if (Selection* selection = GetSelection())
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new WrapCmd(reason, curve)), *selection, true);
}

Kernel::CPtr<SelectionCmd> IrregularWrapTool::MakePanCmd(const O2DPolyCurve& outline, const O2DLtGeneral& move)
{
    return Kernel::CPtr<SelectionCmd>(new WrapCmd(WrapCmd::kPan, outline, move));
}

std::wstring IrregularWrapTool::PanDescription() const { return OCResString::TextOr(1869, L"Pan Curve Nodes"); }

bool IrregularWrapTool::HasOutline(const DrawObject& object) const { return WrapsText(&object); }

bool IrregularWrapTool::GetCursor(int& cursor)
{
    DrawObject* object = GetEditedObject();
    if (m_dragMode == SelectHit::kObjectBody && object && object->SupportsIrregularCrop()) {
        cursor = kCursorHand;
        return true;
    }
    return OutlineEditTool::GetCursor(cursor);
}

void IrregularWrapTool::Activate()
{
    Attach(this);
    if (DrawObject* object = GetEditedObject()) {
        if (!WrapsText(object)) {
            SelectTool::Activate();
            LeaveTool();
            return;
        }
        if (!object->IsCustomWrapOutline()) {
            // The automatic outline becomes the custom one to edit.
            object->UpdateWrapOutline();
            object->SetWrapOutline(object->GetWrapOutline());
            object->SetCustomWrapOutline(true);
        }
    }
    SelectTool::Activate();
}

void IrregularWrapTool::AddContextBarControls()
{
    for (uint32_t id : {41148u, 0u, 40265u, 40269u, 0u, 40275u, 40272u, 40274u, 40276u, 40273u, 0u, 40268u, 40267u})
        UpdateContextBarControl(id);
}
