#include "tools/select/HandleOverlayCache.h"

#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CRenderContext.h"

HandleOverlayCache::HandleOverlayCache() = default;
HandleOverlayCache::~HandleOverlayCache() = default;

O2DLtGeneral HandleOverlayCache::DeviceTransform(const OrvelGDI::CRenderContext& rc)
{
    const cairo_matrix_t m = rc.GetTotalTransform();
    return {m.xx, m.xy, m.x0, m.yx, m.yy, m.y0};
}

void HandleOverlayCache::Draw(OrvelGDI::CRenderContext& target, const DrawObject* object,
                              const O2DLtGeneral& objectToPaper, const Painter& paint)
{
    if (!dynamic_cast<OrvelGDI::CAlphaBitmapRC*>(&target)) {
        paint(target);
        return;
    }
    const O2DLtGeneral view = DeviceTransform(target);
    O2DLtGeneral placement = objectToPaper;
    placement.Combine(view);
    const int width = target.GetWidth(), height = target.GetHeight();
    if (!m_valid || !m_picture || m_object != object || !(placement == m_placement) ||
        m_picture->GetWidth() != width || m_picture->GetHeight() != height) {
        m_picture = std::make_unique<OrvelGDI::CAlphaBitmapRC>(width, height);
        m_picture->SetViewTransform(view);
        paint(*m_picture);
        m_picture->Flush();
        m_object = object;
        m_placement = placement;
        m_valid = true;
        ++m_builds;
    }
    // Laid over the target pixel for pixel.
    O2DDblPoint from{0, 0}, to{double(width), double(height)};
    target.DPtoLP(from);
    target.DPtoLP(to);
    target.DrawBitmap(m_picture->GetBits(), width, height, m_picture->GetStride(), std::min(from.x, to.x),
                      std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y));
}
