#pragma once
// The selection tool's edits from keys and menu commands: nudging and
// nudge-resizing, deleting, taking a rotation off and putting it back, and
// finding the objects similar to one.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

#include <vector>

class DrawObject;
class Layer;
class Selection;

class SelectEdits {
public:
    // value + count nudge distances, both in document units.
    static int32_t NudgeStep(int32_t value, int count, int32_t distance);
    // Moves the selection by whole nudges as one undo step; nothing for an
    // empty selection or one holding a locked object.
    static bool Nudge(Selection& selection, int countX, int countY, int32_t distance);
    // The rectangle a nudge-resize makes of `box`: the width (horizontal) or
    // height grows by count nudges, the other side too while the aspect is
    // kept, and the reference point (fractions 0, 0.5 or 1 of the box)
    // stays where it was.
    static CRect NudgeResizeRect(const CRect& box, bool horizontal, int count, int32_t distance, bool keepAspect,
                                 double refX, double refY);
    static bool NudgeResize(Selection& selection, bool horizontal, int count, int32_t distance, bool keepAspect,
                            double refX, double refY);
    // Deletes what may be deleted, as one undo step; false when nothing was.
    static bool DeleteSelection(Selection& selection);
    // One object: takes its rotation off, or puts back the angle taken off
    // before (in `rememberedDegrees`, updated). False when nothing turned.
    static bool ToggleRotation(Selection& selection, double& rememberedDegrees);
    // The objects of the object's spread of exactly its class, on unlocked
    // layers (on its own layer while not every layer is edited); the
    // selected ones left out unless replacing.
    static std::vector<DrawObject*> FindSimilar(DrawObject* object, bool editAllLayers, bool replace,
                                                const Selection& selected);
    // The rectangle of the given size, centred on the union along each axis
    // on which the union is the smaller.
    static CRect CentreOn(const CRect& rect, const CRect& area);
};
