#include "tools/picture/ImageTool.h"

#include "objects/PictureObject.h"

VT_IMPLEMENT_DYNCREATE(ImageTool, PlacementTool)

void ImageTool::Activate()
{
    PlacementTool::Activate();
    // A fresh empty frame each time, whatever was pending.
    auto frame = std::make_unique<PictureObject>();
    frame->SetIsFrameObject(true);
    frame->SetStretchToFit(true);
    frame->SetFrameAlignment(4);
    SetPendingObject(std::move(frame));
}

void ImageTool::AddContextBarControls()
{
    for (uint32_t id : {41135u, 0u, 40982u, 40983u, 40981u})
        UpdateContextBarControl(id);
}
