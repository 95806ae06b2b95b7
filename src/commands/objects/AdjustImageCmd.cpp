#include "commands/objects/AdjustImageCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/FillRecords.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/raster/CFilterParams.h"

AdjustImageCmd::AdjustImageCmd(const CFilterParams* adjustments, OrvelGDI::BitmapResource* adjusted)
    : m_adjustments(adjustments ? adjustments->Clone() : nullptr), m_adjusted(adjusted)
{
}

AdjustImageCmd::~AdjustImageCmd() = default;

std::vector<BitmapObject*> AdjustImageCmd::Bitmaps(const Selection& selection)
{
    std::vector<BitmapObject*> bitmaps;
    for (DrawObject* object : SelectedObjects(selection))
        if (auto* bitmap = dynamic_cast<BitmapObject*>(object))
            bitmaps.push_back(bitmap);
    return bitmaps;
}

void AdjustImageCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (BitmapObject* bitmap : Bitmaps(selection))
        m_saved.push_back({bitmap->GetAdjustments() ? bitmap->GetAdjustments()->Clone() : nullptr,
                           Kernel::CPtr<OrvelGDI::BitmapResource>(bitmap->GetAdjustedResource())});
    Redo();
}

void AdjustImageCmd::Redo()
{
    NotifyViews(CmdHint::kHideFeedback);
    if (GetSelection())
        for (BitmapObject* bitmap : Bitmaps(*GetSelection()))
            bitmap->SetAdjustments(m_adjustments.get(), m_adjusted.get());
    NotifyViews(fill_records::kFillChanged);
    NotifyViews(CmdHint::kShowFeedback);
}

void AdjustImageCmd::Undo()
{
    NotifyViews(CmdHint::kHideFeedback);
    if (GetSelection()) {
        size_t cursor = 0;
        for (BitmapObject* bitmap : Bitmaps(*GetSelection())) {
            if (cursor >= m_saved.size())
                break; // the walk meets more bitmaps than the first run did
            const Had& had = m_saved[cursor++];
            bitmap->SetAdjustments(had.adjustments.get(), had.adjusted.get());
        }
    }
    NotifyViews(fill_records::kFillChanged);
    NotifyViews(CmdHint::kShowFeedback);
}
