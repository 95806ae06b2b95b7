#pragma once
// The selection frame of a single object, drawn once into a picture of the
// view's size and laid over each repaint's overlay after that, until the
// tool resets it (the view scrolled or zoomed, feedback shown or hidden, the
// hover changed) or what it was drawn for changed: the object, its place on
// the device, the overlay's size. Targets other than a 32-bit alpha picture
// are drawn on directly.
#include "platform/geometry/O2DLtGeneral.h"

#include <functional>
#include <memory>

class DrawObject;

namespace OrvelGDI {
class CAlphaBitmapRC;
class CRenderContext;
}

class HandleOverlayCache {
public:
    using Painter = std::function<void(OrvelGDI::CRenderContext&)>;

    HandleOverlayCache();
    ~HandleOverlayCache();

    void Reset() { m_valid = false; }
    bool IsValid() const { return m_valid; }
    // How often the frame was drawn afresh.
    int GetBuildCount() const { return m_builds; }
    // Draws the frame of `object` through the cache; `objectToPaper` places it.
    void Draw(OrvelGDI::CRenderContext& target, const DrawObject* object, const O2DLtGeneral& objectToPaper,
              const Painter& paint);

    // The render context's complete transform from document units to device pixels.
    static O2DLtGeneral DeviceTransform(const OrvelGDI::CRenderContext& rc);

private:
    std::unique_ptr<OrvelGDI::CAlphaBitmapRC> m_picture;
    bool m_valid = false;
    int m_builds = 0;
    const DrawObject* m_object = nullptr;
    O2DLtGeneral m_placement;
};
