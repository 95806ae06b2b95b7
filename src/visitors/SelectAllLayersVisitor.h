#pragma once
// Gathers the layers of the walked spreads (inner spreads included); the
// layers' objects are not walked.
#include "visitors/InfoVisitor.h"

class SelectAllLayersVisitor : public InfoVisitor {
public:
    explicit SelectAllLayersVisitor(KendrelDoc* document) : InfoVisitor(document, true, false, 0) {}
    int VisitLayer(Visited<Layer> layer) override;
};
