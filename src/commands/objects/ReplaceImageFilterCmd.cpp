#include "commands/objects/ReplaceImageFilterCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/AdjustImageCmd.h"
#include "document/Selection.h"
#include "document/core/AdjustImageThreadManager.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/raster/CCompositeFilterParams.h"

ReplaceImageFilterCmd::ReplaceImageFilterCmd(std::unique_ptr<CFilterParams> filter) : m_filter(std::move(filter)) {}

ReplaceImageFilterCmd::~ReplaceImageFilterCmd() = default;

std::unique_ptr<CFilterParams> ReplaceImageFilterCmd::Merged(const CFilterParams* existing, const CFilterParams& filter)
{
    if (!existing)
        return filter.Clone();
    if (FindFilterParams(existing, filter.GetType()))
        return MergeFilterParams(filter, *existing);
    if (existing->GetType() == CFilterParams::kComposite) {
        std::unique_ptr<CFilterParams> chain = existing->Clone();
        static_cast<CCompositeFilterParams&>(*chain).AddParams(filter);
        return chain;
    }
    auto chain = std::make_unique<CCompositeFilterParams>();
    chain->AddParams(*existing);
    chain->AddParams(filter);
    return chain;
}

void ReplaceImageFilterCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    auto* bitmap = dynamic_cast<BitmapObject*>(GetSingleObject());
    if (!bitmap || !m_filter)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const std::unique_ptr<CFilterParams> merged = Merged(bitmap->GetAdjustments(), *m_filter);
    m_inner = Kernel::CPtr<AdjustImageCmd>(new AdjustImageCmd(merged.get(), nullptr));
    m_inner->DoSelection(selection);
    NotifyViews(CmdHint::kShowFeedback);
}

void ReplaceImageFilterCmd::Redo()
{
    if (!m_inner)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_inner->Redo();
    NotifyViews(CmdHint::kShowFeedback);
}

void ReplaceImageFilterCmd::Undo()
{
    if (!m_inner)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_inner->Undo();
    NotifyViews(CmdHint::kShowFeedback);
}
