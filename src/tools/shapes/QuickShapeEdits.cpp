#include "tools/shapes/QuickShapeEdits.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/Selection.h"
#include "objects/TreeConnection.h"
#include "objects/shapes/QuickShape.h"
#include "objects/text/Frame.h"
#include "objects/text/ShapedFrame.h"
#include "platform/geometry/O2DQuickShape.h"

namespace {

void Run(Selection& selection, DrawObject& target, std::unique_ptr<DrawObject> edited, const std::wstring& description)
{
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new EditObjectCmd(&target, std::move(edited), description)), selection,
                    true);
}

CRect OwnBox(const DrawObject& object)
{
    const CSize size = object.GetObjectSize();
    CRect box(0, 0, size.cx, size.cy);
    object.GetScale().ApplyTo(box);
    return box.Normalized();
}

} // namespace

namespace QuickShapeEdits {

void CommitLiveEdit(Selection& selection, DrawObject& live, const DrawObject& saved, const std::wstring& description)
{
    std::unique_ptr<DrawObject> edited = EditObjectCmd::Snapshot(live);
    // Taking the saved state back must not move the object in the tree.
    TreeConnection place(&live, false);
    live.CopyFrom(saved);
    if (!place.IsUnchanged())
        place.Restore();
    Run(selection, live, std::move(edited), description);
}

void ResetParameters(Selection& selection, QuickShape& shape)
{
    std::unique_ptr<DrawObject> copy = shape.Duplicate();
    auto& edited = static_cast<QuickShape&>(*copy);
    std::unique_ptr<O2DQuickShape> library = edited.GetQuickShape().Clone();
    library->ResetParams();
    edited.SetShape(std::move(library));
    Run(selection, shape, std::move(copy), kEditQuickShape);
}

bool ToggleLock(Selection& selection, QuickShape& shape)
{
    if (!shape.GetQuickShape().CanLockRadii())
        return false;
    std::unique_ptr<DrawObject> copy = shape.Duplicate();
    auto& edited = static_cast<QuickShape&>(*copy);
    std::unique_ptr<O2DQuickShape> library = edited.GetQuickShape().Clone();
    library->SetLockRadii(!library->GetLockRadii(), OwnBox(shape));
    edited.SetShape(std::move(library));
    Run(selection, shape, std::move(copy), kEditQuickShape);
    return true;
}

bool ToggleLock(Selection& selection, ShapedFrame& frame)
{
    if (!frame.GetShape() || !frame.GetShape()->CanLockRadii())
        return false;
    std::unique_ptr<DrawObject> copy = EditObjectCmd::Snapshot(frame);
    auto& edited = static_cast<ShapedFrame&>(*copy);
    std::unique_ptr<O2DQuickShape> library = frame.GetShape()->Clone();
    library->SetLockRadii(!library->GetLockRadii(), OwnBox(frame));
    edited.SetShape(frame.GetShapeType(), std::move(library));
    Run(selection, frame, std::move(copy), kEditQuickShape);
    return true;
}

} // namespace QuickShapeEdits
