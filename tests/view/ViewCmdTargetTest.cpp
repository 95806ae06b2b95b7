#include "ViewTestSupport.h"

#include "document/Selection.h"
#include "document/core/AppSettingsSource.h"
#include "document/tile/TileEngine.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/system/OCRegistry.h"
#include "view/ViewCmdTarget.h"

#include <gtest/gtest.h>

using vt::test::ViewDoc;

namespace {

// A page view whose chain holds the view command target.
struct ViewCmdDoc {
    explicit ViewCmdDoc(int pages = 2)
    {
        SetAppSettingsSource(&settings);
        KendrelView::SetCommandTargetBuilder(
            [](KendrelView& view) { view.AddCommandTarget(std::make_unique<ViewCmdTarget>()); });
        d = std::make_unique<ViewDoc>(pages, 400, 300);
        KendrelView::SetCommandTargetBuilder(nullptr);
        d->view->SetRegistry(&registry);
        d->view->OnDraw(CRect(0, 0, 400, 300));
        target = static_cast<ViewCmdTarget*>(d->view->GetCommandTarget(0));
    }
    ~ViewCmdDoc() { SetAppSettingsSource(nullptr); }
    bool Run(uint32_t id) { return d->view->OnCmdMsg(id, CN_COMMAND, nullptr); }
    CCmdUI Update(uint32_t id)
    {
        CCmdUI ui(id);
        d->view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return ui;
    }
    CRect PageOnPasteboard(int spread) const
    {
        Spread* s = d->doc.GetSpread(spread);
        return d->view->GetTileEngine()->GetSpreadToViewTransform(s).Applied(s->GetPagesRect()).Normalized();
    }
    OCAttributesMgr settings;
    OCRegistry registry{L"test", {}, true};
    std::unique_ptr<ViewDoc> d;
    ViewCmdTarget* target = nullptr;
};

} // namespace

TEST(ViewCmdTarget, SpecialCharacterAndSpaceToggles)
{
    ViewCmdDoc c;
    KendrelView& view = *c.d->view;
    struct Case {
        bool chars, spaces;
        uint32_t command;
        bool charsAfter, spacesAfter;
    };
    for (const Case& k : {Case{false, false, ViewCmdTarget::kCmdSpecialChars, true, false},
                          Case{true, true, ViewCmdTarget::kCmdSpecialChars2, true, false},
                          Case{true, false, ViewCmdTarget::kCmdSpecialChars, false, false},
                          Case{true, false, ViewCmdTarget::kCmdSpaces, true, true},
                          Case{true, true, ViewCmdTarget::kCmdSpaces, false, false},
                          Case{false, false, ViewCmdTarget::kCmdSpaces, true, true}}) {
        view.SetShowSpecialChars(k.chars);
        view.SetShowSpaces(k.spaces);
        ASSERT_TRUE(c.Run(k.command));
        EXPECT_EQ(view.GetShowSpecialChars(), k.charsAfter) << k.chars << k.spaces << " " << k.command;
        EXPECT_EQ(view.GetShowSpaces(), k.spacesAfter) << k.chars << k.spaces << " " << k.command;
    }
}

TEST(ViewCmdTarget, SplitButtonFollowsWhatIsShown)
{
    ViewCmdDoc c;
    c.d->view->SetShowSpecialChars(true);
    c.d->view->SetShowSpaces(true);
    CCommandBarCmdUI chars(ViewCmdTarget::kCmdSpecialChars);
    chars.m_popupIds = {ViewCmdTarget::kCmdSpecialChars, ViewCmdTarget::kCmdSpaces};
    c.d->view->OnCmdMsg(ViewCmdTarget::kCmdSpecialChars, CN_UPDATE_COMMAND_UI, &chars);
    EXPECT_EQ(chars.m_executeId, static_cast<int>(ViewCmdTarget::kCmdSpaces)) << "spaces shown: the button shows Spaces";
    chars.m_check.reset();
    c.d->view->OnCmdMsg(ViewCmdTarget::kCmdSpecialChars, CN_UPDATE_COMMAND_UI, &chars);
    EXPECT_EQ(chars.m_check.value_or(-1), CCmdUI::Checked) << "next time the Spaces item it runs is checked";
}

TEST(ViewCmdTarget, FrameEdgesLeaveCleanDesignShowingThem)
{
    ViewCmdDoc c;
    c.settings.Set(L"Clean Design", true);
    c.settings.Set(L"Frames Visible", false);
    c.Run(ViewCmdTarget::kCmdFrameEdges);
    EXPECT_FALSE(GetAppSettingBool(L"Clean Design", true));
    EXPECT_TRUE(GetAppSettingBool(L"Frames Visible", false));
    EXPECT_EQ(c.Update(ViewCmdTarget::kCmdFrameEdges).m_check.value_or(-1), CCmdUI::Checked);
    c.Run(ViewCmdTarget::kCmdFrameEdges);
    EXPECT_FALSE(GetAppSettingBool(L"Frames Visible", true)) << "a second use hides them";
}

TEST(ViewCmdTarget, TrimmedPageModeEmptiesTheSelectionOnlyWhenSwitchedOn)
{
    ViewCmdDoc c;
    auto* box = c.d->AddBox(0, CRect(0, 0, 1000, 1000), 0xFF);
    c.d->view->SelectObject(box, true);
    c.Run(ViewCmdTarget::kCmdTrimmedPage);
    EXPECT_TRUE(GetAppSettingBool(L"Crop Preview", false));
    EXPECT_TRUE(c.d->view->GetSelection()->IsEmpty());
    c.d->view->SelectObject(box, true);
    c.Run(ViewCmdTarget::kCmdTrimmedPage);
    EXPECT_FALSE(GetAppSettingBool(L"Crop Preview", true));
    EXPECT_FALSE(c.d->view->GetSelection()->IsEmpty());
}

TEST(ViewCmdTarget, ZoomTextNamesACommandOrAPercentage)
{
    ViewCmdDoc c;
    c.target->ApplyZoomText(L"75.9");
    EXPECT_NEAR(c.d->view->GetZoom(100), 75, 1e-9);
    for (const wchar_t* ignored : {L"0", L"abc", L"-20", L""}) {
        c.target->ApplyZoomText(ignored);
        EXPECT_NEAR(c.d->view->GetZoom(100), 75, 1e-9) << ignored;
    }
    c.target->ApplyZoomText(L"150%");
    EXPECT_NEAR(c.d->view->GetZoom(100), 150, 1e-9);
    const CCmdUI box = c.Update(ViewCmdTarget::kCmdZoomCombo);
    ASSERT_TRUE(box.m_text.has_value());
    EXPECT_EQ(box.m_text->rfind(L"150", 0), 0u) << "the zoom box shows the zoom";

    c.target->ApplyZoomText(L"page WIDTH");
    const CRect page = c.PageOnPasteboard(0);
    const CRect visible = c.d->view->GetVisibleRect();
    EXPECT_LE(visible.left, page.left);
    EXPECT_GE(visible.right, page.right);
    EXPECT_LT(visible.Width(), page.Width() * 11 / 10) << "the page's width fills the view";

    c.target->ApplyZoomText(L"Full page");
    EXPECT_TRUE(c.d->view->IsTiledExtent());
}

TEST(ViewCmdTarget, ZoomToSelectionAndToCurrent)
{
    ViewCmdDoc c;
    c.target->SetZoomPercent(300);
    c.Run(ViewCmdTarget::kCmdZoomSelection);
    EXPECT_NEAR(c.d->view->GetZoom(100), 300, 1e-9) << "nothing selected: nothing happens";
    EXPECT_FALSE(c.Update(ViewCmdTarget::kCmdZoomSelection).m_enabled.value_or(true));
    c.Run(ViewCmdTarget::kCmdZoomCurrent);
    EXPECT_TRUE(c.d->view->IsTiledExtent()) << "with nothing selected it fits the page";

    const CRect page = c.d->doc.GetSpread(0)->GetPageRect(0);
    auto* box = c.d->AddBox(0, CRect(page.left + 72000, page.top + 72000, page.left + 144000, page.top + 108000), 0xFF);
    c.d->view->SelectObject(box, true);
    c.Run(ViewCmdTarget::kCmdZoomCurrent);
    const CRect target = c.target->GetSelectionUnion();
    const CRect visible = c.d->view->GetVisibleRect();
    EXPECT_TRUE(CRect().IntersectRect(visible, target) && visible.left <= target.left && visible.right >= target.right);
    EXPECT_LT(visible.Width(), target.Width() * 2) << "zoomed in on the selection";
}

TEST(ViewCmdTarget, PageWidthKeepsTheTargetInsideThePage)
{
    ViewCmdDoc c;
    const CRect page = c.d->doc.GetSpread(0)->GetPageRect(0);
    auto* box = c.d->AddBox(0, CRect(page.left + 72000, page.bottom - 20000, page.left + 100000, page.bottom - 10000), 0xFF);
    c.d->view->SelectObject(box, true);
    c.Run(ViewCmdTarget::kCmdPageWidth);
    const CRect onPasteboard = c.PageOnPasteboard(0);
    const CRect visible = c.d->view->GetVisibleRect();
    // Four pixels of margin at the new zoom, and rounding.
    const int32_t slack = c.d->view->ClientToPaper(CSize(6, 6)).cy;
    EXPECT_LE(visible.bottom, onPasteboard.bottom + slack);
}

TEST(ViewCmdTarget, NextAndPreviousPageWrapRound)
{
    ViewCmdDoc c(3);
    TileEngine* engine = c.d->view->GetTileEngine();
    engine->SetViewMode(TileEngine::kModeSingle, 2);
    engine->SetCurrentPage(2);
    ASSERT_EQ(c.d->view->GetCurrentSpread(), c.d->doc.GetSpread(2));
    c.Run(ViewCmdTarget::kCmdNextPage);
    EXPECT_EQ(c.d->view->GetCurrentSpread(), c.d->doc.GetSpread(0));
    c.Run(ViewCmdTarget::kCmdPreviousPage);
    EXPECT_EQ(c.d->view->GetCurrentSpread(), c.d->doc.GetSpread(2));
}

TEST(ViewCmdTarget, PagePaneNamesTheCurrentPage)
{
    ViewCmdDoc c(3);
    // Pages named by number rather than by title.
    c.d->doc.SetPublicationType(0);
    TileEngine* engine = c.d->view->GetTileEngine();
    engine->SetCurrentPage(0);
    const CCmdUI first = c.Update(ViewCmdTarget::kCmdPagePane);
    engine->SetCurrentPage(2);
    const CCmdUI third = c.Update(ViewCmdTarget::kCmdPagePane);
    ASSERT_TRUE(first.m_text && third.m_text);
    EXPECT_FALSE(first.m_text->empty());
    EXPECT_EQ(*third.m_text, engine->GetModel()->GetPageLabel(2));
    EXPECT_NE(*first.m_text, *third.m_text);
}

TEST(ViewCmdTarget, TopAndBottomOfPage)
{
    ViewCmdDoc c;
    c.target->SetZoomPercent(400);
    const CRect page = c.PageOnPasteboard(0);
    c.Run(ViewCmdTarget::kCmdTopOfPage);
    EXPECT_NEAR(c.d->view->GetVisibleRect().top, page.top - 7200, 2);
    c.Run(ViewCmdTarget::kCmdBottomOfPage);
    EXPECT_NEAR(c.d->view->GetVisibleRect().bottom, page.bottom + 7200, 2);
}

TEST(ViewCmdTarget, MultiPageSelectorSwitchesBetweenGridAndNormalView)
{
    ViewCmdDoc c(4);
    TileEngine* engine = c.d->view->GetTileEngine();
    c.target->OnMultiPageSelect(2, 0);
    EXPECT_EQ(engine->GetViewMode(), TileEngine::kModeMultiPage);
    c.target->OnMultiPageSelect(0, 0);
    EXPECT_EQ(engine->GetViewMode(), TileEngine::kModeSingle) << "no cell: back to the normal view";
    EXPECT_EQ(ViewCmdTarget::MultiPageCaption(0, 0), L"Normal View");
    EXPECT_EQ(ViewCmdTarget::MultiPageCaption(2, 3), L"2 x 3");
}
