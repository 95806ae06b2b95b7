#include "commands/objects/DeleteCmd.h"

#include "commands/CmdHints.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/SelectionWalk.h"
#include "commands/objects/UngroupObjectsCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/TreeConnection.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/LogoObject.h"

#include <algorithm>

DeleteCmd::DeleteCmd(bool expand) : m_expand(expand) {}

DeleteCmd::~DeleteCmd()
{
    if (m_held)
        for (auto& record : m_records)
            record->DeleteObject();
}

void DeleteCmd::Remove()
{
    const Selection& selection = *GetSelection();
    KendrelDoc* document = selection.GetDocument();
    std::vector<DrawObject*> objects = OutermostSelected(selection);
    NotifyViews(CmdHint::kHideFeedback);
    if (document)
        document->OnHint(CmdHint::kRemoving, const_cast<Selection*>(&selection));
    Selection spreads(document);
    m_records.clear();
    for (DrawObject* o : objects) {
        if (DrawObject* spread = o->GetSpread())
            spreads.Add(spread);
        DrawObject* parent = o->GetDrawParent();
        if (parent)
            parent->Invalidate();
        m_records.push_back(o->Disconnect());
        InvalidateBoxesUpwards(parent);
    }
    m_held = true;
    if (document) {
        Selection empty(document);
        NotifyViews(CmdHint::kShowFeedback, &empty);
        document->OnHint(CmdHint::kObjectsChanged, nullptr);
        document->OnHint(CmdHint::kWrapChanged, &spreads);
    }
    for (DrawObject* o : objects)
        o->NotifyRemoved();
}

void DeleteCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    // The groups that lose members: one left with a single member goes too.
    std::vector<GroupObject*> groups;
    for (DrawObject* o : OutermostSelected(selection))
        if (auto* g = dynamic_cast<GroupObject*>(o->GetDrawParent()); g && !dynamic_cast<LogoObject*>(g))
            if (std::find(groups.begin(), groups.end(), g) == groups.end())
                groups.push_back(g);
    Remove();
    Selection lone(selection.GetDocument());
    for (GroupObject* g : groups)
        if (g->GetParent() && g->GetMemberCount() == 1)
            lone.Add(g);
    if (!lone.IsEmpty()) {
        CmdTransaction transaction;
        transaction.Open(selection.GetDocument());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new UngroupObjectsCmd()), lone);
        transaction.Close();
    }
}

void DeleteCmd::Undo()
{
    if (!m_held)
        return;
    const Selection& selection = *GetSelection();
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        auto* o = static_cast<DrawObject*>((*it)->GetNode());
        o->NotifyTreeInserting();
        (*it)->Restore();
        InvalidateBoxesUpwards(o);
        o->NotifyReinserted();
        o->Invalidate(0);
    }
    m_held = false;
    NotifyViews(CmdHint::kHideFeedback);
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
        static_cast<DrawObject*>((*it)->GetNode())->AttachToDocumentTree();
    NotifyViews(CmdHint::kShowFeedback);
    if (KendrelDoc* document = selection.GetDocument())
        document->OnHint(CmdHint::kObjectsChanged, nullptr);
    NotifyViews(CmdHint::kWrapChanged);
    NotifyViews(CmdHint::kSelectionChanged);
}

void DeleteCmd::Redo()
{
    if (!m_held && GetSelection())
        Remove();
}
