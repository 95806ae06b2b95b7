#pragma once
// Objects stuck to ruler guides. An object's edges are those of its outline
// box mapped onto its spread; an edge lies on a guide only at exactly the
// guide's position. Only objects turned by a multiple of a quarter turn can
// stick.
#include "platform/geometry/CRect.h"

#include <vector>

class DrawObject;
class Selection;
class Spread;

class StickyEdges {
public:
    struct Edges {
        int32_t left, top, right, bottom, centreX, centreY;
    };
    static Edges EdgesOf(DrawObject& object);

    // Recomputes both sets of each object from the visible guides of every
    // layer of the spread (the object's own without one). With sticky guides
    // on, each edge found sticks (of two opposite edges only the top or left;
    // the other lies on its guide unstuck); with them off, edges that were
    // stuck and still lie on a guide stay stuck and the rest only lie on one.
    static void Update(const Selection& selection, Spread* spread, bool stickyGuides);
    // After moving objects with a guide: their sets recomputed, then the
    // edge on the guide at its new position stuck, its opposite edge unstuck.
    static void StickToGuide(const Selection& selection, int32_t position, bool vertical, bool stickyGuides);
    // A click on one of the twelve stickiness markers of a single object:
    // toggles the marker's edge (and swaps it with its stuck opposite edge).
    static bool ToggleMarker(DrawObject& object, int marker);

    // The objects on the spread's layers with a stuck edge on the guide.
    static std::vector<DrawObject*> StuckTo(Spread* spread, bool vertical, int32_t position);
    // The objects on the spread's layers whose set (with `includeStuck` both
    // sets) holds the edge lying at the position.
    static std::vector<DrawObject*> WithEdgeAt(Spread* spread, bool vertical, int32_t position, uint8_t edge,
                                               bool includeStuck);
};
