#include "commands/objects/ReplaceCurvesCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/CurveLook.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/shapes/PolyCurveObject.h"

ReplaceCurvesCmd::~ReplaceCurvesCmd()
{
    for (auto& record : m_undone ? m_newRecords : m_inputs)
        record->DeleteObject();
}

std::unique_ptr<PolyCurveObject> ReplaceCurvesCmd::MakeCurve(DrawObject& source)
{
    auto curve = std::make_unique<PolyCurveObject>();
    CopyCurveLook(source, *curve, true);
    curve->SetTransform(source.GetLocalTransform());
    return curve;
}

void ReplaceCurvesCmd::Place(const Selection& replaced, DrawObject* source, Spread* spread, PolyCurveObject* curve)
{
    DrawObject* lone = replaced.GetCount() == 1 ? replaced.GetEntries().front().object : nullptr;
    ReplaceSelectedObjects(&m_inputs, source, replaced, spread, curve);
    m_new.push_back(curve);
    if (lone && curve->GetParent())
        m_linked.emplace_back(lone, curve);
}

void ReplaceCurvesCmd::Select(const std::vector<DrawObject*>& objects)
{
    Selection now(GetSelection()->GetDocument());
    for (DrawObject* o : objects)
        now.Add(o);
    NotifyViews(CmdHint::kSelectionChanged, &now);
    NotifyViews(CmdHint::kShowFeedback, &now);
    SetSelection(now);
}

void ReplaceCurvesCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving);
    Replace(*GetSelection());
    for (PolyCurveObject* o : m_new)
        InvalidateBoxesUpwards(o);
    Select(std::vector<DrawObject*>(m_new.begin(), m_new.end()));
    m_undone = false;
}

void ReplaceCurvesCmd::Undo()
{
    if (m_undone)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving);
    // The inputs go back first, beside the new objects they were recorded
    // next to; then the new objects leave.
    std::vector<DrawObject*> inputs;
    for (auto it = m_inputs.rbegin(); it != m_inputs.rend(); ++it) {
        auto* o = static_cast<DrawObject*>((*it)->GetNode());
        o->NotifyTreeInserting();
        (*it)->Restore();
        InvalidateBoxesUpwards(o);
        o->NotifyReinserted();
        inputs.insert(inputs.begin(), o);
    }
    for (auto& [old, curve] : m_linked)
        ReaimBackLinks(*curve, *old);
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

void ReplaceCurvesCmd::Redo()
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
    std::vector<std::unique_ptr<TreeConnection>> inputs;
    for (auto& record : m_inputs) {
        auto* o = static_cast<DrawObject*>(record->GetNode());
        DrawObject* parent = o->GetDrawParent();
        inputs.push_back(o->Disconnect());
        InvalidateBoxesUpwards(parent);
    }
    m_inputs = std::move(inputs);
    for (auto& [old, curve] : m_linked)
        ReaimBackLinks(*old, *curve);
    for (PolyCurveObject* o : m_new)
        o->AttachToDocumentTree();
    Select(std::vector<DrawObject*>(m_new.begin(), m_new.end()));
    m_undone = false;
}
