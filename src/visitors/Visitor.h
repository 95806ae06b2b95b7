#pragma once
// Base of every pass over objects: construct on the stack with the walk
// options, call one walk, read the results, destroy. A walk answers 0 when
// everything was walked; the first non-zero result ends it and is returned.

#include "visitors/VisitorObject.h"

class Visitor : public VisitorObject {
public:
    Visitor(uint32_t flags, bool forward) : VisitorObject(flags, forward) {}
    ~Visitor() override;

    // A design is not a child in the document's tree; its own children are
    // walked here, once.
    int VisitDesignObject(Visited<DesignObject> design) override;

    // The object's own Accept (double dispatch).
    virtual int AcceptObject(Tree* object);
    // The object and its subtree.
    virtual int VisitSubtree(Tree* object);
    virtual int VisitItem(Tree* object);
    // A container object (a web form or other inner spread) and its subtree.
    virtual int VisitContainer(Tree* object);
    // An object anchored in text: walked here only when it is not in the
    // object tree (the tree walk reaches it otherwise).
    virtual int VisitAnchoredObject(Tree* object);

    // A plain pre-order walk, children first to last whatever the sibling
    // order; any non-zero result (1 included) ends the whole walk.
    int VisitAllObjects(Tree* object);
};
