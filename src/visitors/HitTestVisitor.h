#pragma once
// Base of the visitors that find the objects under a point, inside a
// rectangle or inside a lasso on one spread. Queries are in spread
// coordinates; each object is asked in its own coordinates. Hits are put at
// the front of the result selection, so after a walk (which meets siblings
// in drawing order) its first entry is the frontmost hit.
#include "visitors/Visitor.h"

class LayerInfo;

class HitTestVisitor : public Visitor {
public:
    HitTestVisitor(Selection* result, bool selectInner, int32_t tolerance, bool enter3D, bool precise,
                   const DrawObject* stopAncestor);

    // The active view's current layer, for the "Edit All Layers" rule; null
    // while no page view is active.
    void SetCurrentLayer(const LayerInfo* layer) { m_currentLayer = layer; }
    // The page number stored with each hit (-1 outside the master pass).
    void SetPageSubIndex(int subIndex) { m_subIndex = subIndex; }

    int VisitLayer(Visited<Layer> layer) override;
    int VisitDrawingObject(Visited<DrawingObject> object) override;
    int VisitLogoObject(Visited<LogoObject> object) override;
    int VisitThemeGraphicNavBarObject(Visited<ThemeGraphicNavBarObject> object) override;
    int VisitThreeDObject(Visited<ThreeDObject> object) override;

protected:
    void AddHit(DrawObject* object);
    void RemoveHit(DrawObject* object);
    // The outermost group holding the object below the stop ancestor when
    // hits inside groups are reported as the group; else null.
    DrawObject* ReportingGroup(DrawObject* object) const;
    // Whether a hit on a member should also name the member: it carries a
    // label of its own (not empty, not "Unnamed", not a "Logo:" label).
    static bool HasOwnLabel(const DrawObject& object);

    Selection* m_result;
    int32_t m_tolerance;
    bool m_selectInner;
    bool m_enter3D;
    bool m_precise;
    bool m_masterPass = false;

private:
    const DrawObject* m_stopAncestor;
    const LayerInfo* m_currentLayer = nullptr;
    int m_subIndex = -1;
};
