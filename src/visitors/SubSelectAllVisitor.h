#pragma once
// Gathers the direct members of one group-like object. Callers start it on
// the container's own visit operation (its VisitGroupObject), so that the
// container's children are met once.
#include "visitors/InfoVisitor.h"

class SubSelectAllVisitor : public InfoVisitor {
public:
    explicit SubSelectAllVisitor(KendrelDoc* document) : InfoVisitor(document, true, false, 0) {}
    int VisitDrawObject(Visited<DrawObject> object) override;
    DrawObject* GetContainer() const { return m_container; }

private:
    DrawObject* m_container = nullptr;
};
