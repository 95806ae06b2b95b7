#include "tools/shapes/QShapeEditTool.h"

#include "objects/shapes/QuickShape.h"

VT_IMPLEMENT_DYNCREATE(QShapeEditTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(QShapeEditTool, SelectTool)
    VT_ON_COMMAND(QShapeEditTool::kCmdResetParameters, OnResetParameters)
    VT_ON_COMMAND(QShapeEditTool::kCmdLockGeometry, OnLockGeometry)
    VT_ON_UPDATE_COMMAND_UI(QShapeEditTool::kCmdLockGeometry, OnUpdateLockGeometry)
VT_END_MESSAGE_MAP()

QShapeEditTool::QShapeEditTool() = default;
QShapeEditTool::~QShapeEditTool() = default;

DrawObject* QShapeEditTool::GetTarget() const
{
    const Selection* selection = GetSelection();
    return selection ? dynamic_cast<QuickShape*>(selection->GetSingleObject()) : nullptr;
}

const O2DQuickShape* QShapeEditTool::GetLibraryShape(DrawObject& target) const
{
    return &static_cast<QuickShape&>(target).GetQuickShape();
}

void QShapeEditTool::SetTargetParam(DrawObject& target, int index, const O2DQuickShapeParam& param)
{
    static_cast<QuickShape&>(target).SetShapeParam(index, param);
}

const wchar_t* QShapeEditTool::GetEditName() const { return QuickShapeEdits::kEditQuickShape; }

void QShapeEditTool::ResetTarget(Selection& selection, DrawObject& target)
{
    QuickShapeEdits::ResetParameters(selection, static_cast<QuickShape&>(target));
}

bool QShapeEditTool::ToggleTargetLock(Selection& selection, DrawObject& target)
{
    return QuickShapeEdits::ToggleLock(selection, static_cast<QuickShape&>(target));
}

void QShapeEditTool::Activate()
{
    SelectTool::Activate();
    SetGroupSelectMode(true, false);
}

void QShapeEditTool::AddContextBarControls()
{
    for (uint32_t id : {kCmdResetParameters, 0u, 40982u, 40983u, 40981u})
        UpdateContextBarControl(id);
    DrawObject* shape = GetTarget();
    if (!shape)
        return;
    const O2DQuickShape& library = *GetLibraryShape(*shape);
    // A label and a number box per adjustment (up to four), then the lock.
    const int count = std::min(library.GetParamCount(), 4);
    if (count > 0)
        UpdateContextBarControl(0);
    for (int i = 0; i < count; ++i) {
        UpdateContextBarControl(34154u + uint32_t(i));
        UpdateContextBarControl(34150u + uint32_t(i));
    }
    if (library.CanLockRadii()) {
        UpdateContextBarControl(0);
        UpdateContextBarControl(kCmdLockGeometry);
    }
}
