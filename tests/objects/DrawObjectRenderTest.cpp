#include "support/ScopedAppSettings.h"
#include "DrawTestObjects.h"

#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "support/golden/GoldenImage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace OrvelGDI;

namespace {

// A spread-like root with a group of a plain box, an outlined box and a
// rotated box; 1 pixel = 1000 units.
std::unique_ptr<Group> SmallTree()
{
    auto root = std::make_unique<Group>();
    auto* group = new Group;
    group->SetTransform(O2DLtGeneral(1, 0, 4000, 0, 1, 4000));
    auto* plain = new Box(20000, 12000);
    auto* outlined = new Box(16000, 16000);
    outlined->SetTransform(O2DLtGeneral(1, 0, 30000, 0, 1, 0));
    outlined->SetBrushFill(CFillSolid(CRGBColour(0x3060C0)));
    outlined->SetPenFill(CFillSolid(CRGBColour(0x000000)));
    outlined->SetLineStyle(CLineStyleSolid(2000));
    auto* turned = new Box(20000, 10000);
    turned->SetBrushFill(CFillSolid(CRGBColour(0x20A040)));
    const double c = std::cos(0.5), s = std::sin(0.5);
    turned->SetTransform(O2DLtGeneral(c, -s, 10000, s, c, 24000));
    group->AppendChild(plain);
    group->AppendChild(outlined);
    group->AppendChild(turned);
    root->AppendChild(group);
    return root;
}

} // namespace

TEST(DrawObjectRender, SmallTreeWithTransformsMatchesGolden)
{
    auto root = SmallTree();
    EXPECT_EQ(root->GetBBox(true), CRect(4000, 4000, 50000, 46364));
    CAlphaBitmapRC rc(64, 64);
    rc.SetViewTransform(O2DLtScale(1.0 / 1000));
    EXPECT_EQ(root->Render(rc), 0);
    EXPECT_EQ(rc.GetPushDepth(), 0u);
    EXPECT_TRUE(vt::test::MatchesGolden(rc, "objects", "draw_small_tree", vt::test::kGoldenTolerance));
    // Hit tests on the same tree, through the spread transform of a child.
    auto* group = DrawObject::AsDrawObject(root->GetFirstChild());
    auto* outlined = DrawObject::AsDrawObject(group->GetFirstChild()->GetNextSibling());
    EXPECT_EQ(outlined->GetSpreadBounds(), CRect(34000, 4000, 50000, 20000));
    EXPECT_TRUE(outlined->HitTest(8000, 8000, 0, true));
}

TEST(DrawObjectRender, AbortStopsAfterTheChildThatAskedAndOffDeviceObjectsAreSkipped)
{
    struct Aborting : Box {
        Aborting() : Box(10000, 10000) {}
        int Render(CRenderContext& rc) override
        {
            ++drawn;
            rc.AbortDraw();
            return 0;
        }
        int drawn = 0;
    };
    Group root;
    auto* first = new Aborting;
    auto* second = new Aborting;
    auto* away = new Aborting;
    away->SetTransform(O2DLtGeneral(1, 0, 900000, 0, 1, 0));
    root.AppendChild(away);
    root.AppendChild(first);
    root.AppendChild(second);
    CAlphaBitmapRC rc(32, 32);
    rc.SetViewTransform(O2DLtScale(1.0 / 1000));
    EXPECT_EQ(root.Render(rc), 1);
    EXPECT_EQ(away->drawn, 0);
    EXPECT_EQ(first->drawn, 1);
    EXPECT_EQ(second->drawn, 0);
}

TEST(DrawObjectRender, FrameHintsShowOnScreenOnlyOutsideCleanDesign)
{
    struct Frame : Box {
        Frame() : Box(20000, 20000) { SetIsFrameObject(true); }
        int Render(CRenderContext& rc) override { return DrawFrameHints(rc); }
    };
    struct Case {
        bool framesVisible, cleanDesign;
        int drawMode;
        bool drawn;
    } cases[] = {
        {true, false, 0, true},
        {true, true, 0, false},
        {false, false, 0, false},
        {true, false, 2, false}, // printing never shows hints
    };
    ScopedAppSettings app;
    for (const Case& c : cases) {
        app.settings.Set(L"Frames Visible", c.framesVisible);
        app.settings.Set(L"Clean Design", c.cleanDesign);
        Group root;
        root.AppendChild(new Frame);
        CAlphaBitmapRC rc(32, 32);
        rc.SetViewTransform(O2DLtScale(1.0 / 1000));
        rc.SetDrawMode(c.drawMode);
        root.Render(rc);
        bool any = false;
        for (int y = 0; y < 32; ++y)
            any = any || (rc.GetPixel(0, y) >> 24) != 0 || (rc.GetPixel(19, y) >> 24) != 0;
        EXPECT_EQ(any, c.drawn) << c.framesVisible << c.cleanDesign << c.drawMode;
    }
    // A class that is a frame without the flag (as cropped pictures are) gets the hint too.
    struct Cropped : Frame {
        Cropped() { SetIsFrameObject(false); }
        bool IsFrameObject() const override { return true; }
    };
    app.settings.Set(L"Frames Visible", true);
    app.settings.Set(L"Clean Design", false);
    Cropped cropped;
    CAlphaBitmapRC rc(32, 32);
    rc.SetViewTransform(O2DLtScale(1.0 / 1000));
    cropped.Render(rc);
    bool any = false;
    for (int y = 0; y < 32; ++y)
        any = any || (rc.GetPixel(0, y) >> 24) != 0;
    EXPECT_TRUE(any);
}

TEST(DrawObjectRender, PlaceholderOutlineCoversDropTargetsAndMergeAreaObjectsThatAreDrawn)
{
    // A black box, its placement in a merge area and its hiding by master as
    // the case says.
    struct Child : Box {
        Child(bool inMerge, bool isHidden) : Box(10000, 10000), merge(inMerge), hidden(isHidden) {}
        DrawObject* GetMergeArea() override { return merge ? GetDrawParent() : nullptr; }
        bool IsHiddenByMaster() override { return hidden; }
        bool merge, hidden;
    };
    struct MergeGroup : Group {
        DrawObject* GetMergeArea() override { return GetDrawParent(); }
    };
    enum Seen { kBlack, kGreyed, kNothing };
    struct Case {
        const char* what;
        bool drop, merge, hidden, group;
        Seen seen;
        bool cleanDesign = false;
        int drawMode = 0;
    } cases[] = {
        {"plain", false, false, false, false, kBlack},
        {"drop target", true, false, false, false, kGreyed},
        {"in a merge area", false, true, false, false, kGreyed},
        {"a group in a merge area", false, true, false, true, kBlack},
        {"hidden by master", true, true, true, false, kNothing},
        {"printed", true, true, false, false, kBlack, false, 2},
        {"in the clean design", true, true, false, false, kBlack, true, 0},
    };
    ScopedAppSettings app;
    for (const Case& c : cases) {
        app.settings.Set(L"Frames Visible", true);
        app.settings.Set(L"Clean Design", c.cleanDesign);
        Group root;
        DrawObject* child = new Child(c.merge && !c.group, c.hidden);
        if (c.group) {
            auto* group = new MergeGroup;
            group->AppendChild(child);
            child = group;
        }
        child->SetDropHighlight(c.drop);
        root.AppendChild(child);
        CAlphaBitmapRC rc(16, 16);
        rc.SetViewTransform(O2DLtScale(1.0 / 1000));
        rc.SetDrawMode(c.drawMode);
        root.Render(rc);
        const uint32_t p = rc.GetPixel(5, 5);
        const unsigned alpha = p >> 24, grey = p & 0xFF;
        switch (c.seen) {
        case kBlack: EXPECT_EQ(p, 0xFF000000u) << c.what; break;
        // A quarter of the light grey over the black box.
        case kGreyed: EXPECT_TRUE(alpha == 0xFF && grey > 0x20 && grey < 0x60) << c.what << std::hex << " " << p; break;
        case kNothing: EXPECT_EQ(alpha, 0u) << c.what; break;
        }
    }
}
