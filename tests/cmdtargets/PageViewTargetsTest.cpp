#include "TargetTestSupport.h"

#include "cmdtargets/ArrangeCmdTarget.h"
#include "cmdtargets/FillsCmdTarget.h"
#include "cmdtargets/PageViewTargets.h"
#include "cmdtargets/UndoCmdTarget.h"
#include "view/KendrelView.h"
#include "view/ViewCmdTarget.h"

#include <gtest/gtest.h>

#include <string>

TEST(PageViewTargets, ThePageViewRunsTheChainsCommandsOnItsDocument)
{
    vt::test::CmdDoc d;
    QuickShape* shape = d.AddShape(0, CRect(0, 0, 10000, 10000));
    std::vector<std::string> foreign;
    InstallPageViewCommandTargets([&](KendrelView&, std::string_view name) { foreign.emplace_back(name); });
    auto view = std::make_unique<KendrelView>(&d.doc);
    view->SetClientSize(400, 300);
    view->OnInitialUpdate();
    KendrelView::SetCommandTargetBuilder(nullptr);

    ASSERT_GE(view->GetCommandTargetCount(), 3);
    EXPECT_NE(dynamic_cast<FillsCmdTarget*>(view->GetCommandTarget(0)), nullptr) << "fills come first";
    EXPECT_NE(dynamic_cast<ViewCmdTarget*>(view->GetCommandTarget(2)), nullptr);
    ASSERT_FALSE(foreign.empty());
    EXPECT_EQ(foreign.front(), "ToolCmdTarget");
    EXPECT_EQ(foreign.back(), "WizardModeCmdTarget");

    view->SelectObject(shape, 0);
    CCmdUI lock(ArrangeCmdTarget::ID_LOCK);
    EXPECT_TRUE(view->OnCmdMsg(ArrangeCmdTarget::ID_LOCK, CN_UPDATE_COMMAND_UI, &lock));
    EXPECT_EQ(lock.m_text.value_or(L""), L"Loc&k Objects");
    EXPECT_TRUE(view->OnCmdMsg(ArrangeCmdTarget::ID_LOCK, CN_COMMAND, nullptr));
    EXPECT_TRUE(shape->IsLocked());
    EXPECT_TRUE(view->OnCmdMsg(UndoCmdTarget::ID_EDIT_UNDO, CN_COMMAND, nullptr));
    EXPECT_FALSE(shape->IsLocked());
    view.reset();
}
