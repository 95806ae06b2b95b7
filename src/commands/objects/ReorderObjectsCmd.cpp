#include "commands/objects/ReorderObjectsCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Layer.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/LogoObject.h"

#include <algorithm>

namespace {

bool Contains(const DrawObject* outer, const DrawObject* inner)
{
    for (const DrawObject* o = inner; o; o = o->GetDrawParent())
        if (o == outer)
            return true;
    return false;
}

} // namespace

ReorderObjectsCmd::ReorderObjectsCmd(DrawObject* target, const Selection& dragged, bool intoGroup)
    : m_target(target), m_dragged(dragged), m_intoGroup(intoGroup)
{
}

ReorderObjectsCmd::~ReorderObjectsCmd()
{
    if (m_done)
        for (GroupObject* group : m_dissolved)
            if (!group->GetParent())
                delete group;
}

GroupObject* ReorderObjectsCmd::TargetGroup() const
{
    if (auto* group = dynamic_cast<GroupObject*>(m_target); group && m_intoGroup)
        return group;
    return m_target ? dynamic_cast<GroupObject*>(m_target->GetDrawParent()) : nullptr;
}

bool ReorderObjectsCmd::CanDrop() const
{
    if (!m_target || !m_target->GetParent() || m_dragged.IsEmpty())
        return false;
    // Nothing dropped into itself, and no layer or spread dragged.
    for (DrawObject* o : SelectedObjects(m_dragged))
        if (!o->GetParent() || o->IsSpreadOrLayer() || Contains(o, m_target))
            return false;
    return dynamic_cast<Layer*>(m_target) || !m_target->IsSpreadOrLayer();
}

void ReorderObjectsCmd::Hint(int hint) const
{
    KendrelDoc* document = m_target ? m_target->GetDocument() : nullptr;
    if (!document)
        return;
    if (GroupObject* group = TargetGroup()) {
        Selection concerned(document, group);
        document->OnHint(hint, &concerned);
    }
    document->OnHint(hint, const_cast<Selection*>(&m_dragged));
}

void ReorderObjectsCmd::Place(const std::vector<DrawObject*>& objects)
{
    auto* layer = dynamic_cast<Layer*>(m_target);
    auto* group = dynamic_cast<GroupObject*>(m_target);
    if (layer || (group && m_intoGroup)) {
        // The first dragged object ends on top.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            m_target->AppendChild(*it);
    } else if (TargetGroup()) {
        // Below the member, in the order dragged.
        for (DrawObject* o : objects)
            m_target->InsertBefore(o);
    } else {
        // Behind the object, each behind the one before it.
        DrawObject* above = m_target;
        for (DrawObject* o : objects) {
            above->InsertBefore(o);
            above = o;
        }
    }
}

void ReorderObjectsCmd::Redo()
{
    if (m_done || !CanDrop())
        return;
    Hint(CmdHint::kHideFeedback);
    const std::vector<DrawObject*> objects = OutermostSelected(m_dragged);
    // Every object whose place or geometry may change, in full: the dragged
    // objects and the groups they leave (a group's snapshot holds its
    // members').
    Selection affected(m_dragged.GetDocument());
    for (DrawObject* o : objects) {
        affected.Add(o);
        for (DrawObject* p = o->GetDrawParent(); p && dynamic_cast<GroupObject*>(p); p = p->GetDrawParent())
            affected.Add(p);
    }
    if (GroupObject* group = TargetGroup())
        affected.Add(group);
    m_positions.CaptureOnly(affected, true);
    m_moves.Clear();
    m_dissolved.clear();

    std::vector<O2DLtGeneral> from;
    std::vector<GroupObject*> left;
    for (DrawObject* o : objects) {
        DrawObject* parent = o->GetDrawParent();
        from.push_back(parent ? parent->GetTotalTransform() : O2DLtGeneral());
        if (auto* g = dynamic_cast<GroupObject*>(parent); g && std::find(left.begin(), left.end(), g) == left.end())
            left.push_back(g);
        m_moves.Note(o);
        o->Unlink();
    }
    Place(objects);
    // Each keeps its place on the page in its new container.
    for (size_t i = 0; i < objects.size(); ++i) {
        DrawObject* parent = objects[i]->GetDrawParent();
        const O2DLtGeneral to = parent ? parent->GetTotalTransform() : O2DLtGeneral();
        if (to == from[i])
            continue;
        objects[i]->Transform(from[i]);
        objects[i]->Transform(to.GetInverse());
    }
    for (GroupObject* g : left)
        while (g && g->GetParent() && g->GetMemberCount() < 2 && !dynamic_cast<LogoObject*>(g)) {
            auto* above = dynamic_cast<GroupObject*>(g->GetDrawParent());
            DissolveGroup(*g, m_moves, nullptr);
            m_dissolved.push_back(g);
            g = above;
        }
    for (DrawObject* o : objects)
        InvalidateBoxesUpwards(o);
    InvalidateBoxesUpwards(m_target);
    m_done = true;
    Hint(CmdHint::kShowFeedback);
}

void ReorderObjectsCmd::Undo()
{
    if (!m_done)
        return;
    Hint(CmdHint::kHideFeedback);
    m_moves.RestoreAll();
    ApplyPositions(m_positions);
    for (GroupObject* g : m_dissolved)
        g->NotifyReinserted();
    for (DrawObject* o : SelectedObjects(m_dragged))
        InvalidateBoxesUpwards(o);
    m_done = false;
    Hint(CmdHint::kShowFeedback);
    if (GroupObject* group = TargetGroup(); group && m_target->GetDocument()) {
        DrawObject* shown = group->GetMemberCount() > 0 ? group : group->GetDrawParent();
        m_target->GetDocument()->OnHint(CmdHint::kObjectChanged, shown);
    }
}
