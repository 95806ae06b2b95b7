#pragma once
// What the tile engine needs of the page view it serves: the window
// implements it; without a view the engine places and converts all the same.
#include "platform/geometry/CRect.h"

#include <cstdint>

class Layer;
class Spread;

class ITileView {
public:
    virtual ~ITileView() = default;
    // The view re-reads the extent, fits or scrolls, and repaints.
    virtual void RefreshView() = 0;
    // The visible part of the pasteboard, in document units.
    virtual CRect GetViewRect() const = 0;
    virtual void ScrollBy(int32_t dx, int32_t dy) = 0;
    // The client area less the scroll bars, in document units at zoom 1.
    virtual CRect GetClientRectUnzoomed() const = 0;
    // The page manager, modal; true when it closed with OK.
    virtual bool RunPageManager(bool masters) = 0;
    // The layer new objects go to on a spread; null lets the engine take
    // the spread's first layer.
    virtual Layer* GetCurrentLayer(Spread* /*spread*/) const { return nullptr; }
    // Marks a pasteboard area for repainting.
    virtual void InvalidateArea(const CRect& /*area*/) {}
    // The desktop's workspace colour, 0xRRGGBB.
    virtual uint32_t GetWorkspaceColour() const { return 0xABABAB; }
};
