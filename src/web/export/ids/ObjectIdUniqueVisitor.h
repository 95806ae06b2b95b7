#pragma once
// Repairs duplicated HTML ids after paste, duplicate or insertion: walked
// over the new objects as a selection, it gives a fresh id to each whose id
// another object of the collected set already carries.
#include "visitors/Visitor.h"

class ObjectIdVisitor;

class ObjectIdUniqueVisitor : public Visitor {
public:
    ObjectIdUniqueVisitor(KendrelDoc* document, const ObjectIdVisitor& collected)
        : Visitor(VISIT_HIDDEN_PANELS | VISIT_NONPRINTING_LAYERS, true), m_document(document), m_collected(collected)
    {
    }
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    KendrelDoc* m_document;
    const ObjectIdVisitor& m_collected;
};
