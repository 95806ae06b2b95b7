#include "visitors/ObjectAnchorVisitor.h"

#include "objects/DrawObject.h"
#include "objects/IStory.h"

#include <algorithm>

int ObjectAnchorVisitor::VisitDocument(KendrelDoc* document)
{
    m_objects.clear();
    return Visitor::VisitDocument(document);
}

int ObjectAnchorVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    const std::wstring& anchor = object->GetAnchorName();
    if (anchor.empty())
        return WALK_CONTINUE;
    if (m_name.empty()) {
        // An object anchored in text is met through its page and its story.
        if (std::find(m_objects.begin(), m_objects.end(), object.Get()) == m_objects.end())
            m_objects.push_back(object);
        return WALK_CONTINUE;
    }
    if (anchor != m_name)
        return WALK_CONTINUE;
    m_objects.push_back(object);
    return WALK_STOP;
}

DrawObject* ObjectAnchorVisitor::GetObjectAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_objects[index] : nullptr;
}

DrawObject* ObjectAnchorVisitor::FindNextByName(const std::wstring& name, const DrawObject* after,
                                                const DrawObject* exclude) const
{
    auto it = m_objects.begin();
    if (after) {
        it = std::find(m_objects.begin(), m_objects.end(), after);
        if (it == m_objects.end())
            return nullptr;
        ++it;
    }
    for (; it != m_objects.end(); ++it)
        if (*it != exclude && (*it)->GetAnchorName() == name)
            return *it;
    return nullptr;
}

int ObjectAnchorVisitor::VisitTextObject(Visited<TextObject> object)
{
    if (m_walkText)
        if (auto* owner = dynamic_cast<IStoryOwner*>(object.Node()))
            if (VisitStories(owner, true) == WALK_STOP)
                return WALK_STOP;
    return VisitDrawObject(object.As<DrawObject>());
}
