#include "support/ScopedAppSettings.h"
#include "DrawTestObjects.h"

#include "attributes/WebExportInfo.h"
#include "platform/graphics/CAlphaBitmapRC.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

// A web form and a control kind that takes part in its tab order.
class Form : public Group {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Form>(*this); }
    DrawObject* GetWebForm() override { return this; }
};

class Control : public Box {
public:
    using Box::Box;
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Control>(*this); }
    bool TakesTabOrder() const override { return true; }
};

struct HintsOn : ScopedAppSettings {
    HintsOn()
    {
        settings.Set(L"Frames Visible", true);
        settings.Set(L"Clean Design", false);
    }
};

int CountPainted(CAlphaBitmapRC& rc)
{
    int n = 0;
    for (int y = 0; y < rc.GetHeight(); ++y)
        for (int x = 0; x < rc.GetWidth(); ++x)
            n += (rc.GetPixel(x, y) >> 24) != 0;
    return n;
}

} // namespace

TEST(DrawObjectTabOrder, ControlsAndGroupsAsOnePictureAreTabbableInsideAForm)
{
    Form form;
    auto* control = new Control(1000, 1000);
    auto* plain = new Box(1000, 1000);
    auto* group = new Group;
    form.AppendChild(control);
    form.AppendChild(plain);
    form.AppendChild(group);
    EXPECT_TRUE(control->IsTabbable());
    EXPECT_FALSE(plain->IsTabbable());
    EXPECT_FALSE(group->IsTabbable());
    group->GetWebExportInfo(true)->treeOutputType = WebExportInfo::kSingleGraphic;
    EXPECT_TRUE(group->IsTabbable());
    Control outside(1000, 1000);
    EXPECT_FALSE(outside.IsTabbable()) << "no form around it";
}

TEST(DrawObjectTabOrder, TheBadgeShowsItsNumberOnScreenOnly)
{
    HintsOn hints;
    Form form;
    auto* control = new Control(64000, 64000);
    form.AppendChild(control);
    control->GetVisibleBBox(); // the boxes are computed before the badge is placed

    struct Case {
        int number;
        int drawMode;
        bool painted;
    };
    for (Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{7, 2, false}}) {
        control->SetTabOrderNumber(c.number);
        CAlphaBitmapRC rc(64, 64);
        rc.SetViewTransform(O2DLtScale(1.0 / 1000));
        rc.SetDrawMode(c.drawMode);
        EXPECT_EQ(control->DrawTabOrderBadge(rc), c.drawMode);
        EXPECT_EQ(CountPainted(rc) > 0, c.painted) << "number " << c.number << ", draw mode " << c.drawMode;
    }
    // The badge lies at the visible box's top-left corner, inside the box.
    const CRect badge = control->GetTabBadgeRect();
    EXPECT_GT(badge.left, 0);
    EXPECT_GT(badge.top, 0);
    EXPECT_LT(badge.right, 64000);
    EXPECT_GT(badge.Width(), 0);
}

TEST(DrawObjectTabOrder, AnActiveControlsBadgeUsesTheCaptionColours)
{
    HintsOn hints;
    Form form;
    auto* control = new Control(64000, 64000);
    form.AppendChild(control);
    control->SetTabOrderNumber(3);
    auto fillAtCorner = [&] {
        CAlphaBitmapRC rc(64, 64);
        rc.SetViewTransform(O2DLtScale(1.0 / 1000));
        control->DrawTabOrderBadge(rc);
        const CRect badge = control->GetTabBadgeRect();
        // Just inside the frame, away from the digit in the middle.
        return rc.GetPixel(badge.left / 1000 + 2, badge.top / 1000 + 2) & 0xFFFFFF;
    };
    EXPECT_EQ(fillAtCorner(), 0x000000u) << "inactive: dark badge";
    control->GetWebFormObjectInfo(true)->active = true;
    EXPECT_EQ(fillAtCorner(), 0x99B4D1u) << "active: caption blue";
}

TEST(DrawObjectTabOrder, TheVisibleBoxCoversTheBadgeBeforeItIsDrawnAndFollowsTheObject)
{
    Group group;
    auto* box = new Box(1000, 1000);
    group.AppendChild(box);
    EXPECT_EQ(group.GetVisibleBBox(), CRect(0, 0, 1000, 1000));
    group.SetTabOrderNumber(3);
    const CRect withBadge = group.GetVisibleBBox();
    EXPECT_EQ(withBadge.TopLeft(), CPoint(0, 0));
    EXPECT_GT(withBadge.right, 5000) << "three digits of 12 points are wider than the object";
    CRect expected(0, 0, 1000, 1000);
    expected |= group.GetTabBadgeRect();
    EXPECT_EQ(withBadge, expected);

    box->SetTransform(O2DLtGeneral(1, 0, 20000, 0, 1, 30000));
    box->Invalidate();
    const CRect moved = group.GetVisibleBBox();
    EXPECT_EQ(group.GetTabBadgeRect().TopLeft(), CPoint(20250, 30250));
    EXPECT_EQ(moved.Width(), withBadge.Width());
}
