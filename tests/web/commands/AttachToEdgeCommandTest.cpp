// Objects attached to and detached from page edges, undone and redone, and
// moved with the page's size only while attached.
#include "commands/CommandTestDoc.h"

#include "objects/shapes/QuickShape.h"
#include "web/commands/AttachToBottomCmd.h"
#include "web/commands/AttachToRightCmd.h"
#include "web/site/edit/MoveAttachedObjects.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct EdgeScene {
    CmdDoc d{1};
    std::vector<DrawObject*> objects;
    EdgeScene()
    {
        for (int i = 0; i < 3; ++i) {
            auto* shape = new QuickShape();
            shape->InitialiseInRect(CRect(10000 * i, 0, 10000 * i + 5000, 5000));
            d.PageSpread(0)->GetTopLayer()->AppendChild(shape);
            objects.push_back(shape);
        }
    }
    std::vector<bool> Bottom() const
    {
        std::vector<bool> flags;
        for (const DrawObject* o : objects)
            flags.push_back(o->IsAttachedToBottom());
        return flags;
    }
    std::vector<bool> Right() const
    {
        std::vector<bool> flags;
        for (const DrawObject* o : objects)
            flags.push_back(o->IsAttachedToRight());
        return flags;
    }
};

} // namespace

TEST(AttachToEdgeCommand, UndoGivesEachObjectItsFormerAttachment)
{
    EdgeScene s;
    s.objects[0]->SetAttachedToBottom(true);
    s.objects[2]->SetAttachedToRight(true);
    Selection all = s.d.Select({s.objects[0], s.objects[1], s.objects[2]});
    auto* attach = new AttachToBottomCmd(true);
    EXPECT_EQ(attach->GetDescription(0), L"Attach to bottom of page");
    s.d.Run(Kernel::CPtr<SelectionCmd>(attach), all);
    Selection some = s.d.Select({s.objects[1], s.objects[2]});
    auto* detach = new AttachToRightCmd(false);
    EXPECT_EQ(detach->GetDescription(0), L"Detach from right of page");
    s.d.Run(Kernel::CPtr<SelectionCmd>(detach), some);
    const std::vector<bool> allTrue{true, true, true}, allFalse{false, false, false};
    const std::vector<bool> bottomBefore{true, false, false}, rightBefore{false, false, true};
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(s.Bottom(), allTrue);
        EXPECT_EQ(s.Right(), allFalse);
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.Right(), rightBefore);
        EXPECT_EQ(s.Bottom(), allTrue);
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.Bottom(), bottomBefore);
        ASSERT_TRUE(s.d.Stack().Redo());
        ASSERT_TRUE(s.d.Stack().Redo());
    }
}

TEST(AttachToEdgeCommand, OnlyAttachedObjectsFollowThePageWhenItGrows)
{
    EdgeScene s;
    Selection first = s.d.Select({s.objects[0]});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new AttachToBottomCmd(true)), first);
    const CRect attached = s.objects[0]->GetSpreadBounds(), loose = s.objects[1]->GetSpreadBounds();
    MoveAttachedObjects(s.d.PageSpread(0), 0, 7500);
    EXPECT_EQ(s.objects[0]->GetSpreadBounds(), CRect(attached.left, attached.top + 7500, attached.right,
                                                     attached.bottom + 7500));
    EXPECT_EQ(s.objects[1]->GetSpreadBounds(), loose);
    // Detached again (undo), it stays where the page leaves it.
    ASSERT_TRUE(s.d.Stack().Undo());
    const CRect moved = s.objects[0]->GetSpreadBounds();
    MoveAttachedObjects(s.d.PageSpread(0), 0, 7500);
    EXPECT_EQ(s.objects[0]->GetSpreadBounds(), moved);
}
