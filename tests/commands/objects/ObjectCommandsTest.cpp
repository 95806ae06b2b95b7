// Every object command compared whole: the saved document before, after the
// first run, after undo and after redo, and the hints the views were sent.
#include "../SameSaved.h"

#include "attributes/Hyperlink.h"
#include "commands/objects/AlignItemsCmd.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/EditObjectCmd.h"
#include "commands/objects/FillsSelectionCmd.h"
#include "commands/objects/HideCmd.h"
#include "commands/objects/ShowCmd.h"
#include "commands/objects/TransparencySelectionCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/RenameObjectCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/HyperlinkCmd.h"
#include "commands/objects/LineSelectionCmd.h"
#include "commands/objects/LockObjectsCmd.h"
#include "attributes/Border.h"
#include "commands/objects/BorderEdgesCmd.h"
#include "commands/objects/OutlineEdgesCmd.h"
#include "commands/objects/ReplaceObject.h"
#include "commands/objects/RotateCmd.h"
#include "commands/objects/SizeItemsCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/objects/UngroupObjectsCmd.h"
#include "commands/objects/WebExportInfoCmd.h"
#include "commands/objects/WrapSettingsCmd.h"
#include "attributes/WebExportInfo.h"
#include "objects/shapes/GroupObject.h"
#include "objects/TreeConnection.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

struct ObjectScene {
    CmdDoc d{2};
    QuickShape* a = nullptr;
    QuickShape* b = nullptr;
    QuickShape* c = nullptr;
    ObjectScene()
    {
        a = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
        b = d.AddShape(0, CRect(60000, 20000, 80000, 60000));
        c = d.AddShape(0, CRect(100000, 5000, 150000, 25000));
        a0 = a->GetSpreadBounds();
        b0 = b->GetSpreadBounds();
        c0 = c->GetSpreadBounds();
    }
    CRect a0, b0, c0; // the boxes at the start
    std::vector<Tree*> LayerOrder() const
    {
        std::vector<Tree*> order;
        for (Tree* t = d.PageSpread(0)->GetTopLayer()->GetFirstChild(); t; t = t->GetNextSibling())
            order.push_back(t);
        return order;
    }
};

struct Case {
    const char* name;
    std::function<Selection(ObjectScene&)> select;
    std::function<Kernel::CPtr<SelectionCmd>(ObjectScene&)> make;
    std::function<void(ObjectScene&)> checkDone; // the state after the first run
    std::vector<int> doneHints;            // between hints 81 and 82; the text-wrap hint stops at the document
};

Kernel::CPtr<SelectionCmd> Make(SelectionCmd* command)
{
    return Kernel::CPtr<SelectionCmd>(command);
}

// The command's own hints: without the transaction's around them and the
// tree's own notices of objects leaving and entering it.
std::vector<int> Inner(std::vector<int> hints)
{
    hints.erase(std::remove_if(hints.begin(), hints.end(),
                               [](int h) {
                                   return h == KendrelDoc::HINT_OBJECT_INSERTED || h == KendrelDoc::HINT_OBJECT_REMOVING;
                               }),
                hints.end());
    if (hints.size() >= 2 && hints.front() == KendrelDoc::HINT_COMMANDS_BEGIN &&
        hints.back() == KendrelDoc::HINT_COMMANDS_END)
        return {hints.begin() + 1, hints.end() - 1};
    return hints;
}

// Undo gives back the document exactly as before, redo exactly as after.
void RunCase(const Case& row)
{
    SCOPED_TRACE(row.name);
    ObjectScene s;
    // Built first: a row may prepare the document as it builds its command.
    Selection selection = row.select(s);
    Kernel::CPtr<SelectionCmd> command = row.make(s);
    const std::string before = s.d.Saved();
    s.d.log.Take();
    s.d.Run(command, selection);
    const std::vector<int> done = s.d.log.Take();
    const std::string after = s.d.Saved();
    EXPECT_NE(after, before) << "the command changed nothing";
    if (!row.doneHints.empty()) {
        EXPECT_EQ(Inner(done), row.doneHints);
    }
    row.checkDone(s);
    ASSERT_EQ(s.d.Stack().GetSize(), 1);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before)) << "undo, round " << round;
        const std::vector<int> undone = s.d.log.Take();
        EXPECT_NE(std::find(undone.begin(), undone.end(), 7), undone.end()) << "the views redraw after undo";
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), after)) << "redo, round " << round;
        row.checkDone(s);
    }
}

CRect Box(DrawObject* o)
{
    return o->GetSpreadBounds();
}

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"move",
         [](ObjectScene& s) { return s.d.Select({s.a, s.b}); },
         [](ObjectScene&) { return Make(new TransformSelectionCmd(TransformSelectionCmd::kMove, O2DLtTranslate(1000, -2000), nullptr, true)); },
         [](ObjectScene& s) {
             EXPECT_EQ(Box(s.a).TopLeft(), s.a0.TopLeft() + CPoint(1000, -2000));
             EXPECT_EQ(Box(s.b).TopLeft(), s.b0.TopLeft() + CPoint(1000, -2000));
             EXPECT_EQ(Box(s.c), s.c0);
         },
         {6, 7, 18}},
        {"resize to twice the width",
         [](ObjectScene& s) { return s.d.Select({s.a}); },
         [](ObjectScene& s) {
             const CRect r = Box(s.a);
             O2DLtGeneral t = O2DLtTranslate(-r.left, -r.top);
             t.Combine(O2DLtScale(2, 1));
             t.Combine(O2DLtTranslate(r.left, r.top));
             return Make(new TransformSelectionCmd(TransformSelectionCmd::kResize, t, nullptr, false));
         },
         [](ObjectScene& s) {
             EXPECT_NEAR(Box(s.a).Width(), 2 * s.a0.Width(), 2);
             EXPECT_NEAR(Box(s.a).Height(), s.a0.Height(), 2);
             EXPECT_NEAR(Box(s.a).left, s.a0.left, 2);
         },
         {6, 7, 18}},
        {"quarter turn",
         [](ObjectScene& s) { return s.d.Select({s.a}); },
         [](ObjectScene&) { return Make(TransformSelectionCmd::TransformSelectionCmdIdentity(TransformSelectionCmd::kTurnRight, nullptr).get()); },
         [](ObjectScene& s) {
             const CRect r = Box(s.a);
             EXPECT_NEAR(r.Width(), s.a0.Height(), 2);
             EXPECT_NEAR(r.Height(), s.a0.Width(), 2);
             EXPECT_NEAR(r.CenterPoint().x, s.a0.CenterPoint().x, 2) << "turned about its centre";
         },
         {6, 7, 18}},
        {"rotate two objects about their common centre",
         [](ObjectScene& s) { return s.d.Select({s.a, s.b}); },
         [](ObjectScene&) { return Make(new RotateCmd(OCAngle(9000), 0, true, true)); },
         [](ObjectScene& s) {
             const CPoint centre(std::min(s.a0.left, s.b0.left) / 2 + std::max(s.a0.right, s.b0.right) / 2,
                                 std::min(s.a0.top, s.b0.top) / 2 + std::max(s.a0.bottom, s.b0.bottom) / 2);
             EXPECT_NEAR(Box(s.a).Width(), s.a0.Height(), 2);
             // A quarter turn about the centre takes the box's top-left
             // corner to where (centre + (centre.y - bottom, left - centre.x)) lies.
             EXPECT_NEAR(Box(s.a).left, centre.x - (s.a0.bottom - centre.y), 2);
             EXPECT_NEAR(Box(s.a).top, centre.y + (s.a0.left - centre.x), 2);
         },
         {6, 7, 18}},
        {"horizontal flip keeps the box corner",
         [](ObjectScene& s) { return s.d.Select({s.c}); },
         [](ObjectScene&) { return Make(TransformSelectionCmd::TransformSelectionCmdIdentity(TransformSelectionCmd::kFlipHorizontal, nullptr).get()); },
         [](ObjectScene& s) {
             EXPECT_NEAR(Box(s.c).left, s.c0.left, 2);
             EXPECT_NEAR(Box(s.c).top, s.c0.top, 2);
         },
         {}},
        {"delete",
         [](ObjectScene& s) { return s.d.Select({s.b}); },
         [](ObjectScene&) { return Make(new DeleteCmd()); },
         [](ObjectScene& s) { EXPECT_EQ(s.LayerOrder(), (std::vector<Tree*>{s.a, s.c})); },
         {}},
        {"group keeps stacking order",
         [](ObjectScene& s) { return s.d.Select({s.c, s.a}); },
         [](ObjectScene&) { return Make(new GroupObjectsCmd()); },
         [](ObjectScene& s) {
             auto* group = dynamic_cast<GroupObject*>(s.a->GetParent());
             ASSERT_NE(group, nullptr);
             EXPECT_EQ(s.c->GetParent(), group);
             EXPECT_EQ(group->GetFirstChild(), s.a);
             EXPECT_EQ(s.LayerOrder().size(), 2u);
             EXPECT_EQ(Box(s.a), s.a0) << "grouped objects stay where they were";
             EXPECT_EQ(Box(s.c), s.c0);
         },
         {}},
        {"send to back",
         [](ObjectScene& s) { return s.d.Select({s.b, s.c}); },
         [](ObjectScene&) { return Make(new ArrangeSelectionCmd(ArrangeSelectionCmd::kToBack)); },
         [](ObjectScene& s) { EXPECT_EQ(s.LayerOrder(), (std::vector<Tree*>{s.b, s.c, s.a})); },
         {6, 7}},
        {"bring to front",
         [](ObjectScene& s) { return s.d.Select({s.a}); },
         [](ObjectScene&) { return Make(new ArrangeSelectionCmd(ArrangeSelectionCmd::kToFront)); },
         [](ObjectScene& s) { EXPECT_EQ(s.LayerOrder(), (std::vector<Tree*>{s.b, s.c, s.a})); },
         {6, 7}},
        {"send back one",
         [](ObjectScene& s) { return s.d.Select({s.c}); },
         [](ObjectScene&) { return Make(new ArrangeSelectionCmd(ArrangeSelectionCmd::kBackOne)); },
         [](ObjectScene& s) { EXPECT_EQ(s.LayerOrder(), (std::vector<Tree*>{s.a, s.c, s.b})); },
         {6, 7}},
        {"bring forward one",
         [](ObjectScene& s) { return s.d.Select({s.a}); },
         [](ObjectScene&) { return Make(new ArrangeSelectionCmd(ArrangeSelectionCmd::kForwardOne)); },
         [](ObjectScene& s) { EXPECT_EQ(s.LayerOrder(), (std::vector<Tree*>{s.b, s.a, s.c})); },
         {6, 7}},
        {"place in front of",
         [](ObjectScene& s) { return s.d.Select({s.c}); },
         [](ObjectScene& s) { return Make(new ArrangeSelectionCmd(ArrangeSelectionCmd::kInFrontOf, s.a)); },
         [](ObjectScene& s) { EXPECT_EQ(s.LayerOrder(), (std::vector<Tree*>{s.a, s.c, s.b})); },
         {6, 7}},
        {"align left edges to the last selected",
         [](ObjectScene& s) { return s.d.Select({s.a, s.c, s.b}); },
         [](ObjectScene&) { return Make(new AlignItemsCmd(AlignItemsCmd::kLefts, AlignItemsCmd::kNoneV, AlignItemsCmd::kLastSelected)); },
         [](ObjectScene& s) {
             EXPECT_EQ(Box(s.a).left, Box(s.b).left);
             EXPECT_EQ(Box(s.c).left, Box(s.b).left);
             EXPECT_EQ(Box(s.c).top, s.c0.top) << "no vertical move";
         },
         {6, 7, 18}},
        {"distribute with a spacing",
         [](ObjectScene& s) { return s.d.Select({s.c, s.a, s.b}); },
         [](ObjectScene&) {
             auto* align = new AlignItemsCmd(AlignItemsCmd::kDistributeH, AlignItemsCmd::kNoneV, AlignItemsCmd::kSelectionBox);
             align->SetSpacing(1000, 0);
             return Make(align);
         },
         [](ObjectScene& s) {
             EXPECT_EQ(Box(s.b).left, Box(s.a).right + 1000);
             EXPECT_EQ(Box(s.c).left, Box(s.b).right + 1000);
         },
         {}},
        {"lock",
         [](ObjectScene& s) { return s.d.Select({s.a, s.b}); },
         [](ObjectScene& s) { s.b->SetLocked(true); return Make(new LockObjectsCmd(true)); },
         [](ObjectScene& s) {
             EXPECT_TRUE(s.a->IsLocked());
             EXPECT_TRUE(s.b->IsLocked());
         },
         {6, 7}},
        {"same width and height as the last selected",
         [](ObjectScene& s) { return s.d.Select({s.a, s.c}); },
         [](ObjectScene&) { return Make(new SizeItemsCmd(true, true)); },
         [](ObjectScene& s) {
             EXPECT_NEAR(Box(s.a).Width(), Box(s.c).Width(), 2);
             EXPECT_NEAR(Box(s.a).Height(), Box(s.c).Height(), 2);
             EXPECT_EQ(Box(s.c), s.c0) << "the reference keeps its place";
         },
         {6, 7}},
        {"hyperlink",
         [](ObjectScene& s) { return s.d.Select({s.a}); },
         [](ObjectScene&) {
             auto link = std::make_unique<Hyperlink>();
             link->SetTitle(L"https://example.org/");
             return Make(new HyperlinkCmd(std::move(link)));
         },
         [](ObjectScene& s) {
             ASSERT_NE(s.a->GetHyperlink(), nullptr);
             EXPECT_EQ(s.a->GetHyperlink()->GetTitle(), L"https://example.org/");
         },
         {6, 7}},
        {"brush fill",
         [](ObjectScene& s) { return s.d.Select({s.a, s.b}); },
         [](ObjectScene&) { return Make(new FillsSelectionCmd(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x123456)), CRect(), true)); },
         [](ObjectScene& s) {
             ASSERT_NE(s.a->GetBrushFill(), nullptr);
             EXPECT_TRUE(*s.a->GetBrushFill() == OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x123456)));
         },
         {6, 38, 7}},
        {"line colour",
         [](ObjectScene& s) { return s.d.Select({s.b}); },
         [](ObjectScene&) { return Make(new LineSelectionCmd(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00AA00)), CRect(), true)); },
         [](ObjectScene& s) {
             ASSERT_NE(s.b->GetPenFill(), nullptr);
             EXPECT_TRUE(*s.b->GetPenFill() == OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00AA00)));
         },
         {6, 38, 7}},
        {"brush transparency",
         [](ObjectScene& s) { return s.d.Select({s.c}); },
         [](ObjectScene&) { return Make(new TransparencySelectionCmd(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x808080)), CRect(), TransparencySelectionCmd::kBrush)); },
         [](ObjectScene& s) { EXPECT_NE(s.c->GetBrushTransparency(), nullptr); },
         {6, 7, 38}},
        {"wrap square",
         [](ObjectScene& s) { return s.d.Select({s.a, s.b}); },
         [](ObjectScene&) { return Make(new WrapSettingsCmd(2)); },
         [](ObjectScene& s) {
             EXPECT_EQ(s.a->GetWrapOutline().GetStyle(), 2);
             EXPECT_EQ(s.b->GetWrapOutline().GetStyle(), 2);
         },
         {6, 7}},
        {"export settings",
         [](ObjectScene& s) { return s.d.Select({s.c}); },
         [](ObjectScene&) {
             auto settings = std::make_unique<WebExportInfo>();
             settings->jpeg100Compression = 55;
             return Make(new WebExportInfoCmd(std::move(settings)));
         },
         [](ObjectScene& s) {
             ASSERT_NE(s.c->GetWebExportInfo(), nullptr);
             EXPECT_EQ(s.c->GetWebExportInfo()->jpeg100Compression, 55);
         },
         {6, 7}},
        {"border edges",
         [](ObjectScene& s) {
             // Only a has a border: b is left as it is.
             Border border(L"Rope", 4000);
             border.SetStyle(Border::kSideOffset | Border::kNoTop);
             s.a->SetBorder(&border);
             return s.d.Select({s.a, s.b});
         },
         [](ObjectScene&) { return Make(new BorderEdgesCmd(Border::kNoLeft, Border::kNoEdgeMask)); },
         [](ObjectScene& s) {
             ASSERT_NE(s.a->GetBorder(), nullptr);
             EXPECT_EQ(s.a->GetBorder()->GetStyle(), uint32_t(Border::kSideOffset | Border::kNoLeft));
             EXPECT_EQ(s.b->GetBorder(), nullptr);
         },
         {6, 7}},
        {"outline on two sides",
         [](ObjectScene& s) { return s.d.Select({s.a, s.b}); },
         [](ObjectScene&) { return Make(new OutlineEdgesCmd(5)); },
         [](ObjectScene& s) {
             EXPECT_EQ(s.a->GetOutlineApply(), 5u);
             EXPECT_EQ(s.b->GetOutlineApply(), 5u);
         },
         {6, 7}},
        {"edit object",
         [](ObjectScene& s) { return s.d.Select({s.a}); },
         [](ObjectScene& s) {
             std::unique_ptr<DrawObject> edited = s.a->Duplicate();
             edited->SetLabel(L"Edited");
             edited->SetLocked(true);
             return Make(new EditObjectCmd(s.a, std::move(edited), L"Edit Object"));
         },
         [](ObjectScene& s) {
             EXPECT_EQ(s.a->GetLabel(), L"Edited");
             EXPECT_TRUE(s.a->IsLocked());
             EXPECT_EQ(s.LayerOrder().front(), s.a) << "the object keeps its place";
         },
         {}},
    };
    return cases;
}

} // namespace

TEST(ObjectCommands, EveryCommandUndoesAndRedoesToTheSameDocument)
{
    for (const Case& row : Cases())
        RunCase(row);
}

TEST(ObjectCommands, SuccessiveMovesOfOneSelectionMergeIntoOneStep)
{
    for (bool merge : {true, false}) {
        SCOPED_TRACE(merge ? "merging" : "not merging");
        ObjectScene s;
        const std::string before = s.d.Saved();
        const CRect start = Box(s.a);
        for (int i = 0; i < 3; ++i) {
            Selection selection = s.d.Select({s.a});
            s.d.Run(Make(new TransformSelectionCmd(TransformSelectionCmd::kMove, O2DLtTranslate(500, 0), nullptr, merge)),
                    selection);
        }
        EXPECT_EQ(Box(s.a).left, start.left + 1500);
        EXPECT_EQ(s.d.Stack().GetSize(), merge ? 1 : 3);
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(Box(s.a).left, merge ? start.left : start.left + 1000);
        if (merge) {
            EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
            ASSERT_TRUE(s.d.Stack().Redo());
            EXPECT_EQ(Box(s.a).left, start.left + 1500);
        }
    }
}

TEST(ObjectCommands, DifferentKindsSelectionsOrAnUndoInBetweenNeverMerge)
{
    ObjectScene s;
    auto move = [&](std::initializer_list<DrawObject*> objects, int kind, const O2DLtGeneral& t) {
        Selection selection = s.d.Select(objects);
        s.d.Run(Make(new TransformSelectionCmd(kind, t, nullptr, true)), selection);
    };
    move({s.a}, TransformSelectionCmd::kMove, O2DLtTranslate(100, 0));
    move({s.a}, TransformSelectionCmd::kResize, O2DLtScale(1.5, 1));
    move({s.a, s.b}, TransformSelectionCmd::kResize, O2DLtScale(1.5, 1));
    EXPECT_EQ(s.d.Stack().GetSize(), 3);
    ASSERT_TRUE(s.d.Stack().Undo());
    move({s.a, s.b}, TransformSelectionCmd::kResize, O2DLtScale(1.5, 1));
    EXPECT_EQ(s.d.Stack().GetSize(), 3) << "a new step after an undo, never folded into the undone one's neighbour";
}

TEST(ObjectCommands, TheStackKeepsOnlyItsDepthOfSteps)
{
    CmdDoc d(1, 3);
    QuickShape* a = d.AddShape(0, CRect(0, 0, 1000, 1000));
    const int32_t start = a->GetSpreadBounds().left;
    for (int i = 0; i < 5; ++i) {
        Selection selection = d.Select({a});
        d.Run(Make(new TransformSelectionCmd(TransformSelectionCmd::kMove, O2DLtTranslate(100, 0), nullptr, false)),
              selection);
    }
    EXPECT_EQ(d.Stack().GetSize(), 3);
    while (d.Stack().Undo()) {
    }
    EXPECT_EQ(a->GetSpreadBounds().left, start + 200) << "the two oldest moves can no longer be undone";
}

TEST(ObjectCommands, AResizeThatAnObjectRefusesChangesNothing)
{
    ObjectScene s;
    auto* line = s.d.AddShape(0, CRect(0, 50000, 30000, 50000)); // no height
    const std::string before = s.d.Saved();
    Selection selection = s.d.Select({s.a, line});
    s.d.log.Take();
    s.d.Run(Make(new TransformSelectionCmd(TransformSelectionCmd::kResize, O2DLtScale(1, 2), nullptr, false)), selection);
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    const std::vector<int> hints = Inner(s.d.log.Take());
    EXPECT_EQ(hints, (std::vector<int>{6, 7, 18}));
}

TEST(ObjectCommands, DeletingOneOfTwoMembersDissolvesTheGroupInTheSameStep)
{
    ObjectScene s;
    Selection both = s.d.Select({s.a, s.b});
    s.d.Run(Make(new GroupObjectsCmd()), both);
    auto* group = dynamic_cast<GroupObject*>(s.a->GetParent());
    ASSERT_NE(group, nullptr);
    const std::string grouped = s.d.Saved();
    Selection one = s.d.Select({s.b});
    s.d.Run(Make(new DeleteCmd()), one);
    EXPECT_EQ(s.d.Stack().GetSize(), 2);
    EXPECT_EQ(s.a->GetParent(), s.d.PageSpread(0)->GetTopLayer()) << "the lone member left its group";
    EXPECT_EQ(group->GetParent(), nullptr);
    EXPECT_EQ(s.a->GetSpreadBounds(), s.a0);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), grouped));
    EXPECT_EQ(s.a->GetParent(), group);
    EXPECT_EQ(s.b->GetParent(), group);
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(group->GetParent(), nullptr);
}

TEST(ObjectCommands, UngroupAndUndoReuseTheSameObjects)
{
    ObjectScene s;
    Selection pair = s.d.Select({s.a, s.b});
    s.d.Run(Make(new GroupObjectsCmd()), pair);
    auto* group = dynamic_cast<GroupObject*>(s.a->GetParent());
    ASSERT_NE(group, nullptr);
    const std::string grouped = s.d.Saved();
    Selection mixed = s.d.Select({group, s.c});
    s.d.Run(Make(new UngroupObjectsCmd()), mixed);
    EXPECT_EQ(s.LayerOrder(), (std::vector<Tree*>{s.a, s.b, s.c}));
    EXPECT_EQ(s.b->GetSpreadBounds(), s.b0);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), grouped));
    EXPECT_EQ(s.b->GetParent(), group);
    ASSERT_TRUE(s.d.Stack().Undo());
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(s.a->GetParent(), group) << "redo reuses the group it made first";
}

TEST(ObjectCommands, DeletedObjectsComeBackWithTheLinksThatPointedAtThem)
{
    ObjectScene s;
    s.b->AddLink(std::make_unique<Link>(s.b, 0, s.a, 1, CPoint(5, 5)));
    s.a->AddLink(std::make_unique<Link>(s.a, 1, s.b, 0, CPoint(5, 5)));
    Selection one = s.d.Select({s.a});
    s.d.Run(Make(new DeleteCmd()), one);
    EXPECT_EQ(s.b->GetLinkCount(), 0) << "nothing points at an object out of the document";
    ASSERT_TRUE(s.d.Stack().Undo());
    ASSERT_EQ(s.b->GetLinkCount(), 1);
    EXPECT_EQ(s.b->GetLink(0)->GetToObject(), s.a);
}

TEST(ObjectCommands, HideAndShowFrameAStepInBothDirections)
{
    ObjectScene s;
    Selection selection = s.d.Select({s.a});
    CmdTransaction t;
    t.Open(&s.d.doc);
    t.DoSelectionCmd(Make(new HideCmd()), selection);
    t.DoSelectionCmd(Make(new LockObjectsCmd(true)), selection);
    t.DoSelectionCmd(Make(new ShowCmd()), selection);
    t.Close();
    s.d.log.Take();
    ASSERT_TRUE(s.d.Stack().Undo());
    const std::vector<int> hints = s.d.log.Take();
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.front(), 6);
    EXPECT_EQ(hints.back(), 7);
    EXPECT_FALSE(s.a->IsLocked());
}

TEST(ObjectCommands, AHyperlinkCommandOwnsExactlyTheLinkNotOnTheObject)
{
    ObjectScene s;
    auto first = std::make_unique<Hyperlink>();
    first->SetTitle(L"https://example.org/a");
    s.a->SetHyperlinkPointer(first.release());
    Hyperlink* original = s.a->GetHyperlink();
    Selection selection = s.d.Select({s.a});
    Kernel::CPtr<HyperlinkCmd> clear(new HyperlinkCmd(nullptr));
    s.d.Run(clear, selection);
    EXPECT_EQ(s.a->GetHyperlink(), nullptr);
    EXPECT_EQ(clear->GetHeldLink(), original);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.a->GetHyperlink(), original) << "the very same link comes back";
    EXPECT_EQ(clear->GetHeldLink(), nullptr);
}

TEST(ObjectCommands, AnInsertedObjectIsTheCommandsWhileItsInsertionIsUndone)
{
    ObjectScene s;
    const std::string before = s.d.Saved();
    auto* shape = new QuickShape();
    shape->InitialiseInRect(CRect(0, 0, 5000, 5000));
    Layer* layer = s.d.PageSpread(1)->GetTopLayer();
    s.d.Run(Kernel::CPtr<DocumentCmd>(new InsertObject(shape, layer)));
    EXPECT_EQ(shape->GetParent(), layer);
    const std::string after = s.d.Saved();
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(shape->GetParent(), nullptr);
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), after));
    ASSERT_TRUE(s.d.Stack().Undo());
    s.d.Stack().Clear(); // the undone insertion deletes its object (a leak otherwise, under the sanitizer)

    // Without a place to go nothing happens and nothing is said.
    auto* orphan = new QuickShape();
    Kernel::CPtr<InsertObject> nowhere(new InsertObject(orphan, static_cast<Layer*>(nullptr)));
    s.d.log.Take();
    nowhere->Do();
    EXPECT_TRUE(s.d.log.hints.empty());
    delete orphan;
}

TEST(ObjectCommands, RenamingTellsTheDocumentOnlyForAnObjectInOne)
{
    ObjectScene s;
    s.a->SetObjectName(L"Before");
    s.d.Run(Kernel::CPtr<DocumentCmd>(new RenameObjectCmd(s.a, L"After")));
    EXPECT_EQ(s.a->GetObjectName(), L"After");
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.a->GetObjectName(), L"Before");

    QuickShape loose;
    s.d.log.Take();
    RenameObjectCmd rename(&loose, L"Loose");
    rename.Do();
    EXPECT_EQ(loose.GetObjectName(), L"Loose");
    EXPECT_TRUE(s.d.log.hints.empty());
}

TEST(ObjectCommands, ShadeChangesOfOneSelectionMergeIntoOneStep)
{
    ObjectScene s;
    Selection first = s.d.Select({s.a});
    s.d.Run(Make(new FillsSelectionCmd(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x336699)), CRect(), true)), first);
    const std::string coloured = s.d.Saved();
    for (short shade : {10, 20, 30}) {
        Selection selection = s.d.Select({s.a});
        s.d.Run(Make(new FillsSelectionCmd(shade)), selection);
    }
    EXPECT_EQ(s.d.Stack().GetSize(), 2) << "the colour, then one step for the slider's whole drag";
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), coloured));
}

TEST(ObjectCommands, SpacingEvenlyOneObjectLeavesItWhereItIs)
{
    ObjectScene s;
    Selection one = s.d.Select({s.b});
    s.d.Run(Make(new AlignItemsCmd(AlignItemsCmd::kSpaceEvenlyH, AlignItemsCmd::kSpaceEvenlyV, AlignItemsCmd::kPage)),
            one);
    EXPECT_EQ(s.b->GetSpreadBounds(), s.b0);
}

TEST(ObjectCommands, AReplacedObjectComesBackInOneUndoStep)
{
    ObjectScene s;
    const std::string before = s.d.Saved();
    auto* replacement = new QuickShape();
    replacement->InitialiseInRect(CRect(10000, 10000, 40000, 30000));
    replacement->SetLabel(L"Replacement");
    s.d.Run(Kernel::CPtr<DocumentCmd>(new ReplaceObject(&s.d.doc, s.b, replacement)));
    EXPECT_EQ(s.LayerOrder(), (std::vector<Tree*>{s.a, replacement, s.c})) << "in the old one's place";
    EXPECT_EQ(s.d.Stack().GetSize(), 1);
    const std::string after = s.d.Saved();
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), after));
}

TEST(ObjectCommands, AReplacementTakesTheLoneObjectsPlaceNameAndLinks)
{
    ObjectScene s;
    s.b->SetObjectName(L"Kept name");
    s.b->AddLink(std::make_unique<Link>(s.b, 0, s.c, 1, CPoint(7, 7)));
    auto* replacement = new QuickShape();
    replacement->InitialiseInRect(CRect(0, 0, 100, 100));
    std::vector<std::unique_ptr<TreeConnection>> removed;
    Selection one = s.d.Select({s.b});
    SelectionCmd::ReplaceSelectedObjects(&removed, nullptr, one, s.d.PageSpread(0), replacement);
    EXPECT_EQ(s.LayerOrder(), (std::vector<Tree*>{s.a, replacement, s.c}));
    EXPECT_EQ(replacement->GetObjectName(), L"Kept name");
    ASSERT_EQ(replacement->GetLinkCount(), 1);
    EXPECT_EQ(replacement->GetLink(0)->GetToObject(), s.c);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0]->GetNode(), s.b);
    removed[0]->Restore(); // back in the tree, so the document frees it

    // Several objects: nothing of them is carried over, all of them go.
    auto* group = new QuickShape();
    group->InitialiseInRect(CRect(0, 0, 100, 100));
    Selection two = s.d.Select({s.a, s.c});
    removed.clear();
    SelectionCmd::ReplaceSelectedObjects(&removed, nullptr, two, s.d.PageSpread(0), group);
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_TRUE(group->GetObjectName().empty());
    for (auto& record : removed)
        record->Restore();
}
