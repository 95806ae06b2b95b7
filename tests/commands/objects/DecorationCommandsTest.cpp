// Border art on objects: a decoration shape taken in, a decoration put back
// on the page, a template applied and decorations taken away, each compared
// whole before, after the first run, after undo and after redo.
#include "../SameSaved.h"

#include "commands/objects/DecorationCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "objects/Link.h"
#include "objects/decoration/DecorationObject.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/HotSpot.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

std::unique_ptr<DecorationObject> Art(const CRect& box, uint32_t flags, uint32_t weight)
{
    auto art = std::make_unique<DecorationObject>();
    art->SetBorderFlags(flags);
    art->SetWeight(weight);
    art->InitialiseInRect(box);
    return art;
}

DecorationObject* ArtOf(const DrawObject* o)
{
    return dynamic_cast<DecorationObject*>(o->GetDecoration());
}

struct Scene {
    Scene() { RegisterDecorationClasses(); }
    CmdDoc d{1};
    QuickShape* a = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
    QuickShape* b = d.AddShape(0, CRect(60000, 20000, 80000, 60000));

    // Runs the command, then undoes and redoes it twice; the document must
    // be whole each time and the row's checks hold after every step.
    void RunWhole(Kernel::CPtr<SelectionCmd> command, Selection selection, const std::function<void()>& checkDone,
                  const std::function<void()>& checkUndone)
    {
        const std::string before = d.Saved();
        checkUndone();
        d.Run(command, selection);
        const std::string after = d.Saved();
        ASSERT_NE(after, before);
        checkDone();
        vt::test::UndoRedoTwice(d, before, after, checkDone, checkUndone);
    }
};

} // namespace

TEST(DecorationCommands, ADecorationShapeBecomesTheObjectsDecorationInItsOwnCoordinates)
{
    for (bool hadOne : {false, true}) {
        SCOPED_TRACE(hadOne ? "replacing a decoration" : "first decoration");
        Scene s;
        if (hadOne) {
            auto old = Art(CRect(0, 0, 30000, 20000), DecorationObject::kDefaultFlags, 1000);
            s.a->SetDecoration(old.get());
        }
        auto* shape = Art(CRect(10000, 10000, 40000, 30000), DecorationObject::kDefaultFlags, 4000).release();
        s.d.PageSpread(0)->GetTopLayer()->AppendChild(shape);
        // A connector-style link from b to the shape must come back with it.
        s.b->AddLink(std::make_unique<Link>(s.b, 0, shape, 0, CPoint(0, 0)));
        shape->AddLink(std::make_unique<Link>(shape, 0, s.b, 0, CPoint(0, 0)));
        Layer* layer = s.d.PageSpread(0)->GetTopLayer();
        s.RunWhole(
            Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::kCreate)), s.d.Select({shape, s.a}),
            [&] {
                EXPECT_EQ(shape->GetParent(), nullptr);
                EXPECT_EQ(s.b->GetLinkCount(), 0);
                DecorationObject* art = ArtOf(s.a);
                ASSERT_NE(art, nullptr);
                EXPECT_EQ(art->GetWeight(), 4000u);
                // The shape covered a exactly: in a's own coordinates the
                // decoration sits on a's own box.
                const CRect own = art->GetLocalTransform().Applied(art->GetPathBBox(true)).Normalized();
                const CRect box = s.a->GetPathBBox(true);
                EXPECT_NEAR(own.left, box.left, 2);
                EXPECT_NEAR(own.right, box.right, 2);
                EXPECT_NEAR(own.bottom, box.bottom, 2);
            },
            [&] {
                EXPECT_EQ(shape->GetParent(), layer);
                EXPECT_EQ(s.b->GetLinkCount(), 1);
                if (hadOne)
                    EXPECT_EQ(ArtOf(s.a)->GetWeight(), 1000u);
                else
                    EXPECT_EQ(s.a->GetDecoration(), nullptr);
            });
    }
}

TEST(DecorationCommands, ARemovedDecorationLiesAboveOrBelowItsOwner)
{
    const struct {
        const char* name;
        uint32_t flags;
        bool above;
    } rows[] = {
        {"front", DecorationObject::kDefaultFlags, true},
        {"back", DecorationObject::kDefaultFlags | IDecoration::kBehind, false},
        {"mask", DecorationObject::kDefaultFlags | IDecoration::kMask, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Scene s;
        auto art = Art(CRect(0, 0, 30000, 20000), row.flags, 2000);
        s.a->SetDecoration(art.get());
        Kernel::CPtr<SelectionCmd> command(new DecorationCmd(DecorationCmd::kRemove));
        DrawObject* placed = nullptr;
        s.RunWhole(
            command, s.d.Select({s.a}),
            [&] {
                EXPECT_EQ(s.a->GetDecoration(), nullptr);
                DrawObject* next = DrawObject::AsDrawObject(row.above ? s.a->GetNextSibling() : s.a->GetPrevSibling());
                ASSERT_NE(dynamic_cast<DecorationObject*>(next), nullptr);
                if (placed) {
                    EXPECT_EQ(next, placed) << "redo places the same shape";
                }
                placed = next;
                const CRect box = next->GetSpreadBounds();
                EXPECT_NEAR(box.left, 10000, 2500);
                EXPECT_NEAR(box.top, 10000, 2500);
            },
            [&] {
                ASSERT_NE(ArtOf(s.a), nullptr);
                EXPECT_EQ(ArtOf(s.a)->GetBorderFlags(), row.flags);
                EXPECT_EQ(s.a->GetNextSibling(), s.b);
            });
    }
}

TEST(DecorationCommands, OnlyFittingSelectionsCanBeTurnedIntoOrOutOfDecorations)
{
    Scene s;
    auto* shape = Art(CRect(0, 0, 1000, 1000), DecorationObject::kDefaultFlags, 100).release();
    s.d.PageSpread(0)->GetTopLayer()->AppendChild(shape);
    auto art = Art(CRect(0, 0, 1000, 1000), DecorationObject::kDefaultFlags, 100);
    s.b->SetDecoration(art.get());
    const struct {
        int kind;
        std::vector<DrawObject*> objects;
        bool can;
    } rows[] = {
        {DecorationCmd::kCreate, {s.a, shape}, true},
        {DecorationCmd::kCreate, {shape, s.a, s.b}, false},
        {DecorationCmd::kCreate, {s.a, s.b}, false},
        {DecorationCmd::kRemove, {s.b}, true},
        {DecorationCmd::kRemove, {s.a}, false},
        {DecorationCmd::kRemove, {s.a, s.b}, false},
        {DecorationCmd::kApply, {s.b}, false},
        {DecorationCmd::kTakeAway, {s.b}, false},
    };
    for (const auto& row : rows) {
        Selection selection(&s.d.doc);
        for (DrawObject* o : row.objects)
            selection.Add(o);
        EXPECT_EQ(DecorationCmd::CanRun(row.kind, selection), row.can) << "kind " << row.kind << ", "
                                                                        << row.objects.size() << " objects";
    }
}

TEST(DecorationCommands, ApplyingATemplateGivesItsChosenSettingsAndUndoGivesEachObjectItsOwn)
{
    const uint32_t templateFlags = IDecoration::kLeft | IDecoration::kTop | IDecoration::kBehind;
    const uint32_t ownFlags = DecorationObject::kDefaultFlags;
    const struct {
        const char* name;
        uint32_t apply;
        uint32_t bFlags;   // what b (which had a decoration) ends with
        uint32_t bWeight;
    } rows[] = {
        {"whole", DecorationCmd::kWhole, templateFlags, 7000},
        {"weight only", DecorationCmd::kWeight, ownFlags, 7000},
        {"sides only", DecorationCmd::kSides, (ownFlags & ~0xFu) | (templateFlags & 0xF), 1500},
        {"behind only", DecorationCmd::kBehind, ownFlags | IDecoration::kBehind, 1500},
        {"all settings", DecorationCmd::kAllSettings & ~DecorationCmd::kWhole, templateFlags, 7000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Scene s;
        auto own = Art(CRect(0, 0, 20000, 40000), ownFlags, 1500);
        s.b->SetDecoration(own.get());
        auto* spot = new HotSpot();
        s.d.PageSpread(0)->GetTopLayer()->AppendChild(spot);
        Kernel::CPtr<SelectionCmd> command(
            new DecorationCmd(DecorationCmd::kApply, Art(CRect(0, 0, 5000, 5000), templateFlags, 7000), row.apply));
        s.RunWhole(
            command, s.d.Select({s.a, spot, s.b}),
            [&] {
                ASSERT_NE(ArtOf(s.b), nullptr);
                EXPECT_EQ(ArtOf(s.b)->GetBorderFlags(), row.bFlags);
                EXPECT_EQ(ArtOf(s.b)->GetWeight(), row.bWeight);
                // a had none: it takes the template whole, fitted to its box.
                ASSERT_NE(ArtOf(s.a), nullptr);
                EXPECT_EQ(ArtOf(s.a)->GetBorderFlags(), templateFlags);
                EXPECT_EQ(ArtOf(s.a)->GetPathBBox(true).Width(), s.a->GetPathBBox(true).Width());
                EXPECT_EQ(spot->GetDecoration(), nullptr);
            },
            [&] {
                EXPECT_EQ(s.a->GetDecoration(), nullptr);
                ASSERT_NE(ArtOf(s.b), nullptr);
                EXPECT_EQ(ArtOf(s.b)->GetBorderFlags(), ownFlags);
                EXPECT_EQ(ArtOf(s.b)->GetWeight(), 1500u);
                EXPECT_EQ(spot->GetDecoration(), nullptr);
            });
    }
}

TEST(DecorationCommands, AGroupTakesATemplateOnItsOwnBoxAndLosesItOnTakeAway)
{
    Scene s;
    Selection both = s.d.Select({s.a, s.b});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd()), both);
    auto* group = dynamic_cast<GroupObject*>(s.a->GetParent());
    ASSERT_NE(group, nullptr);
    s.d.Stack().Clear();
    const CRect box = group->GetPathBBox(true);
    s.RunWhole(
        Kernel::CPtr<SelectionCmd>(new DecorationCmd(
            DecorationCmd::kApply, Art(CRect(0, 0, 5000, 5000), DecorationObject::kDefaultFlags, 3000),
            DecorationCmd::kAllSettings)),
        s.d.Select({group}),
        [&] {
            ASSERT_NE(ArtOf(group), nullptr);
            DecorationObject* art = ArtOf(group);
            // The group fits its decoration round its outer box, its lines included.
            const CRect on = art->GetLocalTransform().Applied(art->GetPathBBox(true)).Normalized();
            for (auto [edge, expected] : {std::pair{on.left, box.left}, {on.top, box.top}, {on.right, box.right},
                                          {on.bottom, box.bottom}})
                EXPECT_NEAR(edge, expected, 400);
        },
        [&] { EXPECT_EQ(group->GetDecoration(), nullptr); });
    s.d.Stack().Clear();
    s.RunWhole(
        Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::kTakeAway)), s.d.Select({group}),
        [&] { EXPECT_EQ(group->GetDecoration(), nullptr); },
        [&] { EXPECT_NE(ArtOf(group), nullptr); });
}
