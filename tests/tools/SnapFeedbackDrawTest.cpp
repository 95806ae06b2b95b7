#include "ToolTestSupport.h"

#include "document/core/AppSettingsSource.h"
#include "document/tile/TileEngine.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/graphics/CAlphaBitmapRC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using vt::test::ToolDoc;

namespace {

class GuideTool : public MouseTool {
    VT_DECLARE_DYNCREATE(GuideTool)
};
VT_IMPLEMENT_DYNCREATE(GuideTool, MouseTool)

struct FeedbackDoc : ToolDoc {
    FeedbackDoc()
    {
        SetAppSettingsSource(&settings);
        settings.Set(L"Snapping Distance", 5);
        tool = Use<GuideTool>();
    }
    ~FeedbackDoc() { SetAppSettingsSource(nullptr); }
    // The tool's snap feedback alone, over a transparent client area.
    std::unique_ptr<OrvelGDI::CAlphaBitmapRC> Render()
    {
        auto rc = std::make_unique<OrvelGDI::CAlphaBitmapRC>(800, 600);
        rc->Clear(0);
        view->PrepareRenderContext(*rc);
        tool->DrawSnapFeedback(*rc, false);
        tool->DrawDynamicGuidePoint(*rc, false);
        rc->Flush();
        return rc;
    }
    FeedbackLine Vertical(CPoint clientTop, CPoint clientBottom, uint32_t distance)
    {
        FeedbackLine line;
        line.kind = FeedbackLine::kObject;
        line.sourcePoint = view->ClientToPaper(clientTop);
        line.targetPoint = view->ClientToPaper(clientBottom);
        line.distance = distance;
        line.colour = 0xFF0000;
        line.valid = 1;
        return line;
    }
    OCAttributesMgr settings;
    GuideTool* tool = nullptr;
};

uint8_t Alpha(uint32_t argb) { return argb >> 24; }

} // namespace

TEST(SnapFeedbackDraw, ExactLineIsOpaqueAndLongerByTenPixelsAtEachEnd)
{
    FeedbackDoc d;
    d.tool->AddSnapLine(d.Vertical({400, 200}, {400, 300}, 0));
    auto rc = d.Render();
    EXPECT_EQ(rc->GetPixel(400, 250), 0xFFFF0000u) << "opaque red along the line";
    EXPECT_EQ(Alpha(rc->GetPixel(400, 305)), 255) << "within the 10 pixels past the end";
    EXPECT_EQ(Alpha(rc->GetPixel(400, 194)), 255);
    EXPECT_EQ(Alpha(rc->GetPixel(400, 315)), 0) << "beyond them";
    EXPECT_EQ(Alpha(rc->GetPixel(410, 250)), 0);
}

TEST(SnapFeedbackDraw, NearMissesFadeWithDistance)
{
    FeedbackDoc d;
    const int32_t pixel = d.view->ClientToPaper(CSize(1, 1)).cx;
    struct Case {
        uint32_t distance;
        int alpha;
    };
    // Opacity 255 - d * 255 / (5 pixels * 2): opaque above half, nothing past twice the distance.
    for (const Case& c : {Case{0, 255}, Case{uint32_t(4 * pixel), 255}, Case{uint32_t(6 * pixel), 102},
                          Case{uint32_t(11 * pixel), 0}}) {
        d.tool->ClearSnapLines(true);
        d.tool->AddSnapLine(d.Vertical({300, 100}, {300, 200}, c.distance));
        auto rc = d.Render();
        EXPECT_NEAR(Alpha(rc->GetPixel(300, 150)), c.alpha, 2) << c.distance / pixel << " pixels";
    }
}

TEST(DynamicGuides, MarkTheNearestVertexOnlyWhenOnAndCurrent)
{
    FeedbackDoc d;
    Spread* spread = d.doc.GetSpread(0);
    const CRect page = spread->GetPageRect(0);
    const CRect boxRect(page.left + 72000, page.top + 72000, page.left + 144000, page.top + 108000);
    d.AddBox(0, boxRect, 0x0000FF);
    const O2DLtGeneral toPaper = d.view->GetTileEngine()->GetSpreadToViewTransform(spread);
    const CPoint corner = toPaper.Applied(CPoint(boxRect.right, boxRect.bottom));
    const CPoint near(corner.x + 1500, corner.y - 1000);

    d.settings.Set(L"Dynamic Guides", false);
    d.tool->UpdateDynamicGuides(near);
    EXPECT_FALSE(d.tool->GetDynamicGuidePoint());
    EXPECT_EQ(d.view->GetRecentPointCount(), 0u);

    d.settings.Set(L"Dynamic Guides", true);
    auto* other = static_cast<MouseTool*>(d.Tools().FindOrMake(MouseTool::GetThisClass()));
    other->UpdateDynamicGuides(near);
    EXPECT_EQ(d.view->GetRecentPointCount(), 0u) << "a tool that is not current does nothing";

    d.tool->UpdateDynamicGuides(near);
    ASSERT_TRUE(d.tool->GetDynamicGuidePoint());
    EXPECT_EQ(d.tool->GetDynamicGuidePoint()->point, corner);
    EXPECT_EQ(d.tool->GetDynamicGuidePoint()->kind, 3) << "a corner";
    EXPECT_EQ(d.view->GetRecentPointCount(), 1u);
    d.view->SetScrollCenter({double(corner.x), double(corner.y)});
    auto rc = d.Render();
    const CPoint at = d.view->PaperToClient(corner);
    const uint32_t inside = rc->GetPixel(at.x + 2, at.y + 2);
    EXPECT_NEAR(Alpha(inside), 90, 2) << "filled at opacity 90";
    EXPECT_NEAR((inside >> 16) & 0xFF, 0x80, 3) << "in the corner marker's colour";
    EXPECT_NEAR(inside & 0xFF, 0x10, 3);
    EXPECT_EQ(Alpha(rc->GetPixel(at.x + 9, at.y)), 0) << "5 pixels each side";

    d.tool->UpdateDynamicGuides(CPoint(corner.x + 200000, corner.y));
    EXPECT_FALSE(d.tool->GetDynamicGuidePoint()) << "nothing near: the marker goes";
}

TEST(DynamicGuides, ATurnedObjectOffersItsOwnCornersNotThoseOfItsBounds)
{
    FeedbackDoc d;
    d.settings.Set(L"Dynamic Guides", true);
    Spread* spread = d.doc.GetSpread(0);
    const CRect page = spread->GetPageRect(0);
    const CRect boxRect(page.left + 72000, page.top + 72000, page.left + 144000, page.top + 144000);
    auto* box = d.AddBox(0, boxRect, 0x0000FF);
    const CPoint c = boxRect.CenterPoint();
    box->Transform(O2DLtRotate(std::numbers::pi / 4, O2DDblPoint(c.x, c.y)));
    const O2DLtGeneral toPaper = d.view->GetTileEngine()->GetSpreadToViewTransform(spread);
    // A quarter-turned square's corner lies half its diagonal above its centre.
    const auto half = static_cast<int32_t>(std::lround(72000 / std::numbers::sqrt2));
    const CPoint top = toPaper.Applied(CPoint(c.x, c.y - half));
    const CRect bounds = toPaper.Applied(box->GetSpreadBounds());

    d.tool->UpdateDynamicGuides(top + CPoint(300, 200));
    ASSERT_TRUE(d.tool->GetDynamicGuidePoint());
    EXPECT_NEAR(d.tool->GetDynamicGuidePoint()->point.x, top.x, 2);
    EXPECT_NEAR(d.tool->GetDynamicGuidePoint()->point.y, top.y, 2);
    EXPECT_EQ(d.tool->GetDynamicGuidePoint()->kind, 3);
    d.tool->UpdateDynamicGuides(bounds.TopLeft() + CPoint(300, 300));
    EXPECT_FALSE(d.tool->GetDynamicGuidePoint()) << "the corner of the bounds is empty page";
}
