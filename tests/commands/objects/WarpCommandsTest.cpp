// Mesh warps: put on and taken off, parked with the object and brought back,
// a mesh edited and a mesh given, each compared whole before, after the first
// run, after undo and after redo.
#include "../SameSaved.h"

#include "commands/CmdHints.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/objects/WarpApplyCmd.h"
#include "commands/objects/WarpCmd.h"
#include "commands/objects/WarpEditCmd.h"
#include "objects/shapes/WarpObject.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

struct WarpScene {
    CmdDoc d{1};
    QuickShape* shape = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
    QuickShape* other = d.AddShape(0, CRect(50000, 10000, 60000, 30000));

    WarpObject* WarpAround(DrawObject* o) { return dynamic_cast<WarpObject*>(o->GetParent()); }

    void RunWhole(Kernel::CPtr<SelectionCmd> command, std::initializer_list<DrawObject*> objects,
                  const std::function<void()>& checkDone, const std::function<void()>& checkUndone)
    {
        const std::string before = d.Saved();
        Selection selection = d.Select(objects);
        d.Run(command, selection);
        const std::string after = d.Saved();
        EXPECT_NE(after, before);
        checkDone();
        vt::test::UndoRedoTwice(d, before, after, checkDone, checkUndone);
    }
    int ParkedWarps(DrawObject* o)
    {
        int n = 0;
        for (DrawObject* h = o->GetHiddenObjects(); h; h = DrawObject::AsDrawObject(h->GetNextSibling()))
            n += dynamic_cast<WarpObject*>(h) != nullptr;
        return n;
    }
};

OrvelGDI::CWarpMesh Envelope(const CRect& box, int style)
{
    OrvelGDI::CWarpMesh mesh;
    mesh.Create(1, 1, box);
    if (style >= 0)
        mesh.SetFromO2DEnvelopeStyle(style);
    return mesh;
}

} // namespace

TEST(WarpCommands, AWarpTakesTheObjectsPlaceItsEffectsAndItsTransform)
{
    WarpScene s;
    s.shape->EditLayerEffects(true)->EditEffect(LayerEffect::kDropShadow);
    s.shape->SetIsFrameObject(true);
    Layer* layer = s.d.PageSpread(0)->GetTopLayer();
    const CRect box = s.shape->GetSpreadBounds();
    WarpObject* warp = nullptr;
    s.RunWhole(
        Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kApply)), {s.shape},
        [&] {
            WarpObject* now = s.WarpAround(s.shape);
            ASSERT_NE(now, nullptr);
            if (warp) {
                EXPECT_EQ(now, warp) << "redo puts the same warp back";
            }
            warp = now;
            EXPECT_EQ(warp->GetParent(), layer);
            EXPECT_EQ(warp->GetNextSibling(), s.other);
            ASSERT_NE(warp->GetLayerEffects(false), nullptr);
            EXPECT_NE(warp->GetLayerEffects(false)->GetEffect(LayerEffect::kDropShadow), nullptr);
            EXPECT_FALSE(s.shape->GetLayerEffects(false) && s.shape->GetLayerEffects(false)->IsAnyEnabled());
            EXPECT_FALSE(s.shape->IsFrameObject());
            EXPECT_EQ(s.shape->GetSpreadBounds(), box) << "the object stays where it was";
        },
        [&] {
            EXPECT_EQ(s.shape->GetParent(), layer);
            EXPECT_EQ(s.shape->GetNextSibling(), s.other);
            EXPECT_TRUE(s.shape->IsFrameObject());
            ASSERT_NE(s.shape->GetLayerEffects(false), nullptr);
            EXPECT_NE(s.shape->GetLayerEffects(false)->GetEffect(LayerEffect::kDropShadow), nullptr);
        });
}

TEST(WarpCommands, AnEnvelopePresetShapesTheNewMesh)
{
    const struct {
        int command;
        int style; // -1: the plain mesh
    } rows[] = {{0, -1}, {34271, -1}, {34272, -1}, {34275, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        WarpScene s;
        Selection selection = s.d.Select({s.shape});
        s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kApply, row.command)), selection);
        WarpObject* warp = s.WarpAround(s.shape);
        ASSERT_NE(warp, nullptr);
        ASSERT_NE(warp->GetMesh(), nullptr);
        EXPECT_TRUE(*warp->GetMesh() == Envelope(warp->GetSourceBox(), row.style));
    }
}

TEST(WarpCommands, AParkedWarpComesBackWithItsMeshAndOnlyOneIsKept)
{
    WarpScene s;
    Selection selection = s.d.Select({s.shape});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kApply, 34275)), selection);
    WarpObject* warp = s.WarpAround(s.shape);
    const OrvelGDI::CWarpMesh mesh = *warp->GetMesh();
    s.d.Stack().Clear();

    s.RunWhole(
        Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kPark)), {warp},
        [&] {
            EXPECT_EQ(s.WarpAround(s.shape), nullptr);
            EXPECT_EQ(s.shape->GetHiddenObjects(), warp);
        },
        [&] {
            EXPECT_EQ(s.WarpAround(s.shape), warp);
            EXPECT_EQ(s.ParkedWarps(s.shape), 0);
            EXPECT_TRUE(*warp->GetMesh() == mesh);
        });
    s.d.Stack().Clear();
    s.RunWhole(
        Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kRestoreParked)), {s.shape},
        [&] {
            EXPECT_EQ(s.WarpAround(s.shape), warp);
            EXPECT_TRUE(*warp->GetMesh() == mesh);
            EXPECT_EQ(s.ParkedWarps(s.shape), 0);
        },
        [&] { EXPECT_EQ(s.shape->GetHiddenObjects(), warp); });

    // With a warp parked, a new warp parked too replaces it.
    s.d.Stack().Clear();
    Selection warped = s.d.Select({warp});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kPark)), warped);
    s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kApply)), selection);
    Selection second = s.d.Select({s.WarpAround(s.shape)});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kPark)), second);
    EXPECT_EQ(s.ParkedWarps(s.shape), 1);

    // Parking an object that is not warped changes nothing, and neither does
    // its undo, though the object has a warp parked to bring back.
    const std::string parked = s.d.Saved();
    s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kPark)), selection);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), parked));
    EXPECT_EQ(s.WarpAround(s.shape), nullptr);
}

TEST(WarpCommands, WithoutAFittingSelectionNothingChangesAndNoHintGoes)
{
    const struct {
        int kind;
        int objects; // 1: the plain shape, 2: both shapes
    } rows[] = {
        {WarpCmd::kRestoreParked, 1}, {WarpCmd::kPark, 1},  {WarpCmd::kRemove, 1}, {WarpCmd::kApply, 2},
        {WarpCmd::kRemove, 2},        {WarpCmd::kPark, 2},  {WarpCmd::kRestoreParked, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        WarpScene s;
        const std::string before = s.d.Saved();
        Selection selection = row.objects == 1 ? s.d.Select({s.shape}) : s.d.Select({s.shape, s.other});
        s.d.log.Take();
        s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(row.kind)), selection);
        EXPECT_EQ(s.d.log.Count(CmdHint::kHideFeedback), 0);
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    }
}

TEST(WarpCommands, AnEditedMeshSwapsWithTheRecordedOne)
{
    WarpScene s;
    Selection selection = s.d.Select({s.shape});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kApply)), selection);
    WarpObject* warp = s.WarpAround(s.shape);
    s.d.Stack().Clear();
    const OrvelGDI::CWarpMesh plain = *warp->GetMesh();
    const OrvelGDI::CWarpMesh bent = Envelope(warp->GetSourceBox(), 5);
    // The tool records first, then edits the live mesh.
    const std::string before = s.d.Saved();
    Selection warped = s.d.Select({warp});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::kMoveNodes, plain)), warped);
    warp->SetMesh(&bent);
    const std::string after = s.d.Saved();
    vt::test::UndoRedoTwice(
        s.d, before, after, [&] { EXPECT_TRUE(*warp->GetMesh() == bent); },
        [&] { EXPECT_TRUE(*warp->GetMesh() == plain); });
}

TEST(WarpCommands, AGivenMeshWrapsAPlainObjectOrReplacesAWarpsMesh)
{
    WarpScene s;
    const OrvelGDI::CWarpMesh bent = Envelope(s.shape->GetPathBBox(true), 4);
    WarpObject* warp = nullptr;
    s.RunWhole(
        Kernel::CPtr<SelectionCmd>(new WarpApplyCmd(&bent)), {s.shape},
        [&] {
            WarpObject* now = s.WarpAround(s.shape);
            ASSERT_NE(now, nullptr);
            if (warp) {
                EXPECT_EQ(now, warp);
            }
            warp = now;
            EXPECT_TRUE(*warp->GetMesh() == bent);
        },
        [&] { EXPECT_EQ(s.WarpAround(s.shape), nullptr); });

    s.d.Stack().Clear();
    const OrvelGDI::CWarpMesh other = Envelope(warp->GetSourceBox(), 7);
    s.RunWhole(
        Kernel::CPtr<SelectionCmd>(new WarpApplyCmd(&other)), {warp},
        [&] {
            EXPECT_EQ(s.WarpAround(s.shape), warp);
            EXPECT_TRUE(*warp->GetMesh() == other);
        },
        [&] {
            EXPECT_EQ(s.WarpAround(s.shape), warp) << "a warp's own mesh comes back; it is never unwrapped";
            EXPECT_TRUE(*warp->GetMesh() == bent);
        });
}

TEST(WarpCommands, Descriptions)
{
    const struct {
        int kind;
        const wchar_t* text;
    } rows[] = {{1, L"Apply Mesh Warp"}, {3, L"Apply Mesh Warp"}, {2, L"Remove Mesh Warp"}, {4, L"Remove Mesh Warp"},
                {6, L"Move Mesh Node(s)"}, {11, L"Reset Mesh Outline"}, {5, L""}, {12, L""}};
    for (const auto& row : rows)
        EXPECT_EQ(WarpCmd(row.kind).GetDescription(0), row.text) << row.kind;
}

// A park that replaces an older parked warp keeps it for undo, and undoing a
// park leaves the warp's own look as it was (it may differ from its
// content's).
TEST(WarpCommands, UndoingAParkGivesBackTheOlderParkedWarpAndTheWarpsOwnLook)
{
    WarpScene s;
    Selection selection = s.d.Select({s.shape});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kApply)), selection);
    Selection first = s.d.Select({s.WarpAround(s.shape)});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kPark)), first);
    WarpObject* older = dynamic_cast<WarpObject*>(s.shape->GetHiddenObjects());
    ASSERT_NE(older, nullptr);
    s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kApply)), selection);
    WarpObject* newer = s.WarpAround(s.shape);
    ASSERT_NE(newer, nullptr);
    newer->DrawObject::SetPenFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x112233)));
    s.shape->SetPenFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x445566)));
    s.d.Stack().Clear();

    s.RunWhole(
        Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kPark)), {newer},
        [&] {
            EXPECT_EQ(s.WarpAround(s.shape), nullptr);
            EXPECT_EQ(s.shape->GetHiddenObjects(), newer);
            EXPECT_EQ(s.ParkedWarps(s.shape), 1);
        },
        [&] {
            EXPECT_EQ(s.WarpAround(s.shape), newer);
            EXPECT_EQ(s.shape->GetHiddenObjects(), older) << "the older parked warp is back";
            EXPECT_TRUE(*newer->GetPenFill() == OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x112233)));
        });
}

// Members of a group under a warp keep their own fills through undo and
// redo of a resize or a turn of the warp: the warp's and the group's own
// records are put back without being handed on to the members.
TEST(WarpCommands, MembersOfAWarpedGroupKeepTheirOwnFillsThroughTransforms)
{
    for (int kind : {int(TransformSelectionCmd::kResize), int(TransformSelectionCmd::kRotate)}) {
        WarpScene s;
        s.shape->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0xFF0000)));
        s.other->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x0000FF)));
        Selection pair = s.d.Select({s.shape, s.other});
        s.d.Run(Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd()), pair);
        DrawObject* group = s.shape->GetDrawParent();
        ASSERT_TRUE(group && group->IsGroup());
        Selection grouped = s.d.Select({group});
        s.d.Run(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kApply)), grouped);
        WarpObject* warp = s.WarpAround(group);
        ASSERT_NE(warp, nullptr);
        const O2DLtGeneral t = kind == TransformSelectionCmd::kResize ? O2DLtGeneral(O2DLtScale(1.5, 0.75))
                                                                        : O2DLtGeneral(O2DLtRotate(0.4));
        auto colours = [&] {
            auto* red = dynamic_cast<const OrvelGDI::CFillSolid*>(s.shape->GetBrushFill());
            auto* blue = dynamic_cast<const OrvelGDI::CFillSolid*>(s.other->GetBrushFill());
            ASSERT_TRUE(red && blue) << "kind " << kind;
            EXPECT_FALSE(*red == *blue) << "kind " << kind;
        };
        s.RunWhole(Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(kind, t, nullptr, false)), {warp}, colours,
                   colours);
    }
}
