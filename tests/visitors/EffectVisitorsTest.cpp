#include "ModelSite.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "support/ScopedAppSettings.h"
#include "visitors/EffectPrintResolution.h"
#include "visitors/EffectsVisitor.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

DrawObject* WithShadow(DrawObject* object, int dpi)
{
    object->GetLayerEffects(true)->EditEffect(LayerEffect::kDropShadow)->SetEnabled(true);
    object->SetDpi(dpi);
    return object;
}

DrawObject* Child(Tree* parent, int index)
{
    Tree* t = parent->GetFirstChild();
    while (t && index-- > 0)
        t = t->GetNextSibling();
    return DrawObject::AsDrawObject(t);
}

} // namespace

TEST(EffectsVisitor, ChangesOnlyObjectsWithEffectsAtAnotherResolution)
{
    ModelSite site;
    DrawObject* at96 = WithShadow(Child(site.p0->GetTopLayer(), 1), 96);
    DrawObject* at150 = WithShadow(Child(site.p0->GetTopLayer(), 2), 150);
    DrawObject* plain = Child(site.p1->GetTopLayer(), 0);
    plain->SetDpi(96);
    at150->UpdateEffects();
    const bool validBefore = at150->IsEffectBitmapValid();

    EffectsVisitor effects;
    effects.RunForDocument(&site.doc, 150);
    EXPECT_EQ(at96->GetDpi(), 150);
    EXPECT_FALSE(at96->IsEffectDone());
    EXPECT_EQ(at150->GetDpi(), 150);
    EXPECT_EQ(at150->IsEffectBitmapValid(), validBefore); // left alone
    EXPECT_EQ(plain->GetDpi(), 96);                      // no effects

    // A refresh schedules every object with effects again.
    const uint64_t before = DrawObject::TickCount();
    EffectsVisitor refresh;
    refresh.RefreshAll(&site.doc);
    EXPECT_GE(at150->GetEffectDueTime(), before + EffectsVisitor::kUpdateDelayMs);
}

TEST(EffectPrintResolution, RaisesLowResolutionsForTheJobAndPutsThemBack)
{
    ModelSite site;
    ScopedAppSettings settings;
    settings.settings.Set(L"Effect Print DPI", 150);
    DrawObject* low = WithShadow(Child(site.p0->GetTopLayer(), 1), 96);
    DrawObject* high = WithShadow(Child(site.p0->GetTopLayer(), 2), 300);
    {
        EffectPrintResolution job(&site.doc, 0);
        job.Run();
        EXPECT_EQ(low->GetDpi(), 150);
        EXPECT_EQ(high->GetDpi(), 300);
    }
    EXPECT_EQ(low->GetDpi(), 96);
    EXPECT_EQ(high->GetDpi(), 300); // never lowered by printing
}
