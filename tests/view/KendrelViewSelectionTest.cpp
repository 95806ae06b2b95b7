#include "ViewTestSupport.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "document/core/AppSettingsSource.h"
#include "objects/shapes/GroupObject.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "view/ViewHints.h"

#include <gtest/gtest.h>

using vt::test::ColourBox;
using vt::test::RecordingTool;
using vt::test::ViewDoc;

namespace {

int Count(const std::vector<std::string>& log, const std::string& word)
{
    return static_cast<int>(std::count(log.begin(), log.end(), word));
}

} // namespace

TEST(KendrelViewSelection, OnlyARealChangeResetsTheToolAndSendsTheHint)
{
    ViewDoc d;
    RecordingTool& tool = d.tool;
    d.view->SetCurrentTool(&tool);
    ColourBox* box = d.AddBox(0, CRect(0, 0, 1000, 1000), 0xFF0000);
    tool.log.clear();
    d.hints.hints.clear();

    EXPECT_TRUE(d.view->SelectObject(box, true));
    EXPECT_EQ(d.view->GetSelection()->GetSingleObject(), box);
    EXPECT_EQ(tool.log, (std::vector<std::string>{"deactivate", "changed", "activate"}));
    EXPECT_EQ(d.hints.Count(ViewHint::kSelectionChanged), 1);

    tool.log.clear();
    EXPECT_FALSE(d.view->SelectObject(box, true)) << "already the only selected object";
    EXPECT_EQ(Count(tool.log, "deactivate"), 0);
    EXPECT_EQ(d.hints.Count(ViewHint::kSelectionChanged), 1);

    EXPECT_TRUE(d.view->ClearSelection(false));
    EXPECT_TRUE(d.view->GetSelection()->IsEmpty());
    EXPECT_FALSE(d.view->ClearSelection(false)) << "nothing left to clear";
    EXPECT_EQ(d.hints.Count(ViewHint::kSelectionChanged), 2);
}

TEST(KendrelViewSelection, ObjectsOnSpreadsNotShownAreLeftOut)
{
    ViewDoc d(3);
    ColourBox* shown = d.AddBox(0, CRect(0, 0, 1000, 1000), 0xFF0000);
    // Spread 0 is current in single-page mode; the other is not placed.
    d.view->GetTileEngine()->SetViewMode(TileEngine::kModeSingle, 0);
    ColourBox* hidden = d.AddBox(1, CRect(0, 0, 1000, 1000), 0x00FF00);
    Selection both(&d.doc);
    both.Add(shown);
    both.Add(hidden);
    EXPECT_TRUE(d.view->SelectObjects(both, true, false));
    EXPECT_TRUE(d.view->GetSelection()->Contains(shown));
    EXPECT_FALSE(d.view->GetSelection()->Contains(hidden));
}

TEST(KendrelViewSelection, RemovingAContainerOfASelectedObjectClearsTheSelection)
{
    ViewDoc d;
    auto* group = new GroupObject;
    d.doc.GetSpread(0)->GetTopLayer()->AppendChild(group);
    auto* inner = new ColourBox(CRect(0, 0, 100, 100), 0xFF);
    group->AppendChild(inner);
    ColourBox* other = d.AddBox(0, CRect(500, 500, 900, 900), 0xFF00);
    d.view->SelectObject(inner, true);
    d.view->AddRecentPoint(other, CPoint(1, 1));

    Selection removed(&d.doc);
    removed.Add(other);
    d.view->OnObjectsRemoved(&removed);
    EXPECT_FALSE(d.view->GetSelection()->IsEmpty()) << "an unrelated object left";
    EXPECT_EQ(d.view->GetRecentPointCount(), 0u) << "its snap points are forgotten";

    removed.Clear();
    removed.Add(group);
    d.view->OnObjectsRemoved(&removed);
    EXPECT_TRUE(d.view->GetSelection()->IsEmpty());
}

TEST(KendrelViewSelection, BracketHidesFeedbackOncePerOutermostChange)
{
    struct BracketTool : RecordingTool {
        void OnBeginSelectionChange() override { log.push_back("begin"); }
        void OnEndSelectionChange() override { log.push_back("end"); }
        void OnSelectionUnchanged() override { log.push_back("same"); }
    } tool;
    ViewDoc d;
    d.view->SetCurrentTool(&tool);
    EXPECT_EQ(d.view->GetSelectionChangeDepth(), 2) << "a fresh view starts with feedback hidden";
    d.view->EndSelectionChange();
    d.view->EndSelectionChange();
    tool.log.clear();
    d.view->BeginSelectionChange();
    d.view->BeginSelectionChange();
    d.view->EndSelectionChange();
    d.view->EndSelectionChange();
    EXPECT_EQ(tool.log, (std::vector<std::string>{"begin", "same", "end"}));
}

TEST(KendrelViewSelection, EndMasterEditWithoutProxyChangesNothing)
{
    ViewDoc d;
    RecordingTool& tool = d.tool;
    d.view->SetCurrentTool(&tool);
    tool.log.clear();
    d.hints.hints.clear();
    EXPECT_FALSE(d.view->EndMasterEdit());
    EXPECT_TRUE(tool.log.empty());
    EXPECT_TRUE(d.hints.hints.empty());

    ColourBox* box = d.AddBox(0, CRect(0, 0, 10, 10), 0xFF);
    d.view->BeginMasterEdit(Selection(&d.doc, box), nullptr, nullptr);
    ASSERT_NE(d.view->GetMasterProxy(), nullptr);
    EXPECT_TRUE(d.view->EndMasterEdit());
    EXPECT_EQ(d.view->GetMasterProxy(), nullptr);
    EXPECT_EQ(d.hints.Count(ViewHint::kSelectionChanged), 2);
}

TEST(KendrelViewSelection, RecentSnapPointsKeepNineDistinctNewest)
{
    ViewDoc d;
    ColourBox* a = d.AddBox(0, CRect(0, 0, 10, 10), 0xFF);
    ColourBox* b = d.AddBox(0, CRect(0, 0, 10, 10), 0xFF);
    for (int i = 0; i < 12; ++i)
        d.view->AddRecentPoint(i % 2 ? a : b, CPoint(i, i));
    d.view->AddRecentPoint(b, CPoint(10, 10)); // already there
    EXPECT_EQ(d.view->GetRecentPointCount(), KendrelView::kMaxRecentPoints);
    std::vector<CPoint> points;
    ASSERT_TRUE(d.view->GetRecentPoints(a, points));
    // a holds the odd points; the oldest (1) fell out.
    EXPECT_EQ(points, (std::vector<CPoint>{{3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 11}}));
    d.view->RemoveRecentPoints(a);
    points.clear();
    EXPECT_FALSE(d.view->GetRecentPoints(a, points));
}

TEST(KendrelViewSelection, MakingAnotherLayerCurrentDeselectsUnlessEditingAllLayers)
{
    for (bool editAll : {true, false}) {
        SCOPED_TRACE(editAll ? "edit all layers" : "current layer only");
        OCAttributesMgr settings;
        settings.Set(L"Edit All Layers", editAll);
        SetAppSettingsSource(&settings);
        ViewDoc d;
        Spread* spread = d.doc.GetSpread(0);
        Layer* first = spread->GetTopLayer();
        ColourBox* box = d.AddBox(0, CRect(0, 0, 10, 10), 0xFF);
        auto* second = new Layer(std::make_shared<LayerInfo>());
        spread->AppendChild(second);
        d.view->SelectObject(box, true);
        EXPECT_EQ(d.view->GetPrimaryLayer(), first->GetInfo().get()) << "the selected object's layer became current";
        d.view->SelectLayerOf(second->GetInfo().get());
        EXPECT_EQ(d.view->GetPrimaryLayer(), second->GetInfo().get());
        EXPECT_EQ(d.view->GetSelection()->IsEmpty(), !editAll);
        SetAppSettingsSource(nullptr);
    }
}
