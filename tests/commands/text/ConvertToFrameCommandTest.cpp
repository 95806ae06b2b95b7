// Shapes turned into text frames of the same outline, in their place;
// undo puts the shapes back.
#include "../SameSaved.h"

#include "commands/objects/ConvertToTextFrameCmd.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/ShapedFrame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CRoot.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

TEST(ConvertToFrameCommand, ShapesBecomeShapedFramesInTheirPlaceAndComeBackOnUndo)
{
    RegisterTextClasses();
    RegisterTextObjectClasses();
    std::unique_ptr<Story::CRoot> root = std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000);
    StoryRootScope scope(root.get());
    CmdDoc d(1);
    d.doc.SetStoryRoot(root.get());
    QuickShape* a = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
    QuickShape* b = d.AddShape(0, CRect(50000, 10000, 70000, 30000));
    Layer* layer = d.PageSpread(0)->GetTopLayer();
    auto children = [&] {
        std::vector<DrawObject*> all;
        for (Tree* t = layer->GetFirstChild(); t; t = t->GetNextSibling())
            all.push_back(DrawObject::AsDrawObject(t));
        return all;
    };
    Kernel::CPtr<ConvertToTextFrameCmd> command(new ConvertToTextFrameCmd());
    EXPECT_EQ(command->GetDescription(0), L"Convert to Shaped Frame");
    Selection both = d.Select({a, b});
    d.Run(command, both);
    ASSERT_EQ(command->GetNewObjects().size(), 2u);
    auto done = [&] {
        const std::vector<DrawObject*> now = children();
        ASSERT_EQ(now.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NE(dynamic_cast<ShapedFrame*>(now[i]), nullptr) << i;
            EXPECT_EQ(now[i], command->GetNewObjects()[i]);
        }
        EXPECT_EQ(now[0]->GetSpreadBounds(), CRect(10000, 10000, 40000, 30000)) << "the shape's outline";
    };
    done();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(children(), (std::vector<DrawObject*>{a, b}));
        ASSERT_TRUE(d.Stack().Redo());
        done();
    }
    d.Stack().Clear();
    d.doc.SetStoryRoot(nullptr);
}
