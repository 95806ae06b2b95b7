#include "web/visitors/SelectionVisitors.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "web/visitors/CloneVisitor.h"
#include "web/visitors/ResourceVisitor.h"

void SelectionVisitors::CloneSelection(Selection& target, const Selection& source)
{
    CloneVisitor(false, true).CloneSelection(target, source, true);
}

bool SelectionVisitors::HasBrokenResourceLink(Selection& selection)
{
    return ResourceVisitor::HasBrokenLink(selection);
}

void SelectionVisitors::Install()
{
    static SelectionVisitors visitors;
    Selection::SetVisitors(&visitors);
}
