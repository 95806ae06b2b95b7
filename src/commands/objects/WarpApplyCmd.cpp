#include "commands/objects/WarpApplyCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/WarpEditCmd.h"
#include "document/Selection.h"
#include "objects/shapes/WarpObject.h"

WarpApplyCmd::WarpApplyCmd(const OrvelGDI::CWarpMesh* mesh) : WarpCmd(kApply)
{
    if (mesh)
        m_mesh = *mesh;
}

WarpApplyCmd::~WarpApplyCmd() = default;

void WarpApplyCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void WarpApplyCmd::SwapOn(WarpObject& warp)
{
    WarpEditCmd::SwapWith(warp, m_mesh);
    warp.InvalidateWarp();
    warp.UpdateWrapOutline();
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}

void WarpApplyCmd::Redo()
{
    const Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty() || !selection->GetDocument() || m_mesh.IsEmpty())
        return;
    DrawObject* object = selection->GetEntries().front().object;
    if (!object)
        return;
    if (auto* warp = dynamic_cast<WarpObject*>(object)) {
        NotifyViews(CmdHint::kHideFeedback);
        SwapOn(*warp);
        return;
    }
    if (!object->CanWarp() || !object->GetParent())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving);
    // The warp undo took off comes back with its mesh and attributes.
    const bool again = m_detached != nullptr;
    std::unique_ptr<WarpObject> warp = again ? std::move(m_detached) : std::make_unique<WarpObject>();
    if (!Wrap(*warp, *object)) {
        m_detached = again ? std::move(warp) : nullptr;
        NotifyViews(CmdHint::kShowFeedback);
        return;
    }
    m_created = true;
    WarpObject* placed = warp.release();
    if (!again) {
        placed->CreateMesh(1, 1);
        placed->TakeOverFromSource();
        placed->SetMesh(&m_mesh);
    }
    placed->InvalidateWarp();
    placed->UpdateWrapOutline();
    Reselect(*placed);
}

void WarpApplyCmd::Undo()
{
    const Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty() || !selection->GetDocument() || m_mesh.IsEmpty())
        return;
    auto* warp = dynamic_cast<WarpObject*>(selection->GetEntries().front().object);
    if (!warp)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    if (!m_created) {
        SwapOn(*warp);
        return;
    }
    NotifyViews(CmdHint::kRemoving);
    DrawObject* content = Unwrap(*warp);
    if (!content) {
        NotifyViews(CmdHint::kShowFeedback);
        return;
    }
    m_detached.reset(warp);
    content->Invalidate(DrawObject::kInvalidateDelay);
    Reselect(*content);
}
