#include "text/VisitorFindVariable.h"

#include "platform/story/CStory.h"
#include "text/GlyphFieldVariable.h"

GlyphFieldVariable* VisitorFindVariable::Find(Story::CStory& story)
{
    m_found = nullptr;
    Walk(story);
    return m_found;
}

bool VisitorFindVariable::VisitRun(Story::CStory& story, size_t from, size_t to, const Story::CGlyphAttsDelta&)
{
    const auto& objects = story.GetPlaceHolders();
    for (auto it = objects.lower_bound(from); it != objects.end() && it->first < to; ++it)
        if ((m_found = dynamic_cast<GlyphFieldVariable*>(it->second.get())))
            return false;
    return true;
}
