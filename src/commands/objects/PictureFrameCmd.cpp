#include "commands/objects/PictureFrameCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/PictureFrameLayout.h"
#include "document/Selection.h"
#include "objects/PictureObject.h"

void PictureFrameCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_positions.CaptureOnly(*GetSelection(), true);
    m_fits.clear();
    for (const auto& entry : GetSelection()->GetEntries())
        if (DrawObject* o = entry.object)
            m_fits.emplace_back(o, FitFlags::Of(*o));
    Redo();
}

void PictureFrameCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (const auto& entry : GetSelection()->GetEntries()) {
        auto* picture = dynamic_cast<PictureObject*>(entry.object);
        if (!picture)
            continue;
        const CRect frame = PictureFrameLayout::FrameBox(*picture);
        switch (m_kind) {
        case kClearFit: PictureFrameLayout::ClearFitFlags(*picture); break;
        case kNaturalSize: PictureFrameLayout::ShowNaturalSize(*picture, frame); break;
        case kStretch: PictureFrameLayout::StretchToFrame(*picture, frame); break;
        case kMinimumFit: PictureFrameLayout::ScaleToFit(*picture, frame, false); break;
        case kMaximumFit: PictureFrameLayout::ScaleToFit(*picture, frame, true); break;
        case kZoom: PictureFrameLayout::ZoomImage(*picture, frame, m_factor); break;
        case kPan: PictureFrameLayout::PanImage(*picture, m_offset); break;
        case kRotateLeft: PictureFrameLayout::RotateImage(*picture, 1); break;
        case kRotateRight: PictureFrameLayout::RotateImage(*picture, 3); break;
        default: break;
        }
        PictureFrameLayout::AlignImage(*picture, PictureFrameLayout::FrameBox(*picture), m_alignment);
    }
    NotifyViews(CmdHint::kShowFeedback);
}

void PictureFrameCmd::Undo()
{
    NotifyViews(CmdHint::kHideFeedback);
    m_positions.ApplyAll(true);
    for (const auto& [object, fit] : m_fits)
        fit.ApplyTo(*object);
    NotifyViews(CmdHint::kShowFeedback);
}
