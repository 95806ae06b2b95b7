#pragma once
// May these objects be stored as an asset of a kind? Media, animated
// pictures and site-bound web objects may not; in mode 3 neither may a
// recoloured picture. The first invalid object ends the walk.
#include "visitors/Visitor.h"

class ValidAssetVisitor : public Visitor {
public:
    explicit ValidAssetVisitor(int mode) : Visitor(0, true), m_mode(mode) {}
    bool IsValid() const { return !m_invalid; }

    int VisitAnimatedGIFObject(Visited<AnimatedGIFObject> object) override;
    int VisitVideoObject(Visited<VideoObject> object) override;
    // Its applet file belongs to the site it was made in.
    int VisitAnimatedMarqueeObject(Visited<AnimatedMarqueeObject> object) override;
    int VisitPictureObject(Visited<PictureObject> object) override;

private:
    int Invalid();

    int m_mode;
    bool m_invalid = false;
};
