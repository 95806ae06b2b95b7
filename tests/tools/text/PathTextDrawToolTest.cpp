// The path text drawing tools on a page view: a dragged line or stroke
// becomes selected path text in one step.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "tools/text/PathTextDrawTool.h"

#include <gtest/gtest.h>

namespace {

struct DrawScene {
    DrawScene()
    {
        RegisterTextObjectClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
    }
    PathTextObject* Selected() { return dynamic_cast<PathTextObject*>(d.view->GetSelection()->GetSingleObject()); }
    vt::test::ToolDoc d{1};
};

} // namespace

TEST(PathTextDrawTools, ALineBecomesSelectedPathText)
{
    DrawScene s;
    s.d.Use<PathTextLineTool>();
    s.d.Drag({{100, 100}, {200, 150}, {300, 200}});
    PathTextObject* text = s.Selected();
    ASSERT_TRUE(text);
    ASSERT_TRUE(text->GetPath());
    EXPECT_FALSE(text->GetPath()->GetAt(0).IsClosed());
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetSize(), 1);

    // A click draws no line and makes nothing. (Leaving the text's edit
    // tool, where the program has it, removes the still empty text first.)
    s.d.Use<PathTextLineTool>();
    const int before = s.d.doc.GetUndoStack()->GetSize();
    s.d.Drag({{400, 100}});
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetSize(), before);
}

TEST(PathTextDrawTools, AStrokeEndingNearItsStartCloses)
{
    DrawScene s;
    s.d.Use<PathTextFreehandTool>();
    s.d.Drag({{100, 100}, {200, 100}, {200, 200}, {102, 102}});
    ASSERT_TRUE(s.Selected());
    EXPECT_TRUE(s.Selected()->GetPath()->GetAt(0).IsClosed());

    s.d.Use<PathTextFreehandTool>();
    s.d.Drag({{300, 100}, {400, 100}, {400, 200}, {310, 100}});
    ASSERT_TRUE(s.Selected());
    EXPECT_FALSE(s.Selected()->GetPath()->GetAt(0).IsClosed());
}
