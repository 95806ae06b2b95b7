#pragma once
// Gives every unnamed object a generated name (without the uniqueness loop).
#include "visitors/Visitor.h"

class CreateNameVisitor : public Visitor {
public:
    CreateNameVisitor() : Visitor(0, true) {}
    int VisitDrawObject(Visited<DrawObject> object) override;
};
