#include "commands/objects/ObjectTextCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

bool ObjectTextCmd::CanMerge(const OCCmd* other) const
{
    // Only edits of the same objects: another selection's first text would
    // be lost from the undo.
    const auto* text = dynamic_cast<const ObjectTextCmd*>(other);
    if (!text || !GetSelection() || !text->GetSelection())
        return false;
    const auto& mine = GetSelection()->GetEntries();
    const auto& theirs = text->GetSelection()->GetEntries();
    if (mine.size() != theirs.size())
        return false;
    for (size_t i = 0; i < mine.size(); ++i)
        if (mine[i].object != theirs[i].object)
            return false;
    return true;
}

void ObjectTextCmd::Merge(OCCmd* other)
{
    auto* text = dynamic_cast<ObjectTextCmd*>(other);
    if (!text)
        return;
    m_text = text->m_text;
    Redo();
}

void ObjectTextCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_oldTexts.clear();
    for (const Selection::Entry& e : selection.GetEntries())
        m_oldTexts.push_back(e.object ? e.object->GetText() : std::wstring());
    Redo();
}

void ObjectTextCmd::Give(const std::vector<std::wstring>* perObject)
{
    const Selection* selection = GetSelection();
    if (!selection)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const auto& entries = selection->GetEntries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (DrawObject* o = entries[i].object) {
            o->SetText(perObject ? (i < perObject->size() ? (*perObject)[i] : std::wstring()) : m_text);
            o->Invalidate(DrawObject::kInvalidateDelay);
        }
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}

void ObjectTextCmd::Redo()
{
    Give(nullptr);
}

void ObjectTextCmd::Undo()
{
    Give(&m_oldTexts);
}
