#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Page.h"
#include "support/ScopedAppSettings.h"
#include "tools/select/ISelectDropHost.h"
#include "tools/select/SelectDragCommits.h"
#include "tools/select/SelectScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "platform/geometry/O2DLtRotate.h"

using vt::test::SelectScene;

namespace {

// Answers a move drop as a view over the given spread would.
struct Host : ISelectDropHost {
    DrawObject* target = nullptr;
    bool acceptsModeSpread = true;
    std::vector<std::wstring> warnings;
    TileEngine* engine = nullptr; // takes objects over another spread there
    DrawObject* GetDropTarget(DrawObject*) override { return target; }
    Layer* GetCurrentLayerOf(Spread* spread) override { return spread->GetTopLayer(); }
    bool MoveIntoDropTarget(DrawObject* object) override { return engine && engine->ReparentSelection({object}) > 0; }
    bool AcceptsObjectsOnModeSpread() override { return acceptsModeSpread; }
    void Warn(const std::wstring& message) override { warnings.push_back(message); }
};

struct CommitScene : SelectScene {
    Selection selection{&d.doc};
    SelectDragCommits commits{selection};
    Host host;
    CRect a0;
    CommitScene()
    {
        selection.Add(a);
        a0 = a->GetSpreadBounds();
        host.target = Page(0);
        commits.Capture();
    }
    CRect A() const { return a->GetSpreadBounds(); }
    // The drag's release left exactly one undo step, which undoes to the
    // start and redoes to the end.
    void ExpectOneUndoableStep(const std::function<void()>& expectEnd)
    {
        ASSERT_EQ(d.Stack().GetSize(), 1);
        const std::string end = d.Saved();
        expectEnd();
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(A(), a0);
        ASSERT_TRUE(d.Stack().Redo());
        EXPECT_EQ(d.Saved(), end);
        expectEnd();
    }
};

TEST(SelectDragCommits, EveryDragCommitsOneUndoableStep)
{
    struct Case {
        const char* what;
        std::function<void(CommitScene&, bool live, int step)> apply;
        std::function<void(CommitScene&)> expectEnd;
    };
    const Case cases[] = {
        {"move",
         [](CommitScene& s, bool live, int step) { s.commits.Move(CPoint(2000 * step, 1000 * step), live, &s.host); },
         [](CommitScene& s) { EXPECT_EQ(s.A().TopLeft(), s.a0.TopLeft() + CPoint(6000, 3000)); }},
        {"resize",
         [](CommitScene& s, bool live, int step) {
             O2DLtGeneral t = O2DLtTranslate(-s.a0.left, -s.a0.top);
             t.Combine(O2DLtScale(1 + 0.5 * step, 1));
             t.Combine(O2DLtTranslate(s.a0.left, s.a0.top));
             s.commits.Resize(t, live);
         },
         [](CommitScene& s) { EXPECT_NEAR(s.A().Width(), s.a0.Width() * 2.5, 2); }},
        {"rotate",
         [](CommitScene& s, bool live, int step) { s.commits.Rotate(OCAngle(1500 * step), live); },
         [](CommitScene& s) {
             EXPECT_NEAR(s.a->GetTotalTransform().GetRotation().GetDeg(), 4500, 1);
             EXPECT_NEAR(s.A().CenterPoint().x, s.a0.CenterPoint().x, 2) << "about its centre";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommitScene s;
        c.apply(s, true, 1);
        c.apply(s, true, 2);
        EXPECT_EQ(s.d.Stack().GetSize(), 0) << "steps are not recorded";
        c.apply(s, false, 3);
        s.ExpectOneUndoableStep([&] { c.expectEnd(s); });
    }
}

TEST(SelectDragCommits, CancelPutsEverythingBackAndLeavesNothingToUndo)
{
    CommitScene s;
    const std::string start = s.d.Saved();
    s.commits.Move({5000, 5000}, true, &s.host);
    s.commits.Rotate(OCAngle(3000), true);
    s.commits.MoveRotationCentre(s.Page(0), {120000, 120000}, true);
    s.commits.Cancel();
    EXPECT_EQ(s.d.Saved(), start);
    EXPECT_EQ(s.d.Stack().GetSize(), 0);
}

TEST(SelectDragCommits, RotatingBackToTheStartRecordsNothing)
{
    CommitScene s;
    s.commits.Rotate(OCAngle(2000), true);
    EXPECT_FALSE(s.commits.Rotate(OCAngle(0), false));
    EXPECT_EQ(s.A(), s.a0);
    EXPECT_EQ(s.d.Stack().GetSize(), 0);
}

TEST(SelectDragCommits, RotationAboutAMovedCentre)
{
    CommitScene s;
    const CPoint pivot(s.a0.left, s.a0.top);
    s.commits.MoveRotationCentre(s.Page(0), pivot, true);
    s.commits.MoveRotationCentre(s.Page(0), pivot, false);
    ASSERT_EQ(s.d.Stack().GetSize(), 1);
    EXPECT_EQ(s.selection.GetOrigin(), pivot);
    // A half turn about the top-left corner puts the box up and left of it.
    s.commits.Capture();
    s.commits.Rotate(OCAngle(18000), false);
    EXPECT_NEAR(s.A().right, pivot.x, 2);
    EXPECT_NEAR(s.A().bottom, pivot.y, 2);
    ASSERT_TRUE(s.d.Stack().Undo());
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.A(), s.a0);
    EXPECT_FALSE(s.a->IsRotationCentreSet());
}

TEST(SelectDragCommits, RefusedDropsWarnAndLeaveTheObjectsInPlace)
{
    ScopedAppSettings app;
    struct Case {
        const char* what;
        bool editAllLayers;
        bool hideLayer;
        bool onModeSpread;
        bool refused;
        bool warned;
    };
    for (const Case c : {Case{"hidden current layer", false, true, false, true, true},
                         Case{"hidden layer while every layer is edited", true, true, false, false, false},
                         Case{"pasteboard that takes no objects", true, false, true, true, false},
                         Case{"plain drop", false, false, false, false, false}}) {
        SCOPED_TRACE(c.what);
        app.settings.Set(L"Edit All Layers", c.editAllLayers);
        CommitScene s;
        QuickShape* other = s.b;
        s.selection.Add(other);
        s.commits.Capture();
        const CRect b0 = other->GetSpreadBounds();
        s.Page(0)->GetTopLayer()->GetInfo()->SetVisible(!c.hideLayer);
        if (c.onModeSpread) {
            s.host.target = s.d.doc.GetModeSpread();
            s.host.acceptsModeSpread = false;
        }
        s.commits.Move({4000, 0}, true, &s.host);
        EXPECT_EQ(s.commits.Move({8000, 0}, false, &s.host), !c.refused);
        EXPECT_EQ(s.d.Stack().GetSize(), c.refused ? 0 : 1);
        const CPoint shift = c.refused ? CPoint() : CPoint(8000, 0);
        EXPECT_EQ(s.A().TopLeft(), s.a0.TopLeft() + shift);
        EXPECT_EQ(other->GetSpreadBounds().TopLeft(), b0.TopLeft() + shift) << "all or none move";
        ASSERT_EQ(s.host.warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            const std::wstring page = SelectDragCommits::PageNameOf(s.Page(0), &s.d.doc);
            EXPECT_FALSE(page.empty());
            EXPECT_NE(s.host.warnings[0].find(L"\"" + page + L"\" is not visible"), std::wstring::npos);
        }
    }
}

TEST(SelectDragCommits, ObjectsDroppedOnAnotherPageGoThereAndComeBackInOrder)
{
    CommitScene s;
    s.engine.SetViewMode(TileEngine::kModeMultiPage, 0);
    s.host.engine = &s.engine;
    s.selection.Add(s.b);
    s.commits.Capture();
    Spread* second = s.Page(1);
    const std::string start = s.d.Saved();
    // From a point of the first page to the same point of the second.
    const CPoint offset = s.engine.GetViewToSpreadTransform(s.Page(0)).Applied(s.On(1, {0, 0}));
    s.commits.Move(CPoint(offset.x / 2, offset.y / 2), true, &s.host);
    ASSERT_TRUE(s.commits.Move(offset, false, &s.host));
    EXPECT_EQ(s.a->GetSpread(), second);
    EXPECT_EQ(s.b->GetSpread(), second);
    EXPECT_EQ(s.A(), s.a0) << "the same place on the other page";
    EXPECT_EQ(s.a->GetNextSibling(), s.b);
    ASSERT_EQ(s.d.Stack().GetSize(), 1);
    const std::string end = s.d.Saved();
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.d.Saved(), start);
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(s.d.Saved(), end);
    EXPECT_EQ(s.a->GetNextSibling(), s.b);
}

TEST(SelectDragCommits, PageSizeChangesInOneStep)
{
    CommitScene s;
    const CRect page0 = s.Page(0)->GetPage(0)->GetRect();
    SelectDragCommits::CommitPageSize(&s.d.doc, s.Page(0), {page0.Width() / 2, page0.Height()}, false);
    EXPECT_EQ(s.Page(0)->GetPage(0)->GetRect().Width(), page0.Width() / 2);
    EXPECT_EQ(s.A(), s.a0) << "the page view keeps the objects' size";
    ASSERT_EQ(s.d.Stack().GetSize(), 1);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.Page(0)->GetPage(0)->GetRect(), page0);
    // The studios scale the objects with the page.
    SelectDragCommits::CommitPageSize(&s.d.doc, s.Page(0), {page0.Width() / 2, page0.Height()}, true);
    EXPECT_NEAR(s.A().Width(), s.a0.Width() / 2, 2);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.A(), s.a0);
}

} // namespace

namespace {

TEST(SelectDragCommits, HandleDragsGiveTheResizeOfTheirEdges)
{
    const CRect box(0, 0, 100000, 50000);
    struct Case {
        const char* what;
        int handle;
        CPoint travel;
        bool aspect;
        unsigned centre;
        CRect expected;
    };
    const Case cases[] = {
        {"right edge", 3, {20000, 7000}, false, 0, {0, 0, 120000, 50000}},
        {"top edge", 1, {5000, -10000}, false, 0, {0, -10000, 100000, 50000}},
        {"free corner", 4, {20000, 30000}, false, 0, {0, 0, 120000, 80000}},
        {"corner keeping the aspect", 4, {20000, 30000}, true, 0, {0, 0, 120000, 60000}},
        {"right edge about the centre", 3, {20000, 0}, false, 1, {-20000, 0, 120000, 50000}},
    };
    for (const Case& c : cases) {
        const O2DLtGeneral t = SelectDragCommits::ResizeTransform(box, O2DLtGeneral(), c.handle, c.travel, c.aspect, c.centre);
        EXPECT_EQ(t.Applied(box), c.expected) << c.what;
    }
    // On a half-turned box the right handle lies on the left of the screen:
    // dragging it left widens the box.
    const O2DLtGeneral half = O2DLtRotate(std::numbers::pi);
    const O2DLtGeneral t = SelectDragCommits::ResizeTransform(box, half, 3, {-20000, 0}, false, 0);
    EXPECT_EQ(t.Applied(half.Applied(box)).Width(), 120000);
}

} // namespace
