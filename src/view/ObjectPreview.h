#pragma once
// One draw object shown scaled to fit a preview area, 10 pixels inside its
// edges and centred; the preview windows of the studios and wizards draw
// through it. The object is not owned.
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"

class DrawObject;
namespace OrvelGDI {
class CRenderContext;
}

class ObjectPreview {
public:
    static constexpr int kMargin = 10;

    void SetObject(DrawObject* object) { m_object = object; }
    DrawObject* GetObject() const { return m_object; }
    // Derived previews show the object upright in its own flip and rotation.
    void SetOwnOrientation(bool on) { m_ownOrientation = on; }
    bool IsOwnOrientation() const { return m_ownOrientation; }

    // Object coordinates to client pixels; identity without an object.
    O2DLtGeneral GetPreviewTransform(const CRect& client) const;
    // The object into a render context whose device is the client area.
    void Draw(OrvelGDI::CRenderContext& rc, const CRect& client) const;

private:
    DrawObject* m_object = nullptr;
    bool m_ownOrientation = false;
};
