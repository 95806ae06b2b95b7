#include "commands/objects/ObjectStyleDetacher.h"

#include "commands/objects/FillRecords.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"

ObjectStyleDetacher::ObjectStyleDetacher(bool detachAll) : m_detachAll(detachAll) {}

ObjectStyleDetacher::ObjectStyleDetacher(const int* attribute)
{
    m_attributes.SetDefaults();
    if (attribute)
        m_attributes.Add(static_cast<uint32_t>(*attribute));
}

ObjectStyleDetacher::ObjectStyleDetacher(const ObStyleAttBools& attributes)
{
    m_attributes.CopyFrom(attributes);
}

bool ObjectStyleDetacher::Detaches(const ObStyle& style) const
{
    return m_detachAll || style.SharesAttBools(m_attributes.GetIds());
}

void ObjectStyleDetacher::Detach(const Selection& selection, bool record)
{
    for (DrawObject* object : SelectedObjects(selection))
        fill_records::PostOrder(*object, [&](DrawObject& o) {
            if (record)
                m_recorded.emplace_back(o.GetObjectStyle());
            if (o.GetObjectStyle() && Detaches(*o.GetObjectStyle()))
                o.SetObjectStyle(nullptr);
        });
}

void ObjectStyleDetacher::Restore(const Selection& selection)
{
    // Objects beyond the recorded walk (the tree changed since) keep what
    // they have rather than take another object's style.
    size_t index = 0;
    for (DrawObject* object : SelectedObjects(selection))
        fill_records::PostOrder(*object, [&](DrawObject& o) {
            if (index < m_recorded.size())
                o.SetObjectStyle(m_recorded[index].get());
            ++index;
        });
}
