#pragma once
// The base of the commands that put new curve objects in the place of
// selected objects (combining several into one, splitting one into its
// pieces, converting objects to curves).
#include "commands/objects/ReplaceObjectsCmd.h"
#include "objects/shapes/PolyCurveObject.h"

class ReplaceCurvesCmd : public ReplaceObjectsCmd<PolyCurveObject> {
protected:
    // A new curve with the source's look and place.
    static std::unique_ptr<PolyCurveObject> MakeCurve(DrawObject& source);
};
