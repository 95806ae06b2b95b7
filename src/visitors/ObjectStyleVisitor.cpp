#include "visitors/ObjectStyleVisitor.h"

#include "attributes/ObStyle.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

ObjectStyleVisitor::ObjectStyleVisitor(ObStyle* style, std::vector<DrawObject*>* objects, Selection* selection,
                                       bool detach)
    : StoryVisitor(ANCHORED_OBJECTS, 0), m_style(style), m_objects(objects), m_selection(selection), m_detach(detach)
{
}

ObjectStyleVisitor::~ObjectStyleVisitor() = default;

int ObjectStyleVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!m_style || object->GetObjectStyle() != m_style.get())
        return StoryVisitor::VisitDrawObject(object);
    if (m_detach)
        object->SetObjectStyle(nullptr);
    if (m_objects)
        m_objects->push_back(object);
    if (m_selection)
        m_selection->Add(object, false, -1);
    return StoryVisitor::VisitDrawObject(object);
}
