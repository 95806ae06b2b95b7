#pragma once
// Copies whole pages: the copy engine's rules, and a copied spread belongs to
// the document the copies go to, so its objects find that document's masters,
// styles and resources before the caller inserts it.
#include "web/visitors/CloneVisitor.h"

class LayoutCloneVisitor : public CloneVisitor {
public:
    // Page copies name the resources of the document they go to and take
    // their text styles with them.
    LayoutCloneVisitor() : CloneVisitor(false, true) {}

    void OnCloned(DrawObject* clone, DrawObject* source) override;
};
