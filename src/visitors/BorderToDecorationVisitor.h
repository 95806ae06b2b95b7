#pragma once
// After a load: every object's legacy border becomes a decoration.
#include "visitors/Visitor.h"

class BorderToDecorationVisitor : public Visitor {
public:
    BorderToDecorationVisitor() : Visitor(0, true) {}
    int VisitDrawObject(Visited<DrawObject> object) override;
};
