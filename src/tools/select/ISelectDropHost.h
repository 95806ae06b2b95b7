#pragma once
// What a move drop asks of the view it happens in: where an object would
// land, the view's current layer on a spread, taking an object there, and
// how to warn the user.
#include <string>

class DrawObject;
class Layer;
class Spread;

class ISelectDropHost {
public:
    virtual ~ISelectDropHost() = default;
    // The spread or inner spread (a web form, a panel) that would take the
    // object at its current bounds; null when none.
    virtual DrawObject* GetDropTarget(DrawObject* object) = 0;
    virtual Layer* GetCurrentLayerOf(Spread* spread) = 0;
    // Takes a moved object into the container it now lies over when that is
    // not its own, keeping its place on screen; answers whether it went.
    virtual bool MoveIntoDropTarget(DrawObject* object) = 0;
    // Whether objects may be dropped on the pasteboard of the view's mode.
    virtual bool AcceptsObjectsOnModeSpread() = 0;
    virtual void Warn(const std::wstring& message) = 0;
};
