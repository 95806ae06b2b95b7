#include "view/ObjectPreview.h"

#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CRenderContext.h"

#include <algorithm>

O2DLtGeneral ObjectPreview::GetPreviewTransform(const CRect& client) const
{
    if (!m_object)
        return {};
    const CRect bounds = m_object->GetVisibleBBox(true);
    if (bounds.Width() <= 0 || bounds.Height() <= 0)
        return {};
    const double availableW = client.Width() - 2 * kMargin;
    const double availableH = client.Height() - 2 * kMargin;
    const double scale = std::min(availableH / bounds.Height(), availableW / bounds.Width());
    O2DLtGeneral t = O2DLtScale(scale);
    const CRect mapped = t.Applied(bounds).Normalized();
    const int32_t dx = (client.right + mapped.left - client.left - mapped.right) / 2;
    const int32_t dy = (client.bottom + mapped.top - client.top - mapped.bottom) / 2;
    t.Combine(O2DLtTranslate(client.left + dx - mapped.left, client.top + dy - mapped.top));
    return t;
}

void ObjectPreview::Draw(OrvelGDI::CRenderContext& rc, const CRect& client) const
{
    if (!m_object)
        return;
    rc.SetViewTransform(GetPreviewTransform(client));
    if (!m_ownOrientation) {
        m_object->Render(rc);
        return;
    }
    // The object's own flip and rotation about the centre of its bounds.
    O2DLtScale scale;
    O2DLtRotate rotation;
    m_object->GetLocalTransform().PolarDecompose(scale, rotation);
    const O2DDblPoint centre(m_object->GetVisibleBBox(true).CenterPoint());
    O2DLtGeneral orient = O2DLtTranslate(-centre.x, -centre.y);
    orient.Combine(O2DLtScale(scale.GetM11() < 0 ? -1 : 1, scale.GetM22() < 0 ? -1 : 1));
    orient.Combine(O2DLtRotate(rotation.GetAngle()));
    orient.Combine(O2DLtTranslate(centre.x, centre.y));
    rc.PushWorldTransform(orient);
    m_object->Render(rc);
    rc.PopWorldTransform();
}
