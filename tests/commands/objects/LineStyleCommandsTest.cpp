// Line styles set by mask on the leaves of a selection: each case compared
// whole before, after the first run, after undo and after redo.
#include "../SameSaved.h"

#include "commands/CmdHints.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <functional>

using namespace OrvelGDI;
using vt::test::CmdDoc;

namespace {

struct LineScene {
    CmdDoc d{1};
    QuickShape* a = d.AddShape(0, CRect(0, 0, 20000, 10000));
    QuickShape* b = d.AddShape(0, CRect(30000, 0, 50000, 10000));
    QuickShape* c = d.AddShape(0, CRect(60000, 0, 80000, 10000));
    LineScene()
    {
        for (QuickShape* shape : {a, b, c})
            shape->SetPenFill(CFillSolid(CRGBColour(0x202020)));
    }

    // Runs the command, undoes and redoes it twice; answers the hints of the first run.
    std::vector<int> RunWhole(Kernel::CPtr<SelectionCmd> command, std::initializer_list<DrawObject*> objects,
                              const std::function<void()>& checkDone)
    {
        const std::string before = d.Saved();
        Selection selection = d.Select(objects);
        d.log.Take();
        d.Run(command, selection);
        std::vector<int> hints = d.log.Take();
        const std::string after = d.Saved();
        EXPECT_NE(after, before);
        checkDone();
        vt::test::UndoRedoTwice(d, before, after, checkDone, [] {});
        return hints;
    }
};

Kernel::CPtr<SelectionCmd> Make(const CLineStyle& style, const CFill* pen, unsigned mask, const CRect* reference = nullptr,
                                bool applyToAll = false)
{
    return Kernel::CPtr<SelectionCmd>(new LineStyleSelectionCmd(style, pen, mask, reference, applyToAll));
}

bool Has(const std::vector<int>& hints, int hint) { return std::find(hints.begin(), hints.end(), hint) != hints.end(); }

} // namespace

TEST(LineStyleCommands, AWidthOnAGroupChangesOnlyTheVisibleLinesInside)
{
    LineScene s;
    s.b->SetLineStyle(CLineStyleNone());
    Selection pair = s.d.Select({s.a, s.b});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd()), pair);
    DrawObject* group = s.a->GetDrawParent();
    ASSERT_TRUE(group && group->IsGroup());
    const std::vector<int> hints = s.RunWhole(Make(CLineStyleSolid(2000), nullptr, kLineWeight), {group}, [&] {
        EXPECT_EQ(s.a->GetLineStyle()->GetWidth(), 2000);
        EXPECT_TRUE(s.b->GetLineStyle()->IsNone()) << "a line switched off stays off";
        EXPECT_TRUE(s.b->GetPenFill()->IsNone());
    });
    EXPECT_TRUE(Has(hints, CmdHint::kHideFeedback));
}

TEST(LineStyleCommands, WidthZeroSwitchesTheLineOffAndAWidthBringsItsLastStyleBack)
{
    LineScene s;
    CLineStyleSolid had(900);
    had.SetCap(LineCap(1));
    s.a->SetLineStyle(had);
    s.RunWhole(Make(CLineStyleSolid(0), nullptr, kLineWeight), {s.a}, [&] {
        EXPECT_TRUE(s.a->GetLineStyle()->IsNone());
    });
    // Only apply-to-all reaches a line that is off.
    s.RunWhole(Make(CLineStyleSolid(3000), nullptr, kLineWeight, nullptr, true), {s.a}, [&] {
        ASSERT_FALSE(s.a->GetLineStyle()->IsNone());
        EXPECT_EQ(s.a->GetLineStyle()->GetWidth(), 3000);
        EXPECT_EQ(int(s.a->GetLineStyle()->GetCap()), 1) << "the last visible style";
        EXPECT_FALSE(s.a->GetPenFill()->IsNone()) << "the line colour comes back with it";
    });
}

TEST(LineStyleCommands, MergedStylesByMask)
{
    CLineStyleSolid object(900);
    object.SetCap(LineCap(1));
    object.SetStartLineEnd(3);
    CLineStyleDashed dashed;
    dashed.SetWidth(400);
    dashed.SetCap(LineCap(2));
    dashed.SetStartLineEnd(5);
    CLineStyleNone none;
    const struct {
        const char* name;
        const CLineStyle& current;
        unsigned mask;
        bool none;
        double width;
        int cap;
        int startEnd;
    } rows[] = {
        {"the kind alone keeps the object's width, cap and ends", object, kLinePattern, false, 900, 1, 3},
        {"the kind and the cap", object, kLinePattern | kLineCap, false, 900, 2, 3},
        {"the kind on a none line takes the new width, the rest from the none line", none, kLinePattern, false, 400,
         0, 0},
        {"the cap alone keeps the kind and the rest", object, kLineCap, false, 900, 2, 3},
        {"width and ends", object, kLineWeight | kLineStartEnd, false, 400, 1, 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto merged = LineStyleSelectionCmd::MergeLineStyle(dashed, row.mask, row.current, nullptr);
        EXPECT_EQ(merged->IsNone(), row.none);
        EXPECT_EQ(merged->GetWidth(), row.width);
        EXPECT_EQ(int(merged->GetCap()), row.cap);
        EXPECT_EQ(merged->GetStartLineEnd(), row.startEnd);
        EXPECT_EQ(merged->GetDashLengths().empty(), !(row.mask & kLinePattern) && !row.current.IsNone() &&
                                                        row.current.GetDashLengths().empty());
    }
    const auto off = LineStyleSelectionCmd::MergeLineStyle(CLineStyleSolid(0), kLineWeight, object, nullptr);
    EXPECT_TRUE(off->IsNone());
    const auto back = LineStyleSelectionCmd::MergeLineStyle(CLineStyleSolid(1200), kLineWeight, none, &object);
    EXPECT_FALSE(back->IsNone());
    EXPECT_EQ(back->GetWidth(), 1200);
    EXPECT_EQ(int(back->GetCap()), 1) << "the last visible style comes back";
}

TEST(LineStyleCommands, AStyleThatScalesTakesTheWidthForTheObjectsSize)
{
    for (const bool withReference : {true, false}) {
        LineScene s;
        CLineStyleSolid scaling(1000);
        scaling.SetScaleWithObject(true);
        const CRect box = s.a->GetBBox();
        const CRect half(0, 0, box.Width() / 2, box.Height() / 2);
        s.RunWhole(Make(scaling, nullptr, kLineWeight, withReference ? &half : nullptr), {s.a}, [&] {
            EXPECT_NEAR(s.a->GetLineStyle()->GetWidth(), withReference ? 2000 : 1000, 1);
        });
    }
}

TEST(LineStyleCommands, WidthOnlyStepsOfOneSelectionMerge)
{
    LineScene s;
    const std::string before = s.d.Saved();
    for (double width : {1000.0, 1500.0, 2500.0}) {
        Selection selection = s.d.Select({s.a, s.c});
        s.d.Run(Make(CLineStyleSolid(width), nullptr, kLineWeight), selection);
    }
    EXPECT_EQ(s.d.Stack().GetSize(), 1);
    EXPECT_EQ(s.a->GetLineStyle()->GetWidth(), 2500);
    Selection selection = s.d.Select({s.a, s.c});
    const CFillSolid red(CRGBColour(0xFF0000));
    s.d.Run(Make(CLineStyleSolid(800), &red, kLineWeight | LineStyleSelectionCmd::kPenFill), selection);
    EXPECT_EQ(s.d.Stack().GetSize(), 2) << "a width and colour step stands alone";
    EXPECT_EQ(*s.c->GetPenFill(), red);
    ASSERT_TRUE(s.d.Stack().Undo());
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before)) << "one undo gives back the widths before the drag";
}

TEST(LineStyleCommands, AShadeOnlyChangeKeepsTheObjectsColour)
{
    LineScene s;
    s.a->SetPenFill(CFillSolid(CRGBColour(0x00FF00)));
    const unsigned width = static_cast<unsigned>(s.a->GetLineStyle()->GetWidth());
    CFillSolid shaded(CRGBColour(0x0000FF));
    shaded.SetShade(40);
    s.RunWhole(Make(CLineStyleSolid(width), &shaded, kLineWeight | LineStyleSelectionCmd::kPenShade), {s.a}, [&] {
            auto* pen = dynamic_cast<const CFillSolid*>(s.a->GetPenFill());
            ASSERT_NE(pen, nullptr);
            EXPECT_EQ(pen->GetShade(), 40);
            EXPECT_FALSE(*pen == shaded) << "the object's own colour, shaded";
        });
}
