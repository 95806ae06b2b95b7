#include "ViewTestSupport.h"

#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "document/core/AppSettingsSource.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"
#include "view/RulerTicks.h"

#include <gtest/gtest.h>

#include <tuple>

using vt::test::RecordingTool;
using vt::test::ViewDoc;

namespace {

struct MenuHost : vt::test::RecordingHost {
    void ShowPopupMenu(const std::wstring& name, CPoint screen) override
    {
        shown = name;
        at = screen;
    }
    CPoint ClientToScreen(CPoint client) const override { return CPoint(client.x + 1000, client.y + 500); }
    std::wstring shown;
    CPoint at;
};

} // namespace

TEST(KendrelViewMenus, ContextMenuComesFromTheToolUnlessItIsDragging)
{
    struct MenuTool : RecordingTool {
        std::wstring GetPopupMenu(CPoint) override { return menu; }
        bool GetKeyboardMenuPoint(CPoint& client) override
        {
            client = keyboardPoint;
            return keyboardPoint != CPoint(-1, -1);
        }
        CPoint keyboardPoint{-1, -1};
        bool IsDragging() const override { return dragging; }
        std::wstring menu;
        bool dragging = false;
    } tool;
    ViewDoc d;
    MenuHost host;
    d.view->SetHost(&host);
    d.view->SetCurrentTool(&tool);
    d.view->OnActivateView(true, d.view.get(), nullptr);

    d.view->OnContextMenu(false, CPoint(-1, -1));
    EXPECT_EQ(host.shown, KendrelView::kViewMenu);
    EXPECT_EQ(host.at, CPoint(1020, 520)) << "the keyboard's menu opens 20 pixels inside the client";
    tool.keyboardPoint = CPoint(70, 90);
    d.view->OnContextMenu(false, CPoint(-1, -1));
    EXPECT_EQ(host.at, CPoint(1070, 590)) << "unless the tool names a place";
    tool.keyboardPoint = CPoint(-1, -1);

    tool.dragging = true;
    host.shown.clear();
    d.view->OnContextMenu(false, CPoint(5, 5));
    EXPECT_TRUE(host.shown.empty()) << "a dragging tool suppresses every menu";

    tool.dragging = false;
    tool.menu = IViewTool::kNoMenu;
    d.view->OnContextMenu(false, CPoint(5, 5));
    EXPECT_TRUE(host.shown.empty());

    d.view->OnContextMenu(true, CPoint(5, 5));
    EXPECT_EQ(host.shown, KendrelView::kRulersMenu) << "the rulers have their own menu whatever the tool";
    d.view->SetHost(&d.host);
}

TEST(KendrelViewMenus, RulersMenuListsUnitsAndActsOnTheSettings)
{
    OCAttributesMgr settings;
    settings.Set(L"Rulers Locked", false);
    settings.Set(L"Rulers Visible", true);
    SetAppSettingsSource(&settings);
    ViewDoc d;
    const auto items = d.view->GetMenuItems(KendrelView::kRulersMenu);
    std::vector<uint32_t> units;
    for (const auto& item : items)
        if (item.id >= KendrelView::kRulerUnitBase) {
            units.push_back(item.id - KendrelView::kRulerUnitBase);
            EXPECT_EQ(item.checked, static_cast<int>(item.id - KendrelView::kRulerUnitBase) == d.doc.GetUnits());
            EXPECT_FALSE(item.text.empty());
        }
    EXPECT_EQ(units, (std::vector<uint32_t>{1, 10, 0, 2, 3, 11, 4, 20}));

    d.view->OnMenuCommand(KendrelView::kRulersMenu, KendrelView::kRulerUnitBase + 2);
    EXPECT_EQ(d.doc.GetUnits(), 2);
    d.view->OnMenuCommand(KendrelView::kRulersMenu, 40991);
    EXPECT_TRUE(GetAppSettingBool(L"Rulers Locked", false));
    const CPoint before = d.view->GetRulerOrigin();
    EXPECT_FALSE(d.view->OnRulerOriginMoved(CPoint(100, 100))) << "locked rulers keep their origin";
    EXPECT_EQ(d.view->GetRulerOrigin(), before);
    d.view->OnMenuCommand(KendrelView::kRulersMenu, 40737);
    EXPECT_FALSE(GetAppSettingBool(L"Rulers Visible", true));
    SetAppSettingsSource(nullptr);
}

TEST(KendrelViewMenus, RulerOriginStartsAtThePageCornerAndFollowsTheUser)
{
    ViewDoc d;
    Spread* spread = d.doc.GetSpread(0);
    const CRect page = d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(spread->GetPagesRect()).Normalized();
    EXPECT_EQ(d.view->GetRulerOrigin(), page.TopLeft());
    EXPECT_FALSE(d.view->OnRulerOriginReset()) << "nothing selected";
    EXPECT_TRUE(d.view->OnRulerOriginMoved(page.TopLeft() + CPoint(7200, 3600)));
    EXPECT_EQ(d.view->GetRulerOrigin(), page.TopLeft() + CPoint(7200, 3600));

    auto* box = d.AddBox(0, CRect(72000, 72000, 144000, 144000), 0xFF);
    d.view->SelectObject(box, true);
    ASSERT_TRUE(d.view->OnRulerOriginReset());
    const CPoint atSelection = d.view->GetRulerOrigin();
    EXPECT_NE(atSelection, page.TopLeft() + CPoint(7200, 3600));
    ASSERT_TRUE(d.view->OnRulerOriginReset());
    EXPECT_EQ(d.view->GetRulerOrigin(), page.TopLeft()) << "a second reset at the same place goes back to zero";
}

TEST(KendrelViewMenus, RulerMarksRepaintTheRulersOnlyWhenTheyChange)
{
    ViewDoc d;
    const int before = d.host.rulerUpdates;
    const CRect box(10000, 20000, 5000, 40000); // upside down on purpose
    d.view->SetRulerSelectionMarks(&box);
    ASSERT_TRUE(d.view->GetRulerMarks().selection);
    EXPECT_EQ(*d.view->GetRulerMarks().selection, box.Normalized());
    d.view->SetRulerSelectionMarks(&box);
    EXPECT_EQ(d.host.rulerUpdates, before + 1);
    RulerMarks::Text text{1000, 2000, 30000, {{8000, 'L'}, {12000, 'R'}}};
    d.view->SetRulerTextMarks(&text);
    d.view->SetRulerTextMarks(&text);
    EXPECT_EQ(d.host.rulerUpdates, before + 2);
    ASSERT_TRUE(d.view->GetRulerMarks().text);
    EXPECT_EQ(d.view->GetRulerMarks().text->tabs.size(), 2u);
    d.view->SetRulerSelectionMarks(nullptr);
    d.view->SetRulerTextMarks(nullptr);
    EXPECT_FALSE(d.view->GetRulerMarks().selection);
    EXPECT_FALSE(d.view->GetRulerMarks().text);
    EXPECT_EQ(d.host.rulerUpdates, before + 4);
}

TEST(RulerTicks, TheMarkSpacingIsTheDistanceBetweenNeighbouringMarks)
{
    // An inch ruler at 96 pixels an inch: five marks an inch.
    const double perPaper = 96.0 / 72000;
    EXPECT_DOUBLE_EQ(RulerMarkSpacing(perPaper, 72000), 14400);
    const auto marks = ComputeRulerMarks(0, perPaper, 0, 72000, 400);
    ASSERT_GE(marks.size(), 3u);
    EXPECT_NEAR((marks[2].pixel - marks[1].pixel) / perPaper, RulerMarkSpacing(perPaper, 72000), 1 / perPaper);
    EXPECT_EQ(RulerMarkSpacing(0, 72000), 0);
}

TEST(RulerTicks, LabelsFromTheOriginInTheUnitSpacedApart)
{
    // An inch ruler at 96 pixels an inch, zero 10 pixels in.
    const double perPaper = 96.0 / 72000;
    const auto marks = ComputeRulerMarks(-7500, perPaper, 0, 72000, 400);
    std::vector<std::pair<int, std::wstring>> labels;
    for (const RulerMark& m : marks)
        if (m.major)
            labels.push_back({m.pixel, m.label});
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(labels[0], (std::pair<int, std::wstring>{10, L"0"}));
    EXPECT_EQ(labels[1], (std::pair<int, std::wstring>{106, L"1"}));
    for (size_t i = 1; i < marks.size(); ++i)
        EXPECT_LT(marks[i - 1].pixel, marks[i].pixel);

    // Zoomed far out the labels step in 1-2-5 multiples to stay apart.
    const auto far = ComputeRulerMarks(0, perPaper / 20, 0, 72000, 400);
    int previous = -1000;
    for (const RulerMark& m : far)
        if (m.major) {
            EXPECT_GE(m.pixel - previous, 50);
            previous = m.pixel;
        }
    EXPECT_TRUE(ComputeRulerMarks(0, 0, 0, 72000, 400).empty());
}

// A view applies the stored marks settings to the layouts when it opens, and
// keeps the index marks and variable names under the keys a loading document
// and a new layout read.
TEST(KendrelViewMenus, AnOpeningViewAppliesTheStoredLayoutMarks)
{
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    ASSERT_NE(settings, nullptr);
    using Run = std::tuple<bool, bool, bool>;
    std::vector<Run> runs;
    KendrelView::SetLayoutMarksRunner(
        [&](KendrelDoc&, bool variables, bool index, bool formatting) { runs.push_back({variables, index, formatting}); });
    for (bool on : {true, false}) {
        settings->SetBool(L"Settings", L"Show Chars Special", on);
        settings->SetBool(L"Settings", L"Show Index Marks", on);
        settings->SetBool(L"Settings", L"Show Variables", !on);
        runs.clear();
        ViewDoc d;
        ASSERT_FALSE(runs.empty()) << on;
        EXPECT_EQ(runs.back(), Run(!on, on, on));
        EXPECT_EQ(d.view->GetLayoutShowIndex(), on);
        EXPECT_EQ(d.view->GetLayoutShowVariable(), !on);
        d.view->SetLayoutShowIndex(!on);
        EXPECT_EQ(settings->GetBool(L"Settings", L"Show Index Marks", on), !on);
        EXPECT_EQ(runs.back(), Run(!on, !on, on));
        d.view->SetLayoutShowVariable(on);
        EXPECT_EQ(settings->GetBool(L"Settings", L"Show Variables", !on), on);
        EXPECT_EQ(runs.back(), Run(on, !on, on));
    }
    settings->DeleteValue(L"Settings", L"Show Chars Special");
    settings->DeleteValue(L"Settings", L"Show Index Marks");
    settings->DeleteValue(L"Settings", L"Show Variables");
    KendrelView::SetLayoutMarksRunner(nullptr);
}

TEST(KendrelViewMenus, PrintingHidesTheLayoutMarksThroughTheLastActivatedView)
{
    using Run = std::tuple<bool, bool, bool>;
    std::vector<Run> runs;
    KendrelView::SetLayoutMarksRunner(
        [&](KendrelDoc&, bool variables, bool index, bool formatting) { runs.push_back({variables, index, formatting}); });
    {
        ViewDoc d;
        d.view->OnActivateView(true);
        d.view->SetLayoutShowVariable(true);
        d.view->SetLayoutShowIndex(true);
        // Special characters switch the formatting marks with the others.
        d.view->SetShowSpecialChars(true);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back(), Run(true, true, true));
        runs.clear();
        d.doc.BeginPrintSession();
        d.doc.BeginPrintJob(); // a job inside a session leaves the marks alone
        d.doc.EndPrintJob();
        d.doc.EndPrintSession();
        EXPECT_EQ(runs, (std::vector<Run>{{false, false, false}, {true, true, true}}));
        // A view that goes away lets the document print without it.
        {
            auto second = std::make_unique<KendrelView>(&d.doc);
            second->OnActivateView(true);
        }
        runs.clear();
        d.doc.BeginPrintJob();
        d.doc.EndPrintJob();
        EXPECT_TRUE(runs.empty());
    }
    KendrelView::SetLayoutMarksRunner(nullptr);
}
