#include "../../platform/gui/WxTestEnvironment.h"
#include "../ToolTestSupport.h"

#include "tools/colour/ColourPickerTool.h"
#include "tools/gui/ColourPickerZoomWnd.h"
#include "tools/gui/WxToolWindow.h"
#include "view/gui/KendrelViewWindow.h"

#include <gtest/gtest.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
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
                          Case{21336, wxCURSOR_MAGNIFIER}, Case{23026, wxCURSOR_CROSS}, Case{ColourPickerTool::kCursorPicker, wxCURSOR_CROSS},
                          Case{12345, wxCURSOR_ARROW}})
        EXPECT_EQ(WxToolWindow::StockCursorOf(c.id), c.stock) << c.id;
}

TEST(WxToolWindow, TheMagnifierShowsTheScreenRoundThePointBesideItAndTheScreenIsRead)
{
    ToolDoc d;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tools", wxPoint(50, 50), wxSize(400, 300));
    auto* window = new KendrelViewWindow(frame, *d.view);
    frame->Show();
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    {
        auto services = WxToolWindow::Attach(*window);
        services->ShowMagnifier({40, 30});
        ColourPickerZoomWnd* zoom = services->GetMagnifier();
        ASSERT_NE(zoom, nullptr);
        EXPECT_TRUE(zoom->IsShown());
        const wxPoint screen = window->GetCanvas()->ClientToScreen(wxPoint(40, 30));
        EXPECT_EQ(zoom->GetSourceRect(), CRect(screen.x - 5, screen.y - 5, screen.x + 6, screen.y + 6));
        EXPECT_EQ(zoom->GetScreenPosition(), wxPoint(screen.x + ColourPickerZoomWnd::kOffset, screen.y));
        uint32_t colour = 0xDEADBEEF;
        EXPECT_TRUE(services->ReadScreenPixel({40, 30}, colour));
        EXPECT_EQ(colour >> 24, 0u) << "a colour of three bytes";
        services->HideMagnifier();
        EXPECT_EQ(services->GetMagnifier(), nullptr);
    }
    delete frame;
}

TEST(WxToolWindow, TheMagnifierEnlargesEightTimesUnderACrossHair)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "zoom");
    auto* zoom = new ColourPickerZoomWnd(frame);
    zoom->MoveTo({10, 10}); // source 5..16: the red square's pixel 5..15 and more
    // A source of red pixels with one green one in the middle (10, 10).
    wxBitmap source(40, 40, 24);
    {
        wxMemoryDC dc(source);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        dc.SetPen(*wxGREEN_PEN);
        dc.DrawPoint(10, 10);
    }
    wxMemoryDC from(source);
    wxBitmap out(88, 88, 24);
    {
        wxMemoryDC to(out);
        zoom->Draw(to, from);
    }
    const wxImage image = out.ConvertToImage();
    auto at = [&](int x, int y) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
    EXPECT_EQ(at(44, 44), *wxGREEN) << "the picked pixel, eight times as large, in the middle";
    EXPECT_EQ(at(5, 5), *wxRED);
    EXPECT_EQ(at(44 - 10, 44), *wxBLACK) << "the cross hair's arm";
    EXPECT_EQ(at(44 - 3, 44), *wxGREEN) << "a gap round the centre";
    delete frame;
}

TEST(WxToolWindow, ADragOutOffersTheTextAndThePicture)
{
    const std::string png("\x89PNG\r\n\x1a\n-bytes", 14);
    std::unique_ptr<wxDataObject> data = WxToolWindow::MakeDragData(L"Hello", png);
    ASSERT_TRUE(data->IsSupported(wxDataFormat(wxDF_UNICODETEXT)) || data->IsSupported(wxDataFormat(wxDF_TEXT)));
    const wxDataFormat pngFormat(wxS("image/png"));
    ASSERT_TRUE(data->IsSupported(pngFormat));
    ASSERT_EQ(data->GetDataSize(pngFormat), png.size());
    std::string back(png.size(), '\0');
    ASSERT_TRUE(data->GetDataHere(pngFormat, back.data()));
    EXPECT_EQ(back, png);
    // Without text only the picture is offered.
    std::unique_ptr<wxDataObject> pictureOnly = WxToolWindow::MakeDragData(L"", png);
    EXPECT_FALSE(pictureOnly->IsSupported(wxDataFormat(wxDF_UNICODETEXT)));
    EXPECT_TRUE(pictureOnly->IsSupported(pngFormat));
}
