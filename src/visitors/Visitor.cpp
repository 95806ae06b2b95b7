#include "visitors/Visitor.h"

#include "objects/Tree.h"

Visitor::~Visitor() = default;

int Visitor::VisitDesignObject(Visited<DesignObject> design)
{
    int r = VisitDrawObject(design.As<DrawObject>());
    if (r != WALK_CONTINUE)
        return r;
    return Tree::Visit(design.Node(), this, false);
}

int Visitor::AcceptObject(Tree* object)
{
    return object->Accept(this);
}

int Visitor::VisitSubtree(Tree* object)
{
    return Tree::Visit(object, this, true);
}

int Visitor::VisitItem(Tree* object)
{
    return Tree::Visit(object, this, true);
}

int Visitor::VisitContainer(Tree* object)
{
    return Tree::Visit(object, this, true);
}

int Visitor::VisitAnchoredObject(Tree* object)
{
    return object->GetParent() ? WALK_CONTINUE : Tree::Visit(object, this, true);
}

int Visitor::VisitAllObjects(Tree* object)
{
    return Tree::VisitInOrder(object, this);
}
