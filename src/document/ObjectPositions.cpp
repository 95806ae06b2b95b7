#include "document/ObjectPositions.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"

#include <algorithm>

namespace {

// Linked to a parent or, as a root, chained after another root that owns it.
bool IsInTree(const DrawObject& object)
{
    return object.GetParent() || object.GetPrevSibling();
}

} // namespace

ObjectPositions::~ObjectPositions() { DeleteObjectsStillOut(); }

ObjectPosition* ObjectPositions::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_positions[static_cast<size_t>(index)].get() : nullptr;
}

void ObjectPositions::Add(std::unique_ptr<ObjectPosition> position)
{
    if (position)
        m_positions.push_back(std::move(position));
}

void ObjectPositions::CaptureOnly(const Selection& selection, bool withAppearance)
{
    RemoveAll();
    m_positions.reserve(static_cast<size_t>(selection.GetCount()));
    for (const Selection::Entry& entry : selection.GetEntries())
        Add(entry.object->CreatePosition(withAppearance));
}

void ObjectPositions::Capture(const Selection& selection, bool withAppearance, bool bakeParents)
{
    RemoveAll();
    m_positions.reserve(static_cast<size_t>(selection.GetCount()));
    for (const Selection::Entry& entry : selection.GetEntries()) {
        DrawObject* object = entry.object;
        // Selected twice (forced): the second snapshot would record the
        // place the first one left empty.
        if (std::find(m_taken.begin(), m_taken.end(), object) != m_taken.end())
            continue;
        Add(object->CreatePosition(withAppearance));
        PrepareToLeaveContainer(*object, bakeParents);
        if (IsInTree(*object)) {
            object->Unlink();
            m_taken.push_back(object);
        }
    }
}

void ObjectPositions::CaptureAndApply(const Selection& selection, bool withAppearance)
{
    Capture(selection, withAppearance, false);
    ApplyAll(false);
}

void ObjectPositions::BakeContainerTransforms(const Selection& selection, bool bakeParents)
{
    for (const Selection::Entry& entry : selection.GetEntries())
        PrepareToLeaveContainer(*entry.object, bakeParents);
}

void ObjectPositions::PrepareToLeaveContainer(DrawObject& object, bool bakeParents)
{
    DrawObject* parent = object.GetDrawParent();
    if (!parent)
        return;
    // The parent's total transform already holds that of any inner spread
    // above it, so the two are never applied together.
    if (bakeParents && (parent->IsGroup() || object.GetInlineHolder()))
        object.Transform(parent->GetTotalTransform());
    else if (DrawObject* inner = parent->GetParentInnerSpread())
        object.Transform(inner->GetTotalTransform());
}

void ObjectPositions::ApplyAll(bool refresh)
{
    for (auto it = m_positions.rbegin(); it != m_positions.rend(); ++it)
        (*it)->Apply(refresh);
    std::erase_if(m_taken, [](const DrawObject* object) { return IsInTree(*object); });
}

void ObjectPositions::AddObjectsToSelection(Selection& selection) const
{
    for (const auto& position : m_positions)
        selection.Add(position->GetObject(), false, -1);
}

void ObjectPositions::RemoveAll()
{
    m_positions.clear();
    DeleteObjectsStillOut();
}

void ObjectPositions::DeleteObjectsStillOut()
{
    for (DrawObject* object : m_taken)
        if (!IsInTree(*object))
            delete object;
    m_taken.clear();
}
