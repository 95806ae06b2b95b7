#include "../../platform/gui/WxTestEnvironment.h"
#include "../ToolTestSupport.h"

#include "tools/gui/WxToolWindow.h"
#include "view/gui/KendrelViewWindow.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/utils.h>

using vt::test::ToolDoc;

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment);

class TickTool : public MouseTool {
    VT_DECLARE_DYNCREATE(TickTool)
public:
    void OnTimer(uint32_t id) override { ticks.push_back(id); }
    std::vector<uint32_t> ticks;
};
VT_IMPLEMENT_DYNCREATE(TickTool, MouseTool)

} // namespace

TEST(WxToolWindow, TimersReachTheToolAndTheMouseIsLookedAtWithoutTakingEvents)
{
    ToolDoc d;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tools", wxDefaultPosition, wxSize(400, 300));
    auto* window = new KendrelViewWindow(frame, *d.view);
    frame->Show();
    IToolWindow* attached = nullptr;
    {
        auto services = WxToolWindow::Attach(*window);
        attached = services.get();
        EXPECT_EQ(&IToolWindow::For(d.view.get()), services.get());
        auto* tool = d.Use<TickTool>();
        tool->SetTimer(7, 10);
        tool->SetTimer(Tool::kViewTimerId, 10); // the view's own id is refused
        for (int i = 0; i < 200 && tool->ticks.size() < 2; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
        ASSERT_GE(tool->ticks.size(), 2u);
        for (uint32_t id : tool->ticks)
            EXPECT_EQ(id, 7u);
        tool->KillTimer(7);
        const size_t ticked = tool->ticks.size();
        for (int i = 0; i < 10; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
        EXPECT_LE(tool->ticks.size(), ticked + 1) << "stopped";

        // No button is held on the test display: the press was a click.
        EXPECT_EQ(tool->WaitForDragStart(250), IToolWindow::kButtonReleased);
        services->CaptureMouse();
        EXPECT_TRUE(services->HasCapture());
        services->ReleaseMouse();
        EXPECT_FALSE(services->HasCapture());
    }
    EXPECT_NE(&IToolWindow::For(d.view.get()), attached) << "unregistered on the way out";
    delete frame;
}

TEST(WxToolWindow, ProgramCursorsMapToStockCursors)
{
    struct Case {
        int id;
        int stock;
    };
    for (const Case& c : {Case{0, wxCURSOR_ARROW}, Case{Tool::kCursorHand, wxCURSOR_HAND},
                          Case{21336, wxCURSOR_MAGNIFIER}, Case{23026, wxCURSOR_CROSS}, Case{12345, wxCURSOR_ARROW}})
        EXPECT_EQ(WxToolWindow::StockCursorOf(c.id), c.stock) << c.id;
}
