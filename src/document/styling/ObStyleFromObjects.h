#pragma once
// Fills an object style from the first selected object: its fills, line and
// transparencies (or, for artistic text and for text selected inside a
// single object, those of the text), its decoration, warp and effects, and
// the formatting of its text. Fills are kept relative to the default fill
// control rectangle, so the style lays them out afresh on every object it
// is applied to.
#include "platform/geometry/CRect.h"

#include <memory>

class DrawObject;
class ObStyle;
class Selection;
namespace OrvelGDI {
class CFill;
}

class ObStyleFromObjects {
public:
    // With `wholeObject`, the object's own values even when text is selected
    // inside it, and its decoration. The style is reset first; an empty
    // selection leaves it empty.
    static void Init(ObStyle& style, const Selection& selection, bool wholeObject);

    // A copy of the fill moved from one frame to another (none, solid and
    // empty frames: a plain copy); null for null.
    static std::unique_ptr<OrvelGDI::CFill> MapFill(const OrvelGDI::CFill* fill, const CRect& from, const CRect& to);

private:
    // The object the style is read from: a group's first member.
    static DrawObject* StyleSource(DrawObject* object);
};
