#include "tools/ToolTestSupport.h"

#include "document/tile/TileEngine.h"
#include "platform/classlib/CCmdUI.h"
#include "tools/cmd/ToolsCmdTarget.h"

#include <gtest/gtest.h>

using vt::test::ToolDoc;

namespace {

struct ToolsDoc : ToolDoc {
    ToolsDoc()
    {
        view->AddCommandTarget(std::make_unique<ToolsCmdTarget>());
        ToolsCmdTarget::ResetDefaultChoices();
    }
    ~ToolsDoc()
    {
        ToolsCmdTarget::SetSiteManagerRunner({});
        ToolsCmdTarget::SetSaveDefaults({}, {});
    }
    CCmdUI Update(uint32_t id)
    {
        CCmdUI ui(id);
        view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return ui;
    }
};

} // namespace

TEST(ToolsCmdTarget, SiteManagerOpensOnItsTabAndOtherIdsRouteOn)
{
    ToolsDoc d;
    std::vector<int> tabs;
    ToolsCmdTarget::SetSiteManagerRunner([&](KendrelView&, int tab) { tabs.push_back(tab); });
    for (uint32_t id : {41477u, 41475u, 41486u, 41487u})
        EXPECT_TRUE(d.view->OnCmdMsg(id, CN_COMMAND, nullptr)) << id;
    EXPECT_EQ(tabs, (std::vector<int>{0, 8, 20, -1}));
    EXPECT_FALSE(d.view->OnCmdMsg(41459, CN_COMMAND, nullptr)) << "inside the range but not a site manager";
    EXPECT_EQ(tabs.size(), 4u);
}

TEST(ToolsCmdTarget, SaveDefaultsRemembersConfirmedBoxesOnlyAndSavesWhatTheyName)
{
    ToolsDoc d;
    ToolsCmdTarget::DefaultChoices shown{};
    bool confirm = false;
    int saved = 0;
    ToolsCmdTarget::SetSaveDefaults(
        [&](ToolsCmdTarget::DefaultChoices& boxes) {
            shown = boxes;
            boxes = {false, true, true, false};
            return confirm;
        },
        [&](KendrelView&, const ToolsCmdTarget::DefaultChoices& boxes) {
            ++saved;
            EXPECT_EQ(boxes, (ToolsCmdTarget::DefaultChoices{false, true, true, false}));
        });
    d.view->OnCmdMsg(ToolsCmdTarget::kCmdSaveDefaults, CN_COMMAND, nullptr);
    EXPECT_EQ(shown, (ToolsCmdTarget::DefaultChoices{true, true, false, false})) << "the start-up choices";
    EXPECT_EQ(saved, 0) << "cancelled";
    EXPECT_EQ(ToolsCmdTarget::GetDefaultChoices(), (ToolsCmdTarget::DefaultChoices{true, true, false, false}));
    confirm = true;
    d.view->OnCmdMsg(ToolsCmdTarget::kCmdSaveDefaults, CN_COMMAND, nullptr);
    EXPECT_EQ(saved, 1);
    d.view->OnCmdMsg(ToolsCmdTarget::kCmdSaveDefaults, CN_COMMAND, nullptr);
    EXPECT_EQ(shown, (ToolsCmdTarget::DefaultChoices{false, true, true, false})) << "as confirmed the first time";
}

TEST(ToolsCmdTarget, CursorPaneShowsThePositionOnTheSpreadOnlyWhileThePointerIsInTheView)
{
    ToolsDoc d;
    EXPECT_FALSE(d.Update(ToolsCmdTarget::kCmdCursorPosition).m_enabled.value_or(true)) << "never moved in";
    Spread* spread = d.doc.GetSpread(0);
    const CRect page = spread->GetPageRect(0);
    const CPoint inside = d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(
        CPoint(page.left + 72000, page.top + 36000));
    d.view->SetScrollCenter({double(inside.x), double(inside.y)});
    d.view->OnMouseMove(0, d.view->PaperToClient(inside));
    const CCmdUI ui = d.Update(ToolsCmdTarget::kCmdCursorPosition);
    EXPECT_TRUE(ui.m_enabled.value_or(false));
    ASSERT_TRUE(ui.m_text.has_value());
    EXPECT_EQ(*ui.m_text, L"2.54, 1.27 cm") << "x bare, y with its unit, in the document unit";
    d.view->OnMouseLeave();
    EXPECT_FALSE(d.Update(ToolsCmdTarget::kCmdCursorPosition).m_enabled.value_or(true));
}
