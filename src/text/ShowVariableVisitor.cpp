#include "text/ShowVariableVisitor.h"

#include "platform/story/CLayout.h"
#include "text/LayoutOptionSwitch.h"
#include "text/VisitorFindVariable.h"

void ShowVariableVisitor::Visit(Story::CRoot& root)
{
    SwitchLayoutOption(root, Story::CLayout::kShowVariable, m_show,
                       [](Story::CStory& story) { return VisitorFindVariable().Find(story) != nullptr; });
}
