#include "view/BaseCmdTarget.h"

#include "../document/DocumentTestObjects.h"
#include "../document/tile/TileTestSupport.h"

#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/shapes/GroupObject.h"
#include "platform/classlib/CRuntimeClass.h"

#include <gtest/gtest.h>

#include <optional>

using vt::test::PlacedObject;
using vt::test::TiledDoc;

namespace {

// The view side as a command target sees it: a selection, a tile engine, a
// tool slot and a pointer position.
struct HostView : ICmdTargetView {
    explicit HostView(TiledDoc& d) : selection(&d.doc), engine(&d.engine) {}
    KendrelView* GetKendrelView() override { return nullptr; }
    Selection* GetSelection() const override { return const_cast<Selection*>(&selection); }
    TileEngine* GetTileEngine() const override { return engine; }
    BaseCmdTarget* GetCurrentTool() const override { return tool; }
    void SelectObject(DrawObject* object, int addMode) override
    {
        if (addMode == 0)
            selection.Clear();
        selection.Add(object);
    }
    bool GetCursorPaperPoint(CPoint& paper) const override
    {
        if (!cursor)
            return false;
        paper = *cursor;
        return true;
    }
    Selection selection;
    TileEngine* engine;
    BaseCmdTarget* tool = nullptr;
    std::optional<CPoint> cursor;
};

class CountingTarget : public BaseCmdTarget {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

// Stands for the selection tool, which lives in a higher module.
class SelectTool : public BaseCmdTarget {
    VT_DECLARE_DYNAMIC(SelectTool)
};
VT_IMPLEMENT_DYNAMIC(SelectTool, BaseCmdTarget)

// A panel background: an inner spread holding objects of its own.
class Panel : public PlacedObject {
public:
    using PlacedObject::PlacedObject;
    bool IsInnerSpread() const override { return true; }
};

} // namespace

TEST(BaseCmdTarget, BindsDocumentAndViewAndRunsTheHookOnEveryBinding)
{
    TiledDoc d(2);
    HostView view(d);
    CountingTarget target;
    EXPECT_EQ(target.GetSelection(), nullptr) << "unbound";
    EXPECT_EQ(target.GetTileEngine(), nullptr);
    BaseCmdTarget& bound = target;
    bound.Init(&d.doc, &view);
    bound.Init(&d.doc, &view);
    EXPECT_EQ(target.inits, 2);
    EXPECT_EQ(target.GetDocument(), &d.doc);
    EXPECT_EQ(target.GetSelection(), &view.selection);
    EXPECT_EQ(target.GetTileEngine(), &d.engine);
    EXPECT_EQ(target.GetStoryRoot(), d.doc.GetStoryRoot());
    EXPECT_TRUE(target.IsKindOf(RUNTIME_CLASS(BaseCmdTarget)));
    EXPECT_TRUE(RUNTIME_CLASS(BaseCmdTarget)->CreateObject()) << "created dynamically";
}

TEST(BaseCmdTarget, SingleSelectedObjectAndGroupLikeSelections)
{
    TiledDoc d(2);
    AfxClassInit(RUNTIME_CLASS(SelectTool));
    HostView view(d);
    BaseCmdTarget target;
    target.Init(&d.doc, &view);
    Layer* layer = d.doc.GetSpread(1)->GetTopLayer();
    auto* a = new PlacedObject(CRect(0, 0, 100, 100));
    auto* b = new PlacedObject(CRect(200, 0, 300, 100));
    auto* group = new GroupObject();
    layer->AppendChild(a);
    layer->AppendChild(b);
    layer->AppendChild(group);
    SelectTool selectTool;
    BaseCmdTarget otherTool;

    struct Case {
        std::vector<DrawObject*> selected;
        bool grouped;
        BaseCmdTarget* tool;
        bool groupLike;
        DrawObject* single;
    };
    const Case cases[] = {
        {{}, false, &selectTool, false, nullptr},
        {{a}, false, &selectTool, false, a},
        {{a, b}, false, &selectTool, true, nullptr},
        {{a}, true, &selectTool, true, a},
        {{group}, false, &selectTool, true, group},
        {{a}, false, &otherTool, true, a},
        {{}, false, nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        view.selection.Clear();
        for (DrawObject* o : c.selected)
            view.selection.Add(o);
        view.selection.SetMode(c.grouped);
        view.tool = c.tool;
        EXPECT_EQ(target.SelectionIsGroupLike(), c.groupLike) << c.selected.size() << " grouped " << c.grouped;
        EXPECT_EQ(target.GetSingleSelectedObject(), c.single);
    }
}

TEST(BaseCmdTarget, DeselectsObjectsWhosePanelIsSelectedToo)
{
    TiledDoc d(2);
    HostView view(d);
    BaseCmdTarget target;
    target.Init(&d.doc, &view);
    Layer* layer = d.doc.GetSpread(1)->GetTopLayer();
    auto* panel = new Panel(CRect(0, 0, 200, 200));
    auto* inside = new PlacedObject(CRect(0, 0, 100, 100));
    auto* insideToo = new PlacedObject(CRect(0, 0, 50, 50));
    auto* outside = new PlacedObject(CRect(500, 0, 600, 100));
    panel->AppendChild(inside);
    panel->AppendChild(insideToo);
    layer->AppendChild(panel);
    layer->AppendChild(outside);

    view.selection.Add(inside);
    view.selection.Add(outside);
    target.DeselectInnerSpreadChildren();
    EXPECT_EQ(view.selection.GetCount(), 2) << "the panel is not selected: its children stay";

    view.selection.Add(panel);
    view.selection.Add(insideToo);
    target.DeselectInnerSpreadChildren();
    ASSERT_EQ(view.selection.GetCount(), 2);
    EXPECT_EQ(view.selection.GetObjectAt(0), outside);
    EXPECT_EQ(view.selection.GetObjectAt(1), panel);
}

TEST(BaseCmdTarget, ObjectUnderCursorIgnoresInnerSpreadsAndEmptyPasteboard)
{
    TiledDoc d(2);
    HostView view(d);
    BaseCmdTarget target;
    target.Init(&d.doc, &view);
    Spread* pasteboard = d.doc.GetModeSpread();
    auto* parked = new PlacedObject(CRect(-500000, 0, -400000, 100000));
    auto* panel = new Panel(CRect(-300000, 0, -200000, 100000));
    pasteboard->GetTopLayer()->AppendChild(parked);
    pasteboard->GetTopLayer()->AppendChild(panel);

    EXPECT_FALSE(target.IsObjectUnderCursor()) << "no pointer position";
    const std::pair<CPoint, bool> cases[] = {
        {CPoint(-450000, 50000), true},
        {CPoint(-250000, 50000), false},
        {CPoint(-900000, 50000), false},
    };
    for (const auto& [at, expected] : cases) {
        view.cursor = at;
        EXPECT_EQ(target.IsObjectUnderCursor(), expected) << at.x;
    }
}

namespace {

// Answers two commands' updates with texts of their own.
class TwoCommands : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    void OnUpdateFirst(CCmdUI* ui) { ui->SetText(L"first"); }
    void OnUpdateSecond(CCmdUI* ui)
    {
        ui->SetText(L"second");
        SelectSplitButtonItem(ui, 30);
    }
};

VT_BEGIN_MESSAGE_MAP(TwoCommands, BaseCmdTarget)
VT_ON_UPDATE_COMMAND_UI(10, OnUpdateFirst)
VT_ON_UPDATE_COMMAND_UI(20, OnUpdateSecond)
VT_END_MESSAGE_MAP()

} // namespace

TEST(BaseCmdTarget, SplitButtonsAreUpdatedAsTheCommandTheyShow)
{
    TwoCommands target;
    struct Case {
        int executeId;
        const wchar_t* text;
    };
    const Case cases[] = {{20, L"second"}, {0, L"first"}, {-1, L"first"}};
    for (const Case& c : cases) {
        CCommandBarCmdUI bar(10);
        bar.m_executeId = c.executeId;
        bar.DoUpdate(&target, true);
        EXPECT_EQ(bar.m_text.value_or(L""), c.text) << c.executeId;
    }
    CCommandBarCmdUI split(20);
    split.m_popupIds = {20, 30};
    split.DoUpdate(&target, true);
    EXPECT_EQ(split.m_executeId, 30) << "the popup holds 30";
    CCommandBarCmdUI other(20);
    other.m_popupIds = {20, 40};
    other.DoUpdate(&target, true);
    EXPECT_EQ(other.m_executeId, 0) << "30 is not in this popup";
}
