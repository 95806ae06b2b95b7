#include "app/frame/FrameLayoutStore.h"
#include "app/frame/FrameProgress.h"
#include "app/frame/FrameRules.h"
#include "app/frame/ReportProgress.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Pane : IProgressPane {
    std::string log;
    void Create(const ProgressHint&) override { log += "create "; }
    void Remove() override { log += "remove "; }
    void SetRange(int low, int high, int) override { log += "range" + std::to_string(low) + "-" + std::to_string(high) + " "; }
    void SetPosition(int position) override { log += std::to_string(position) + " "; }
    void Step() override { log += "step "; }
};

ProgressHint At(int position)
{
    ProgressHint hint;
    hint.position = position;
    return hint;
}

} // namespace

TEST(FrameProgress, NestedCallsShareOnePaneThatNeverMovesBackExceptToZero)
{
    Pane pane;
    FrameProgress progress(&pane);
    progress.ShowProgress(At(0));
    progress.ShowProgress(At(0));
    for (int position : {10, 5, 0, 3})
        progress.SetProgressPos(At(position));
    progress.StepProgress();
    progress.EndProgress();
    EXPECT_EQ(pane.log, "create 10 0 3 step ") << "the inner end leaves the pane";
    progress.EndProgress();
    progress.EndProgress();
    EXPECT_EQ(pane.log, "create 10 0 3 step remove ") << "an unmatched end does nothing";
    progress.ShowProgress(At(0));
    progress.SetProgressPos(At(1));
    EXPECT_EQ(pane.log, "create 10 0 3 step remove create 1 ") << "a new pane starts from 0";

    FrameProgress withoutBar;
    withoutBar.ShowProgress(At(0));
    EXPECT_EQ(withoutBar.GetDepth(), 0);
}

TEST(FrameProgress, ReportedProgressIsAPercentageOfSixteenBitCounts)
{
    Pane pane;
    FrameProgress progress(&pane);
    progress.ShowProgress(At(0));
    EXPECT_FALSE(ReportProgress(1, 2)) << "no indicator named";
    SetGlobalProgress(&progress);
    const struct {
        unsigned done, total;
        bool reported;
        int position;
    } cases[] = {
        {1, 4, true, 25},
        {3, 0, false, 25},            // nothing of nothing
        {0x10000, 0x10000, false, 25}, // both wrap to 0
        {0x10001, 2, true, 50},       // done wraps to 1
        {2, 2, true, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReportProgress(c.done, c.total), c.reported) << c.done << "/" << c.total;
        EXPECT_EQ(progress.GetPosition(), c.position) << c.done << "/" << c.total;
    }
    SetGlobalProgress(nullptr);
    EXPECT_FALSE(ReportProgress(1, 1));
}

TEST(FrameRules, ThemeSitesBarAndTitle)
{
    for (auto [setting, index] : {std::pair{0, 0}, {7, 7}, {9, 1}, {-1, 1}})
        EXPECT_EQ(FrameRules::ThemeIndex(setting), index) << setting;
    EXPECT_STREQ(FrameRules::ThemeName(9), L"Grey");

    struct Case {
        int setting;
        bool preview;
        int tabs;
        bool shown;
    };
    const Case cases[] = {{1, false, 1, false}, {1, false, 2, true}, {2, false, 0, true},
                          {0, false, 5, false}, {2, true, 3, false}, {1, true, 3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(FrameRules::ShowSitesBar(c.setting, c.preview, c.tabs), c.shown)
            << c.setting << " " << c.preview << " " << c.tabs;

    EXPECT_EQ(FrameRules::DisplayTitle(L"Site1", true), L"Site1 *");
    EXPECT_EQ(FrameRules::DisplayTitle(L"Site1 *", true), L"Site1 *");
    EXPECT_EQ(FrameRules::DisplayTitle(L"Site1", false), L"Site1");
}

TEST(FrameLayoutStore, PlacementIsKeptUnlessMinimisedAndAbsentMeansMaximised)
{
    vt::test::TempDir dir;
    OCRegistry registry(L"Test", {dir / "user.conf"}, false);
    FrameLayoutStore store(registry, L"Veltora");
    const auto anywhere = [](int32_t, int32_t, int32_t, int32_t) { return true; };

    FrameLayoutStore::Start first = store.GetStart(anywhere);
    EXPECT_TRUE(first.maximised);
    EXPECT_FALSE(first.placement);

    WindowPlacementRecord normal;
    normal.showCommand = FrameLayoutStore::kShowNormal;
    normal.left = 10, normal.top = 20, normal.right = 810, normal.bottom = 620;
    store.SavePlacement(normal, false);
    WindowPlacementRecord other = normal;
    other.right = 300;
    store.SavePlacement(other, true);
    const FrameLayoutStore::Start start = store.GetStart(anywhere);
    ASSERT_TRUE(start.placement);
    EXPECT_FALSE(start.maximised);
    EXPECT_EQ(start.placement->right, 810) << "closing minimised keeps the earlier placement";

    registry.SetBinary(L"", L"MainWindow", "short", 5);
    EXPECT_TRUE(store.GetStart(anywhere).maximised) << "a record of another length counts as absent";

    store.SaveBarLayout(L"bars=1");
    EXPECT_EQ(FrameLayoutStore(registry, L"Veltora").LoadBarLayout(), L"bars=1");
    EXPECT_EQ(FrameLayoutStore(registry, L"Other").LoadBarLayout(), L"");
}
