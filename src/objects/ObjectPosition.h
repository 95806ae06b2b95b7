#pragma once
// A snapshot of one object's placement (and, when asked, its appearance) that
// puts the object back exactly as it was: what undo of a move, resize, crop,
// align or regroup relies on. As a tree node, its children are the snapshots
// of the object's children, each made by that child's own CreatePosition so
// that every class captures what it needs.
#include "objects/Link.h"
#include "objects/Tree.h"
#include "objects/TreeConnection.h"
#include "objects/WrapOutline.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DPolyCurve.h"

#include <cstdint>
#include <memory>
#include <vector>

class Border;
class CLayerEffects;
class DrawObject;
namespace OrvelGDI {
class CFill;
class CLineStyle;
} // namespace OrvelGDI

class ObjectPosition : public Tree {
    VT_DECLARE_DYNAMIC(ObjectPosition)

public:
    // Always takes the transform, the links, the place in the tree and the
    // side words; withAppearance adds size, boxes, scale, rotation centre,
    // fills, line, border, decoration, layer effects, clip outline and wrap
    // outline.
    // The object is not owned and must outlive the snapshot's Apply.
    ObjectPosition(DrawObject* object, bool withAppearance);
    ~ObjectPosition() override;

    DrawObject* GetObject() const { return m_object; }
    bool HasAppearance() const { return m_withAppearance; }
    const O2DLtGeneral& GetTransform() const { return m_transform; }
    CSize GetSize() const { return m_size; }
    const O2DLtScale& GetScale() const { return m_scale; }

    // Children first, then the object. With refresh, the object's cached
    // state is dropped and its effects rescheduled up the parent chain.
    virtual void Apply(bool refresh);
    // Same transform, size and scale, and the same recorded place.
    virtual bool IsSameAs(const ObjectPosition& other) const;

private:
    void RestoreAppearance();
    void RestoreLinks();

    DrawObject* m_object;
    TreeConnection m_connection; // records the place without unlinking
    O2DLtGeneral m_transform;
    bool m_withAppearance;
    CSize m_size{0, 0};
    CRect m_bbox, m_pathBBox, m_baseBBox, m_visibleBBox;
    O2DLtScale m_scale;
    CPoint m_rotationCentre;
    bool m_hasRotationCentre = false;
    std::unique_ptr<OrvelGDI::CFill> m_penFill, m_penTransparency, m_brushFill, m_brushTransparency;
    std::unique_ptr<OrvelGDI::CLineStyle> m_lineStyle;
    std::unique_ptr<Border> m_border;
    std::unique_ptr<DrawObject> m_decoration; // its own copy, not transformed back and forth
    std::unique_ptr<CLayerEffects> m_layerEffects;
    O2DPolyCurve m_outline;
    bool m_outlineFlag = false;
    WrapOutline m_wrapOutline;
    bool m_customWrapOutline = false;
    std::vector<std::unique_ptr<Link>> m_links;
    uint8_t m_stickySides = 0;
    uint8_t m_alignedSides = 0;
};
