#include "TileTestSupport.h"
#include "../DocumentTestObjects.h"

#include "document/Layout.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/tile/TileLogo.h"
#include "objects/shapes/GroupObject.h"
#include "platform/common/config/OCAttributesMgr.h"

#include <gtest/gtest.h>

using vt::test::PlacedObject;
using vt::test::TiledDoc;

namespace {

constexpr int32_t kMargin = 10000;

struct LogoView {
    explicit LogoView(bool fixed = false)
    {
        settings.Set(L"Logo Canvas Fixed", fixed);
        SetAppSettingsSource(&settings);
        d.engine.SetViewMode(TileEngine::kModeLogo, 0);
        logo = static_cast<TileLogo*>(d.engine.GetModel());
        Layout layout;
        layout.SetMargins(CRect(kMargin, kMargin, kMargin, kMargin));
        logo->ApplyCanvasLayout(layout); // no canvas yet: the layout waits for one
    }
    ~LogoView() { SetAppSettingsSource(nullptr); }
    CRect Canvas() const { return logo->GetLogoSpreadRect(); }

    OCAttributesMgr settings;
    TiledDoc d{1};
    TileLogo* logo = nullptr;
};

} // namespace

TEST(TileLogo, CanvasGoesRoundTheSelectionAndFollowsItUnlessFixed)
{
    LogoView v;
    EXPECT_EQ(v.logo->GetExtent(), CRect(0, 0, 72000, 72000)) << "one inch without a selection";
    EXPECT_EQ(v.logo->GetSpread(5), v.d.doc.GetTypedSpread(KendrelDoc::TYPED_LOGO, false));
    EXPECT_EQ(v.logo->GetSpreadIndexAtPoint(CPoint(-999999, 5)), 0);

    PlacedObject a(CRect(100000, 100000, 140000, 120000));
    Selection selection(&v.d.doc, &a);
    v.logo->SetSelection(&selection);
    EXPECT_EQ(v.Canvas(), CRect(90000, 90000, 150000, 130000));
    EXPECT_EQ(v.logo->GetExtent(), CRect(100000 - 80000, 100000 - 80000, 140000 + 80000, 120000 + 80000));

    // A new part to the right: the canvas grows round the design area's centre.
    PlacedObject b(CRect(150000, 105000, 170000, 115000));
    Selection added(&v.d.doc, &b);
    v.d.engine.OnUpdate(TileLogo::kHintSelected, &added);
    ASSERT_EQ(v.logo->GetSelection()->GetCount(), 2);
    v.d.engine.OnUpdate(TileLogo::kHintObjectsChanged, nullptr);
    // Centre (120000, 110000): half-extents 50000 across, 10000 down.
    EXPECT_EQ(v.Canvas(), CRect(60000, 90000, 180000, 130000));
    EXPECT_FALSE(v.d.view.invalidated.empty());

    v.d.engine.OnUpdate(TileLogo::kHintDeselected, &added);
    EXPECT_EQ(v.logo->GetSelection()->GetCount(), 1);
    v.logo->FitCanvasToSelection();
    EXPECT_EQ(v.Canvas(), CRect(100000 - 72000, 100000 - 72000, 140000 + 72000, 120000 + 72000));
}

TEST(TileLogo, AFixedCanvasMovesOnlyWhenForced)
{
    LogoView v(true);
    EXPECT_TRUE(v.logo->IsCanvasFixed());
    PlacedObject a(CRect(0, 0, 40000, 20000));
    Selection selection(&v.d.doc, &a);
    v.logo->SetSelection(&selection);
    const CRect canvas = v.Canvas();
    PlacedObject b(CRect(0, 0, 200000, 20000));
    Selection added(&v.d.doc, &b);
    v.d.engine.OnUpdate(TileLogo::kHintObjectsAdded, &added);
    v.d.engine.OnUpdate(TileLogo::kHintCanvasRefit, nullptr);
    EXPECT_EQ(v.Canvas(), canvas);
    v.logo->FitCanvas(nullptr, true);
    EXPECT_GT(v.Canvas().Width(), 200000);
}

TEST(TileLogo, NewObjectsJoinTheSingleSelectedGroup)
{
    LogoView v;
    PlacedObject loose(CRect(0, 0, 10, 10));
    EXPECT_EQ(v.logo->FindHostForObject(&loose), nullptr) << "no selection";
    GroupObject group;
    Selection one(&v.d.doc, &group);
    v.logo->SetSelection(&one);
    EXPECT_EQ(v.logo->FindHostForObject(&loose), &group);
    EXPECT_NE(v.logo->FindHostForObject(&group), &group) << "never its own host";
    v.logo->SetSelection(nullptr);
    EXPECT_EQ(v.logo->GetSelection(), nullptr);
}

TEST(TileLogo, TheDocumentsDefaultLogoLayoutGivesTheCanvasItsMargins)
{
    OCAttributesMgr settings;
    SetAppSettingsSource(&settings);
    TiledDoc d{1};
    Layout stored;
    stored.SetMargins(CRect(20000, 5000, 20000, 5000));
    ASSERT_TRUE(d.doc.GetDocSettings().Set(L"DefaultLogoLayout", stored));
    d.engine.SetViewMode(TileEngine::kModeLogo, 0);
    auto* logo = static_cast<TileLogo*>(d.engine.GetModel());
    PlacedObject a(CRect(100000, 100000, 140000, 120000));
    Selection selection(&d.doc, &a);
    logo->SetSelection(&selection);
    EXPECT_EQ(logo->GetLogoSpreadRect(), CRect(80000, 95000, 160000, 125000));
    SetAppSettingsSource(nullptr);
}
