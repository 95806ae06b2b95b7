#pragma once
// The base of the commands that put new objects in the place of selected
// ones (curves combined, split or converted, shapes turned into frames).
// The tree records of whichever side is out of the document keep its
// places, so undo and redo swap the two sides exactly; a lone replaced
// object's links follow whichever of the two is in the document.
#include "commands/CmdHints.h"
#include "commands/SelectionCmd.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/TreeConnection.h"

#include <memory>
#include <utility>
#include <vector>

template <class T> class ReplaceObjectsCmd : public SelectionCmd {
public:
    ~ReplaceObjectsCmd() override
    {
        for (auto& record : m_undone ? m_newRecords : m_inputs)
            record->DeleteObject();
    }

    void DoSelection(Selection& selection) override
    {
        SetSelection(selection);
        NotifyViews(CmdHint::kHideFeedback);
        NotifyViews(CmdHint::kRemoving);
        Replace(*GetSelection());
        for (T* o : m_new)
            InvalidateBoxesUpwards(o);
        Select(std::vector<DrawObject*>(m_new.begin(), m_new.end()));
        m_undone = false;
    }

    void Undo() override
    {
        if (m_undone)
            return;
        NotifyViews(CmdHint::kHideFeedback);
        NotifyViews(CmdHint::kRemoving);
        // The inputs go back first, beside the new objects they were
        // recorded next to; then the new objects leave.
        std::vector<DrawObject*> inputs;
        for (auto it = m_inputs.rbegin(); it != m_inputs.rend(); ++it) {
            auto* o = static_cast<DrawObject*>((*it)->GetNode());
            o->NotifyTreeInserting();
            (*it)->Restore();
            InvalidateBoxesUpwards(o);
            o->NotifyReinserted();
            inputs.insert(inputs.begin(), o);
        }
        for (auto& [old, made] : m_linked)
            ReaimBackLinks(*made, *old);
        m_newRecords.clear();
        for (auto it = m_new.rbegin(); it != m_new.rend(); ++it) {
            DrawObject* parent = (*it)->GetDrawParent();
            m_newRecords.push_back((*it)->Disconnect());
            InvalidateBoxesUpwards(parent);
        }
        // Joined to the document only once the others have left: names must
        // not meet their former holders.
        for (DrawObject* o : inputs)
            o->AttachToDocumentTree();
        Select(inputs);
        m_undone = true;
    }

    void Redo() override
    {
        if (!m_undone)
            return;
        NotifyViews(CmdHint::kHideFeedback);
        NotifyViews(CmdHint::kRemoving);
        // The new objects come back beside the inputs; then the inputs leave.
        for (auto it = m_newRecords.rbegin(); it != m_newRecords.rend(); ++it) {
            auto* o = static_cast<DrawObject*>((*it)->GetNode());
            o->NotifyTreeInserting();
            (*it)->Restore();
            InvalidateBoxesUpwards(o);
            o->NotifyReinserted();
        }
        m_newRecords.clear();
        // Re-aimed while the inputs are in: their records would take the
        // far links along.
        for (auto& [old, made] : m_linked)
            ReaimBackLinks(*old, *made);
        std::vector<std::unique_ptr<TreeConnection>> inputs;
        for (auto& record : m_inputs) {
            auto* o = static_cast<DrawObject*>(record->GetNode());
            DrawObject* parent = o->GetDrawParent();
            inputs.push_back(o->Disconnect());
            InvalidateBoxesUpwards(parent);
        }
        m_inputs = std::move(inputs);
        for (T* o : m_new)
            o->AttachToDocumentTree();
        Select(std::vector<DrawObject*>(m_new.begin(), m_new.end()));
        m_undone = false;
    }

    const std::vector<T*>& GetNewObjects() const { return m_new; }

protected:
    // Builds the new objects and takes the inputs out (into the records).
    virtual void Replace(const Selection& selection) = 0;

    // Puts the new object in the place of the selection's objects on the
    // spread and keeps it; a lone replaced object hands its links on.
    void Place(const Selection& replaced, DrawObject* source, Spread* spread, T* made)
    {
        DrawObject* lone = replaced.GetCount() == 1 ? replaced.GetEntries().front().object : nullptr;
        ReplaceSelectedObjects(&m_inputs, source, replaced, spread, made);
        m_new.push_back(made);
        if (lone && made->GetParent())
            m_linked.emplace_back(lone, made);
    }

    std::vector<T*> m_new;
    std::vector<std::unique_ptr<TreeConnection>> m_inputs; // removal order

private:
    void Select(const std::vector<DrawObject*>& objects)
    {
        Selection now(GetSelection()->GetDocument());
        for (DrawObject* o : objects)
            now.Add(o);
        NotifyViews(CmdHint::kSelectionChanged, &now);
        NotifyViews(CmdHint::kShowFeedback, &now);
        SetSelection(now);
    }

    std::vector<std::unique_ptr<TreeConnection>> m_newRecords; // while undone
    // A lone replaced object and its replacement: the far ends of its links
    // are aimed at whichever of the two is in the document.
    std::vector<std::pair<DrawObject*, DrawObject*>> m_linked;
    bool m_undone = false;
};
