#include "commands/objects/SelectionWalk.h"
#include "commands/CmdHints.h"
#include "commands/SelectionCmd.h"

#include "document/ObjectPositions.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "objects/ObjectPosition.h"
#include "platform/geometry/O2DLtScale.h"

#include <algorithm>

std::vector<DrawObject*> SelectedObjects(const Selection& selection)
{
    std::vector<DrawObject*> objects;
    for (const Selection::Entry& e : selection.GetEntries())
        if (e.object && std::find(objects.begin(), objects.end(), e.object) == objects.end())
            objects.push_back(e.object);
    return objects;
}

namespace {
void CollectLeaves(DrawObject& object, std::vector<DrawObject*>& out)
{
    bool hasChildren = false;
    for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = DrawObject::AsDrawObject(c)) {
            hasChildren = true;
            CollectLeaves(*d, out);
        }
    if (!hasChildren)
        out.push_back(&object);
}
} // namespace

std::vector<DrawObject*> SelectedLeaves(const Selection& selection)
{
    std::vector<DrawObject*> leaves;
    for (DrawObject* o : SelectedObjects(selection))
        CollectLeaves(*o, leaves);
    return leaves;
}

std::vector<DrawObject*> OutermostSelected(const Selection& selection)
{
    const std::vector<DrawObject*> all = SelectedObjects(selection);
    std::vector<DrawObject*> outer;
    for (DrawObject* o : all) {
        const bool inside = std::any_of(all.begin(), all.end(),
                                        [&](DrawObject* other) { return other != o && o->IsDescendantOf(other); });
        if (!inside)
            outer.push_back(o);
    }
    return outer;
}

Spread* SpreadOf(DrawObject* object)
{
    return object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
}

std::vector<Spread*> SelectedSpreads(const Selection& selection)
{
    std::vector<Spread*> spreads;
    for (DrawObject* o : SelectedObjects(selection))
        if (Spread* s = SpreadOf(o); s && std::find(spreads.begin(), spreads.end(), s) == spreads.end())
            spreads.push_back(s);
    return spreads;
}

namespace {
void RebuildDerived(DrawObject& object)
{
    for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = DrawObject::AsDrawObject(c))
            RebuildDerived(*d);
    object.ApplyScale(O2DLtScale());
    object.InvalidateBounds();
    object.UpdateWrapOutline();
}
} // namespace

void ApplyPositions(ObjectPositions& positions)
{
    positions.ApplyAll(true);
    for (int i = 0; i < positions.GetCount(); ++i)
        if (DrawObject* o = positions.GetAt(i)->GetObject())
            RebuildDerived(*o);
}

void SwapSelectionPositions(const SelectionCmd& command, ObjectPositions& capture, ObjectPositions& apply)
{
    const Selection* selection = command.GetSelection();
    if (!selection)
        return;
    command.NotifyViews(CmdHint::kHideFeedback);
    capture.CaptureOnly(*selection, true);
    ApplyPositions(apply);
    command.NotifyViews(CmdHint::kShowFeedback);
    command.NotifyViews(CmdHint::kWrapChanged);
}

void UpdateWrapOutlines(const Selection& selection)
{
    for (DrawObject* o : SelectedObjects(selection))
        o->UpdateWrapOutline();
}

void InvalidateBoxesUpwards(DrawObject* object)
{
    for (DrawObject* o = object; o; o = o->GetDrawParent())
        o->InvalidateBounds();
}
