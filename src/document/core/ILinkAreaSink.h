#pragma once
// Where a layer's link areas go for output (the PDF's link annotations):
// each object that carries a link with its bounds, then each linked stretch
// of text with its link and the box of each piece of its outline, in spread
// coordinates.
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblRect.h"

class CObject;
namespace Story {
class CHyperLinkAtt;
}

class ILinkAreaSink {
public:
    virtual ~ILinkAreaSink() = default;
    // `hyperlink`: the object's link (a Hyperlink of the attributes library).
    virtual void OnObjectLink(const CObject& hyperlink, const CRect& bounds) = 0;
    virtual void OnTextLink(const Story::CHyperLinkAtt& link, const O2DDblRect& area) = 0;
};
