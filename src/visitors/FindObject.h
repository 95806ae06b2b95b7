#pragma once
// Is this object still in the document? Stops at the object; hidden panels
// are searched too.
#include "visitors/Visitor.h"

class FindObject : public Visitor {
public:
    explicit FindObject(const Tree* wanted) : Visitor(VISIT_HIDDEN_PANELS, true), m_wanted(wanted) {}
    int VisitObject(Tree* node) override;
    bool IsFound() const { return m_found; }

private:
    const Tree* m_wanted;
    bool m_found = false;
};

// Whether the document's walk meets the object.
bool IsObjectInDocument(KendrelDoc* document, const Tree* object);
