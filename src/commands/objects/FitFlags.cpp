#include "commands/objects/FitFlags.h"

#include "objects/DrawObject.h"

FitFlags FitFlags::Of(const DrawObject& object)
{
    return {object.GetNoScale(), object.GetStretchToFit(), object.GetScaleToFitMin(), object.GetScaleToFitMax(),
            object.GetFrameAlignment()};
}

void FitFlags::ApplyTo(DrawObject& object) const
{
    // Setting one on clears the others: all off first.
    object.SetNoScale(false);
    object.SetStretchToFit(false);
    object.SetScaleToFitMin(false);
    object.SetScaleToFitMax(false);
    object.SetNoScale(noScale);
    object.SetStretchToFit(stretch);
    object.SetScaleToFitMin(minimum);
    object.SetScaleToFitMax(maximum);
    object.SetFrameAlignment(alignment);
}
