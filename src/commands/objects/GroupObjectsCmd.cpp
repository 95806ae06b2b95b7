#include "commands/objects/GroupObjectsCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/shapes/GroupObject.h"

#include <algorithm>

namespace {

// The objects below the root in stacking order (pre-order, bottom first).
void CollectInOrder(Tree* node, std::vector<DrawObject*>& out)
{
    for (Tree* c = node->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (DrawObject* d = DrawObject::AsDrawObject(c))
            out.push_back(d);
        CollectInOrder(c, out);
    }
}

} // namespace

GroupObjectsCmd::~GroupObjectsCmd()
{
    if (m_held)
        for (auto& [spread, group] : m_groups)
            if (!group->GetParent())
                delete group;
}

GroupObject* GroupObjectsCmd::GetGroupForSpread(Spread* spread)
{
    GroupObject*& group = m_groups[spread];
    if (!group)
        group = new GroupObject();
    return group;
}

void GroupObjectsCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void GroupObjectsCmd::Redo()
{
    const Selection* selection = GetSelection();
    if (!selection)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_objectPositions.CaptureOnly(*selection, true);
    m_moves.Clear();
    const std::vector<DrawObject*> selected = OutermostSelected(*selection);
    Selection groups(selection->GetDocument());
    for (Spread* spread : SelectedSpreads(*selection)) {
        std::vector<DrawObject*> order;
        CollectInOrder(spread, order);
        std::vector<DrawObject*> kept;
        for (DrawObject* o : order)
            if (std::find(selected.begin(), selected.end(), o) != selected.end())
                kept.push_back(o);
        DrawObject* source = *std::find_if(selected.begin(), selected.end(),
                                           [&](DrawObject* o) { return SpreadOf(o) == spread; });
        DrawObject* frame = source->GetDrawParent();
        const O2DLtGeneral g = frame ? frame->GetTotalTransform() : O2DLtGeneral();
        GroupObject* group = GetGroupForSpread(spread);
        group->SetTransform(O2DLtGeneral());
        m_moves.Note(group);
        source->InsertAfter(group);
        for (DrawObject* o : kept) {
            // From its parent's frame into the group's.
            DrawObject* parent = o->GetDrawParent();
            O2DLtGeneral t = parent ? parent->GetTotalTransform() : O2DLtGeneral();
            t.Combine(g.GetInverse());
            m_moves.Note(o);
            group->AppendChild(o);
            if (!t.IsIdentity())
                o->Transform(t);
        }
        InvalidateBoxesUpwards(group);
        group->NormaliseOrigin();
        group->UpdateWrapOutline();
        group->AttachToDocumentTree();
        groups.Add(group);
    }
    m_held = false;
    if (KendrelDoc* document = selection->GetDocument())
        document->OnHint(CmdHint::kRemoving, const_cast<Selection*>(selection));
    NotifyViews(CmdHint::kSelectionChanged, &groups);
    NotifyViews(CmdHint::kShowFeedback, &groups);
    NotifyViews(CmdHint::kWrapChanged, &groups);
}

void GroupObjectsCmd::Undo()
{
    const Selection* selection = GetSelection();
    if (!selection || m_held)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    if (KendrelDoc* document = selection->GetDocument())
        document->OnHint(CmdHint::kRemoving, const_cast<Selection*>(selection));
    m_moves.RestoreAll();
    ApplyPositions(m_objectPositions);
    for (DrawObject* o : SelectedObjects(*selection))
        InvalidateBoxesUpwards(o->GetDrawParent());
    m_held = true;
    for (auto& [spread, group] : m_groups)
        group->NotifyRemoved();
    NotifyViews(CmdHint::kSelectionChanged);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}
