#include "document/Connections.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"

#include <algorithm>

void Connections::CaptureSelection(const Selection& selection)
{
    RemoveAll(false);
    for (const Selection::Entry& e : selection.GetEntries())
        if (e.object)
            m_records.push_back(e.object->Disconnect());
}

void Connections::RestoreAll()
{
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
        (*it)->Restore();
}

void Connections::CaptureAll()
{
    for (auto& record : m_records)
        record->Capture();
}

bool Connections::AllUnchanged() const
{
    return std::all_of(m_records.begin(), m_records.end(), [](const auto& r) { return r->IsUnchanged(); });
}

void Connections::RemoveAll(bool deleteNodes)
{
    if (deleteNodes)
        for (auto& record : m_records)
            record->DeleteObject();
    m_records.clear();
}
