#pragma once
// The end of a ruler guide drag as one undo step: the guide moves (or is
// deleted when let go outside the visible page area), the objects stuck to
// it move with it, and the objects that lay on it at the start lose that
// edge. And the limits of a grid guide drag.
#include "platform/geometry/CRect.h"

#include <vector>

class CGridGuides;
class DrawObject;
class KendrelDoc;
class Layer;
class Spread;

class GuideDragCommit {
public:
    struct RulerDrag {
        Spread* spread = nullptr;
        Layer* layer = nullptr;
        int index = 0;
        bool vertical = false;
        int32_t startPosition = 0;
        int32_t currentPosition = 0;
        bool outside = false;
        // Gathered at the drag start: the objects that move with the guide,
        // and those that stay behind (snapping off).
        std::vector<DrawObject*> carried;
        std::vector<DrawObject*> released;
    };
    // Nothing when the guide did not move across its axis (false then).
    static bool EndRulerDrag(KendrelDoc* document, const RulerDrag& drag, bool moved, bool stickyGuides);

    // The guide's coordinate across it kept off its neighbours of the same
    // orientation and inside the page's margins (`margins` relative to the
    // page's top-left corner).
    static CPoint ConstrainGridGuide(const std::vector<CGridGuides>& guides, int index, CPoint point,
                                     const CRect& margins);
};
