#include "commands/objects/ReplacePicResourceCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/pictures/BitmapResource.h"

ReplacePicResourceCmd::ReplacePicResourceCmd(OrvelGDI::DocResource* resource) : m_resource(resource)
{
}

ReplacePicResourceCmd::~ReplacePicResourceCmd() = default;

void ReplacePicResourceCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void ReplacePicResourceCmd::Redo()
{
    NotifyViews(CmdHint::kHideFeedback);
    auto* bitmap = dynamic_cast<BitmapObject*>(GetSingleObject());
    auto* held = dynamic_cast<OrvelGDI::BitmapResource*>(m_resource.get());
    if (bitmap && held) {
        const CSize before = bitmap->GetNaturalSize();
        Kernel::CPtr<OrvelGDI::DocResource> old(bitmap->GetBitmapResource());
        bitmap->SetResource(held);
        m_resource = old;
        // The picture keeps its size on the page. A side without extent
        // (an empty or unreadable picture) keeps its scale: there is no
        // ratio to take.
        const CSize after = bitmap->GetNaturalSize();
        if (after != before && after.cx != 0 && after.cy != 0 && before.cx != 0 && before.cy != 0)
            bitmap->AddScale(O2DLtScale(static_cast<double>(before.cx) / after.cx,
                                        static_cast<double>(before.cy) / after.cy));
        bitmap->Invalidate();
    }
    NotifyViews(CmdHint::kShowFeedback);
}
