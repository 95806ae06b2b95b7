#pragma once
// Gathers the symbiotes that the layers of the walked spreads list (those
// attached with their layer); page objects are walked without contributing.
#include "objects/DrawObject.h"
#include "visitors/Visitor.h"

class SymbioteCollectorVisitor : public Visitor {
public:
    explicit SymbioteCollectorVisitor(DrawObject::SymbioteList& list) : Visitor(0, true), m_list(list) {}

    // Appends the object's symbiotes; its children are not walked.
    int VisitItem(Tree* object) override;
    // Each layer of the spread through VisitItem, then the spread's walk.
    int VisitPageContent(Spread* spread) override;

private:
    DrawObject::SymbioteList& m_list;
};

// Every symbiote of the document (the whole-document walk); the walk result.
int CollectSymbiotes(KendrelDoc* document, DrawObject::SymbioteList& list);
// The pass after loading: objects that only symbiotes still name are deleted,
// invalid promoted-master links are detached.
void CleanUpSymbiotes(KendrelDoc* document);
