#include "web/visitors/PictureFrameUpdateVisitor.h"

#include "commands/objects/PictureFrameLayout.h"
#include "objects/PictureObject.h"

int PictureFrameUpdateVisitor::VisitPictureObject(Visited<PictureObject> picture)
{
    if (!picture->HasLegacyFit() || !picture->IsFrameObject() || !PictureFrameLayout::HasImage(*picture))
        return WALK_CONTINUE;
    Replace(*picture);
    picture->SetLegacyFit(false);
    return VisitDrawObject(picture.As<DrawObject>());
}

void PictureFrameUpdateVisitor::Replace(PictureObject& picture)
{
    const CRect frame = PictureFrameLayout::FrameBox(picture);
    const bool fill = picture.GetScaleToFitMax();
    if (fill || picture.GetScaleToFitMin())
        PictureFrameLayout::ScaleToFit(picture, frame, fill);
    else if (picture.GetStretchToFit())
        PictureFrameLayout::StretchToFrame(picture, frame);
    else
        PictureFrameLayout::ShowNaturalSize(picture, frame);
    // Moving the image moves the frame the other way in the picture's own
    // coordinates: the frame is measured again after each step.
    PictureFrameLayout::AlignImage(picture, PictureFrameLayout::FrameBox(picture),
                                   PictureFrameLayout::FlagsFromIndex(picture.GetFrameAlignment()));
    const CRect placed = PictureFrameLayout::FrameBox(picture);

    // Read back as the frame command reads them; the later test wins where
    // several hold (a fitted image of the frame's own shape is stretched too).
    const bool stretched = PictureFrameLayout::IsStretched(picture, placed);
    const bool fitted = PictureFrameLayout::IsFitted(picture, placed, false);
    const bool filled = PictureFrameLayout::IsFitted(picture, placed, true);
    // An image at its own size that matches none of them keeps that mode.
    const bool natural = !stretched && !fitted && !filled && picture.GetNoScale();
    PictureFrameLayout::ClearFitFlags(picture);
    picture.SetScaleToFitMax(filled);
    picture.SetScaleToFitMin(fitted);
    picture.SetStretchToFit(stretched);
    picture.SetNoScale(natural);
    picture.SetFrameAlignment(PictureFrameLayout::IndexFromFlags(PictureFrameLayout::MeasureAlignment(picture, placed)));
}
