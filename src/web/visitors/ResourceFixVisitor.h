#pragma once
// Run right after a document opened: media objects of older documents name
// their file through a sound or video resource; those become plain file
// resources. A second run changes nothing.
#include "visitors/Visitor.h"

class ResourceFixVisitor : public Visitor {
public:
    ResourceFixVisitor() : Visitor(0, true) {}
    int VisitVideoObject(Visited<VideoObject> object) override;
    // An applet class of older documents becomes a plain file resource.
    int VisitJavaAppletObject(Visited<JavaAppletObject> applet) override;
    // A marquee needs no files beyond its own applet: older records' extra
    // files go.
    int VisitAnimatedMarqueeObject(Visited<AnimatedMarqueeObject> marquee) override;
};
