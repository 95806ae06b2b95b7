#pragma once
// Collects every page object of a document walk, for the id checks.
#include "visitors/Visitor.h"

#include <cstddef>
#include <vector>

class ObjectIdVisitor : public Visitor {
public:
    ObjectIdVisitor() : Visitor(VISIT_HIDDEN_PANELS | VISIT_NONPRINTING_LAYERS, true) {}

    // Empties the list, then walks the document.
    int VisitDocument(KendrelDoc* document) override;
    int VisitDrawObject(Visited<DrawObject> object) override;

    const std::vector<DrawObject*>& GetObjects() const { return m_objects; }
    size_t GetCount() const { return m_objects.size(); }

private:
    std::vector<DrawObject*> m_objects;
};
