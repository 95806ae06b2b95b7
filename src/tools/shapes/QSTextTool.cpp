#include "tools/shapes/QSTextTool.h"

#include "document/Selection.h"
#include "objects/text/ShapedFrame.h"
#include "tools/shapes/QuickShapeEdits.h"

VT_IMPLEMENT_DYNCREATE(QSTextTool, FrameEditTool)

VT_BEGIN_MESSAGE_MAP(QSTextTool, FrameEditTool)
    VT_ON_COMMAND(QSTextTool::kCmdLockGeometry, OnLockGeometry)
    VT_ON_UPDATE_COMMAND_UI(QSTextTool::kCmdLockGeometry, OnUpdateLockGeometry)
VT_END_MESSAGE_MAP()

void QSTextTool::AddContextBarControls()
{
    FrameEditTool::AddContextBarControls();
    DrawObject* frame = GetTarget();
    if (frame && GetLibraryShape(*frame)->CanLockRadii()) {
        UpdateContextBarControl(0);
        UpdateContextBarControl(kCmdLockGeometry);
    }
}

DrawObject* QSTextTool::GetTarget() const
{
    const Selection* selection = GetSelection();
    auto* frame = selection ? dynamic_cast<ShapedFrame*>(selection->GetSingleObject()) : nullptr;
    return frame && frame->GetShape() ? frame : nullptr;
}

const O2DQuickShape* QSTextTool::GetLibraryShape(DrawObject& target) const
{
    return static_cast<ShapedFrame&>(target).GetShape();
}

void QSTextTool::SetTargetParam(DrawObject& target, int index, const O2DQuickShapeParam& param)
{
    static_cast<ShapedFrame&>(target).SetShapeParam(index, param);
}

const wchar_t* QSTextTool::GetEditName() const { return QuickShapeEdits::kEditShapedFrame; }

void QSTextTool::ResetTarget(Selection& selection, DrawObject& target)
{
    QuickShapeEdits::ResetParameters(selection, static_cast<ShapedFrame&>(target));
}

bool QSTextTool::ToggleTargetLock(Selection& selection, DrawObject& target)
{
    return QuickShapeEdits::ToggleLock(selection, static_cast<ShapedFrame&>(target));
}
