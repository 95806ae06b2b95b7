#include "platform/classlib/CCmdTarget.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/gui/OUICommandRouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace {

enum : int { ID_FIRST = 30000, ID_BOLD = 30001, ID_SAVE = 30002, ID_UNHANDLED = 30003, ID_LAST = 30099 };

class CTextTarget : public CCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    int boldRuns = 0;
    bool bold = true;
    void OnBold() { ++boldRuns; }
    void OnUpdateBold(CCmdUI* ui) { ui->SetCheck(bold ? 2 : 0); ui->SetText(L"Bold"); }
    void OnUpdateSave(CCmdUI* ui) { ui->SetCheck(1); } // on an item that shows no check
};

VT_BEGIN_MESSAGE_MAP(CTextTarget, CCmdTarget)
    VT_ON_COMMAND(ID_BOLD, OnBold)
    VT_ON_UPDATE_COMMAND_UI(ID_BOLD, OnUpdateBold)
    VT_ON_UPDATE_COMMAND_UI(ID_SAVE, OnUpdateSave)
VT_END_MESSAGE_MAP()

class CommandRouterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "test");
        menu = new wxMenu;
        menu->AppendCheckItem(ID_BOLD, "&Bold");
        menu->Append(ID_SAVE, "&Save");
        menu->Append(ID_UNHANDLED, "&Other");
        auto* bar = new wxMenuBar;
        bar->Append(menu, "&Text");
        frame->SetMenuBar(bar);
        frame->Bind(wxEVT_MENU, [this](wxCommandEvent&) { ++skipped; });
    }
    void TearDown() override
    {
        router.reset();
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    wxUpdateUIEvent Update(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(menu);
        frame->ProcessWindowEvent(event);
        return event;
    }
    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        return frame->ProcessWindowEvent(event);
    }

    wxFrame* frame = nullptr;
    wxMenu* menu = nullptr;
    CTextTarget target;
    std::unique_ptr<OUICommandRouter> router;
    int skipped = 0;
};

TEST_F(CommandRouterTest, CommandsGoToTheTargetsOthersToTheToolkit)
{
    router = std::make_unique<OUICommandRouter>(frame, &target, ID_FIRST, ID_LAST);
    Command(ID_BOLD);
    EXPECT_EQ(target.boldRuns, 1);
    EXPECT_EQ(skipped, 0);
    Command(ID_UNHANDLED); // no target handles it: the frame's own handler runs
    EXPECT_EQ(skipped, 1);

    router->SetTarget(nullptr);
    Command(ID_BOLD);
    EXPECT_EQ(target.boldRuns, 1);
    EXPECT_EQ(skipped, 2);
}

TEST_F(CommandRouterTest, UpdateRequestsCarryTheRecordedState)
{
    router = std::make_unique<OUICommandRouter>(frame, &target, ID_FIRST, ID_LAST);
    wxUpdateUIEvent bold = Update(ID_BOLD);
    EXPECT_TRUE(bold.GetSetEnabled() && bold.GetEnabled());
    EXPECT_TRUE(bold.GetSetChecked() && bold.GetChecked()); // indeterminate shows as checked
    EXPECT_TRUE(bold.GetSetText());
    EXPECT_EQ(bold.GetText(), "Bold");
    target.bold = false;
    EXPECT_FALSE(Update(ID_BOLD).GetChecked());

    // Save: its update handler asks for a check the plain item cannot show; no
    // command handler, so it is disabled.
    wxUpdateUIEvent save = Update(ID_SAVE);
    EXPECT_FALSE(save.GetSetChecked());
    EXPECT_TRUE(save.GetSetEnabled());
    EXPECT_FALSE(save.GetEnabled());

    // Disabling unhandled commands is the caller's choice.
    router = std::make_unique<OUICommandRouter>(frame, &target, ID_FIRST, ID_LAST, false);
    EXPECT_FALSE(Update(ID_UNHANDLED).GetSetEnabled());
}

} // namespace
