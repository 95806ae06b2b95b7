#include "document/ObjectPositions.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"

ObjectPositions::~ObjectPositions() = default;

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

void ObjectPositions::ApplyAll(bool refresh)
{
    for (auto it = m_positions.rbegin(); it != m_positions.rend(); ++it)
        (*it)->Apply(refresh);
}

void ObjectPositions::AddObjectsToSelection(Selection& selection) const
{
    for (const auto& position : m_positions)
        selection.Add(position->GetObject(), false, -1);
}

void ObjectPositions::RemoveAll()
{
    m_positions.clear();
}
