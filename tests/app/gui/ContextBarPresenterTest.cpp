// The "Context" bar's buttons: the bar's own, then the current tool's groups,
// with its lists and number boxes as real controls.
#include "app/gui/ContextBarPresenter.h"
#include "tools/ContextBarCombo.h"
#include "tools/ContextBarEdit.h"
#include "tools/ContextToolBar.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

ContextToolBar Bar(std::initializer_list<std::pair<unsigned, bool>> controls)
{
    ContextToolBar bar;
    for (const auto& [id, group] : controls) {
        ContextBarControl control;
        control.id = id;
        control.beginGroup = group;
        bar.Add(control);
    }
    return bar;
}

} // namespace

TEST(ContextBarPresenter, TheToolsGroupsFollowTheBarsOwnButtonsWithOneSeparatorBetween)
{
    const std::vector<unsigned> fixed = {41567, 41487, 40518, 0, 0, 41484, 41476};
    const ContextToolBar quickShape = Bar({{41135, false}, {0, false}, {40982, false}, {40983, false}});
    const ContextToolBar grouped = Bar({{1, true}, {2, false}, {3, true}, {0, false}});
    const ContextToolBar empty;
    struct Case {
        const char* name;
        std::vector<unsigned> fixed;
        const ContextToolBar* tool;
        std::vector<unsigned> expected;
    } cases[] = {
        {"no tool: the bar's own, doubled separators once", fixed, nullptr, {41567, 41487, 40518, 0, 41484, 41476}},
        {"a tool with nothing adds nothing", fixed, &empty, {41567, 41487, 40518, 0, 41484, 41476}},
        {"the tool's controls after a separator", fixed, &quickShape,
         {41567, 41487, 40518, 0, 41484, 41476, 0, 41135, 0, 40982, 40983}},
        {"group starts separate, none at the end", {}, &grouped, {1, 2, 0, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContextBarPresenter::Layout(c.fixed, c.tool), c.expected) << c.name;
}

namespace {

// A frame holding the bar the presenter fills.
struct BarFrame {
    BarFrame() : frame(new wxFrame(nullptr, wxID_ANY, "bar")), bar(new wxAuiToolBar(frame, wxID_ANY)) { frame->Show(); }
    ~BarFrame() { frame->Destroy(); }
    size_t Children() const { return bar->GetChildren().GetCount(); }
    wxFrame* frame;
    wxAuiToolBar* bar;
};

} // namespace

TEST(ContextBarPresenter, ListsBoxesAndCaptionsBecomeControlsThatDriveTheTool)
{
    int kind = 0;
    double opacity = 40;
    ContextToolBar tool;
    auto add = [&tool](unsigned id, int type, std::shared_ptr<ContextBarCustomControl> custom) {
        ContextBarControl control;
        control.id = id;
        control.type = type;
        control.custom = std::move(custom);
        tool.Add(control);
    };
    add(41201, ContextBarControl::kLabel, std::make_shared<ContextBarLabel>(L"Lock:"));
    add(41200, ContextBarControl::kCombo,
        std::make_shared<ContextBarCombo>(std::vector<std::wstring>{L"Centre", L"Left", L"Right"},
                                          [&kind] { return kind; }, [&kind](int index) {
                                              if (index == 2)
                                                  return false; // the tool refuses it
                                              kind = index;
                                              return true;
                                          }));
    add(41202, ContextBarControl::kEdit,
        std::make_shared<ContextBarEdit>(0, 100, 0, L"%", [&opacity] { return opacity; },
                                         [&opacity](double v) { opacity = v; }));
    add(41204, ContextBarControl::kButton, nullptr);

    BarFrame f;
    ContextBarPresenter presenter({}, nullptr, nullptr);
    ASSERT_TRUE(presenter.Sync(f.bar, &tool, &tool));
    EXPECT_EQ(f.bar->GetToolCount(), 4u);
    EXPECT_EQ(f.Children(), 2u) << "a list and a box; the caption and button are the bar's own items";

    auto* choice = dynamic_cast<wxChoice*>(presenter.GetWindow(41200));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetSelection(), 0);
    auto choose = [choice](int index) {
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetInt(index);
        event.SetEventObject(choice);
        choice->ProcessWindowEvent(event);
    };
    choose(1);
    EXPECT_EQ(kind, 1);
    choose(2);
    EXPECT_EQ(choice->GetSelection(), 1) << "a refused choice shows the tool's item again";

    auto* box = dynamic_cast<wxTextCtrl*>(presenter.GetWindow(41202));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetValue(), "40%");
    auto type = [box](const wxString& text) {
        box->ChangeValue(text);
        wxCommandEvent event(wxEVT_TEXT_ENTER, box->GetId());
        event.SetEventObject(box);
        box->ProcessWindowEvent(event);
    };
    type("65");
    EXPECT_EQ(opacity, 65);
    EXPECT_EQ(box->GetValue(), "65%");
    type("lots");
    EXPECT_EQ(opacity, 65);
    EXPECT_EQ(box->GetValue(), "65%") << "refused text gives way to the tool's value";

    // The tool's state changed elsewhere: the next idle shows it without a rebuild.
    kind = 0;
    opacity = 12;
    EXPECT_FALSE(presenter.Sync(f.bar, &tool, &tool));
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(box->GetValue(), "12%");

    // A new layout replaces the controls instead of piling them up.
    tool.RemoveAll();
    add(41204, ContextBarControl::kButton, nullptr);
    EXPECT_TRUE(presenter.Sync(f.bar, &tool, &tool));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(presenter.GetWindow(41200), nullptr);
    EXPECT_EQ(f.bar->GetToolCount(), 1u);
    EXPECT_EQ(f.Children(), 0u);
}
