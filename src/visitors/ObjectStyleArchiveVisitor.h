#pragma once
// Marks the object styles that objects use, before the document is saved:
// the marks of the whole sheet are cleared first.
#include "visitors/Visitor.h"

class ObStyleCategoryParent;

class ObjectStyleArchiveVisitor : public Visitor {
public:
    explicit ObjectStyleArchiveVisitor(ObStyleCategoryParent& sheet);
    int VisitDrawObject(Visited<DrawObject> object) override;
};
