#include "text/ShowVariableVisitor.h"

#include "platform/story/CRoot.h"
#include "text/VisitorFindVariable.h"

void ShowVariableVisitor::Visit(Story::CRoot& root)
{
    for (size_t i = 0; i < root.GetStoryCount(); ++i) {
        Story::CStory& story = *root.GetStory(i);
        for (size_t l = 0; l < story.GetLayoutCount(); ++l)
            story.GetLayout(l)->Set(Story::CLayout::kShowVariable, m_show);
        if (!VisitorFindVariable().Find(story))
            continue;
        for (size_t l = 0; l < story.GetLayoutCount(); ++l)
            story.GetLayout(l)->Invalidate();
    }
}
