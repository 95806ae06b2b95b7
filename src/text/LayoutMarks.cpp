#include "text/LayoutMarks.h"

#include "platform/story/CLayout.h"
#include "text/LayoutOptionSwitch.h"
#include "text/ShowIndexMarkVisitor.h"
#include "text/ShowVariableVisitor.h"

void ShowLayoutMarks(Story::CRoot& root, bool variables, bool index, bool formatting)
{
    ShowVariableVisitor(variables).Visit(root);
    ShowIndexMarkVisitor(index).Visit(root);
    // Formatting marks change every paragraph's lines.
    SwitchLayoutOption(root, Story::CLayout::kShowMarks, formatting);
}
