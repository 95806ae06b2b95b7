// The pen for path text on a page view driven by synthetic events: every
// way of finishing the drawn curve turns it into selected path text in one
// undo step and hands over to the path text's edit tool.
#include "../curve/CurveTestSupport.h"

#include "document/core/AppSettingsSource.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "tools/text/PathTextEditTool.h"
#include "tools/text/PathTextBezierTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using vt::test::CurveScene;

namespace {

enum : int { kHintUndoBegin = 83, kHintUndoEnd = 85 };

struct PenTextScene : CurveScene {
    PenTextScene()
    {
        SetAppSettingsSource(&settings);
        RegisterTextObjectClasses();
        AfxClassInit(PathTextEditTool::GetThisClass());
        tool = d.Use<PathTextBezierTool>();
        Command(PolyCurveEditor::kCmdStraightSegments);
    }
    ~PenTextScene() { SetAppSettingsSource(nullptr); }
    // Clicks a straight path through the client points.
    void DrawPath(std::initializer_list<CPoint> points)
    {
        for (CPoint p : points)
            Click(p);
        ASSERT_EQ(Curves().size(), 1u);
        curve = Curves()[0];
    }
    PathTextObject* Made() const
    {
        auto* text = dynamic_cast<PathTextObject*>(d.view->GetSelection()->GetSingleObject());
        return text && text->GetParent() == spread->GetTopLayer() ? text : nullptr;
    }
    // As the Undo command runs it: the tools hear that an undo runs, so the
    // text's edit tool leaves the vanishing text alone.
    void UndoStep()
    {
        d.doc.OnHint(kHintUndoBegin, nullptr);
        Stack().Undo();
        d.doc.OnHint(kHintUndoEnd, nullptr);
    }
    bool EditToolIsCurrent() const { return dynamic_cast<PathTextEditTool*>(d.view->GetTool()) != nullptr; }

    OCAttributesMgr settings;
    PathTextBezierTool* tool = nullptr;
};

} // namespace

TEST(PathTextBezierTool, EachWayOfFinishingTheCurveMakesSelectedPathTextInOneStep)
{
    struct Case {
        const char* name;
        std::function<void(PenTextScene&)> finish;
        bool closed;
    };
    const Case cases[] = {
        {"escape", [](PenTextScene& s) { s.tool->CancelEdit(); }, false},
        {"double-click", [](PenTextScene& s) { s.d.view->OnLButtonDblClk(1, {300, 300}); }, false},
        {"close curve command", [](PenTextScene& s) { EXPECT_TRUE(s.Command(PolyCurveEditor::kCmdCloseCurve)); },
         true},
        {"a click on the start closes it", [](PenTextScene& s) { s.Click({100, 100}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PenTextScene s;
        s.DrawPath({{100, 100}, {300, 100}, {300, 300}});
        const O2DCurve drawn = s.Sub(0);
        const int steps = s.Stack().GetSize();
        c.finish(s);

        PathTextObject* text = s.Made();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(s.Curves().empty()) << "the text replaces the curve";
        ASSERT_NE(text->GetPath(), nullptr);
        EXPECT_EQ(text->GetPath()->GetAt(0).IsClosed(), c.closed);
        EXPECT_TRUE(s.EditToolIsCurrent());
        ASSERT_GE(s.Stack().GetSize(), steps + 1);
        s.UndoStep();
        ASSERT_EQ(s.Curves().size(), 1u) << "one undo step brings the curve back";
        EXPECT_EQ(s.Curves()[0]->GetSubCurve(0).IsClosed(), c.closed);
        if (!c.closed) {
            EXPECT_EQ(s.Curves()[0]->GetSubCurve(0), drawn);
        }
    }
}

TEST(PathTextBezierTool, EscapeWithNothingDrawnKeepsTheTool)
{
    PenTextScene s;
    s.tool->CancelEdit();
    EXPECT_EQ(s.d.view->GetTool(), s.tool);
    EXPECT_EQ(s.Stack().GetSize(), 0);
    std::wstring hint;
    s.tool->AppendEscapeHint(hint);
    EXPECT_EQ(hint, L" |Esc| or |Double-click| to enter text. |Tab| cycles through handles.");
}

TEST(PathTextBezierTool, AClickOrADragOnTheOutlinePlacesTheText)
{
    {
        PenTextScene s;
        s.DrawPath({{100, 100}, {300, 100}, {300, 300}});
        s.d.view->OnMouseMove(0, {200, 100});
        ASSERT_TRUE(s.tool->IsPathTextRectMode());
        int cursor = -1;
        ASSERT_TRUE(s.tool->GetCursor(cursor));
        EXPECT_EQ(cursor, PathTextBezierTool::kCursorText);
        s.Click({200, 100});
        ASSERT_NE(s.Made(), nullptr);
        EXPECT_TRUE(s.Curves().empty());
        EXPECT_TRUE(s.EditToolIsCurrent());
    }
    {
        PenTextScene s;
        s.DrawPath({{100, 100}, {300, 100}, {300, 300}});
        const int steps = s.Stack().GetSize();
        s.d.window.dragStart = IToolWindow::kDragStarted;
        s.d.view->OnMouseMove(0, {200, 100});
        s.d.view->OnLButtonDown(1, {200, 100});
        s.d.view->OnMouseMove(1, {230, 160});
        ASSERT_TRUE(s.tool->IsPathTextRectMode());
        std::wstring status;
        ASSERT_TRUE(s.tool->GetStatusText(status));
        const int height = std::abs(s.OnSpread({230, 160}).y - s.OnSpread({200, 100}).y);
        EXPECT_EQ(status, L"Path Text:: Placed at " + std::to_wstring(height / 1000) + L"pt");
        EXPECT_TRUE(s.Curves().size() == 1u) << "nothing is made while the drag runs";
        s.d.view->OnLButtonUp(0, {230, 160});
        ASSERT_NE(s.Made(), nullptr);
        EXPECT_EQ(s.Stack().GetSize(), steps + 1);
        // The text's size is the drag's height (the engine counts hundredths of a point).
        Story::CStory* story = s.Made()->GetStory(0);
        ASSERT_NE(story, nullptr);
        const auto atts = story->GetGlyphAtts(0);
        ASSERT_TRUE(atts);
        const CVariant* size = atts->Get(Story::GlyphAttNo::kSize);
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(*size, CVariant(int32_t(height / 10)));
    }
}
