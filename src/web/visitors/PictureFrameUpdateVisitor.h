#pragma once
// After a load: pictures read from records older than the fill fit are
// placed in their frames again by their stored fit and alignment, and their
// fit and alignment are then read back from where the image sits, so that
// the placement commands see what the page shows.
#include "visitors/Visitor.h"

class PictureFrameUpdateVisitor : public Visitor {
public:
    PictureFrameUpdateVisitor() : Visitor(0, true) {}
    int VisitPictureObject(Visited<PictureObject> picture) override;

    // The placement of one picture, whatever its mark.
    static void Replace(PictureObject& picture);
};
