#pragma once
// The view's snapping set up for connection ports: where a connector end
// dropped at a view point would attach, and how an object maps to the view.
#include "objects/shapes/ConnectorObject.h"

class KendrelView;
class Selection;

class ConnectorPortSnapper : public IConnectorEndSnapper {
public:
    // `selection` (may be null) is left out of the search: the dragged connector.
    ConnectorPortSnapper(KendrelView* view, Selection* selection) : m_view(view), m_selection(selection) {}

    DrawObject* FindSnappedPort(CPoint point, CPoint& snapped) const override;
    O2DLtGeneral GetObjectToViewTransform(DrawObject& object) const override;

    // The objects whose ports show around a view point: those within the
    // view's snapping distance.
    std::vector<DrawObject*> CollectNearby(CPoint point) const;

private:
    KendrelView* m_view;
    Selection* m_selection;
};
