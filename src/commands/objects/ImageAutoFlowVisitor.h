#pragma once
// Collects the empty picture frames of a document: plain picture objects
// without a picture (bitmaps, metafiles and the like are never frames to
// fill), those of the pages first in page order, then those of the masters.
#include "visitors/Visitor.h"

#include <vector>

class ImageAutoFlowVisitor : public Visitor {
public:
    ImageAutoFlowVisitor() : Visitor(0, true) {}
    int VisitPictureObject(Visited<PictureObject> picture) override;
    int VisitMasterSpread(Spread* spread) override;
    // The pages' frames, then the masters'.
    std::vector<PictureObject*> GetFrames() const;

private:
    std::vector<PictureObject*> m_frames; // not owned
    std::vector<PictureObject*> m_masterFrames;
    bool m_inMaster = false;
};
