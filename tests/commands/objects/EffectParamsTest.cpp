// The layer-effect settings records: their conversions to and from the
// effects, their stored forms and their switches.
#include "commands/objects/DropShadowParams.h"
#include "commands/objects/FeatherParams.h"
#include "commands/objects/ReflectionParams.h"
#include "commands/objects/RegisterCommandClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/raster/effects/CFeatherEffect.h"
#include "platform/raster/effects/CReflectionEffect.h"
#include "platform/raster/effects/CShadowEffect.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(EffectParams, ShadowSettingsReachTheEffectInItsUnitsAndComeBack)
{
    const struct {
        const char* name;
        double intensity, opacity;
        uint32_t colour;
        double effectIntensity;
        int32_t effectOpacity;
        uint32_t effectColour;
        double readIntensity; // a half rounds to the even neighbour
    } rows[] = {
        {"none", 0, 1.0, 0, 1, 255, 0, 0},
        {"half", 0.5, 0.999, 255, 5.5, 254, 0xFF0000, 4.0 / 9},
        {"full", 1.0, 0.4, 0x00FF00, 10, 102, 0x00FF00, 1.0},
        {"a third", 1.0 / 3, 0.0, 0x123456, 4, 0, 0x563412, 1.0 / 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DropShadowParams params;
        params.intensity = row.intensity;
        params.opacity = row.opacity;
        params.colour = row.colour;
        params.distance = 12;
        params.angle = 1.25;
        params.lock = CShadowEffect::kLockBottom;
        CShadowEffect effect;
        params.WriteTo(&effect);
        EXPECT_NEAR(effect.GetIntensity(), row.effectIntensity, 1e-9);
        EXPECT_EQ(effect.opacity, row.effectOpacity);
        EXPECT_EQ(effect.colour, row.effectColour);
        EXPECT_EQ(effect.GetDistance(), 12);
        EXPECT_EQ(effect.GetLock(), CShadowEffect::kLockBottom);

        DropShadowParams back;
        back.ReadFrom(&effect);
        EXPECT_NEAR(back.intensity, row.readIntensity, 1e-9);
        EXPECT_EQ(back.colour, row.colour);
        EXPECT_NEAR(back.opacity, row.effectOpacity / 255.0, 1e-12);
        EXPECT_EQ(back.angle, 1.25);
        EXPECT_TRUE(back.forceRegenerate) << "a fresh reading rebuilds the effect";
    }
}

TEST(EffectParams, FeatherAndReflectionReachTheirEffects)
{
    FeatherParams feather;
    feather.opacity = 0.5;
    feather.blur = 9;
    CFeatherEffect featherEffect;
    feather.WriteTo(&featherEffect);
    EXPECT_EQ(featherEffect.opacity, 127);
    EXPECT_EQ(featherEffect.blur, 9);
    FeatherParams featherBack;
    featherBack.ReadFrom(&featherEffect);
    EXPECT_NEAR(featherBack.opacity, 127 / 255.0, 1e-12);

    ReflectionParams reflection;
    reflection.on = false;
    reflection.height = 0.3;
    CReflectionEffect reflectionEffect;
    reflection.WriteTo(&reflectionEffect);
    EXPECT_FALSE(reflectionEffect.IsEnabled());
    EXPECT_EQ(reflectionEffect.GetHeight(), 0.3);
    EXPECT_EQ(reflectionEffect.GetOpacity(), 0.5);
}

TEST(EffectParams, SwitchingOnStartsFromTheUsualSettingsOnlyWhenOff)
{
    DropShadowParams shadow;
    shadow.intensity = 0.7;
    shadow.blur = 20;
    shadow.SetOn(true);
    EXPECT_EQ(shadow.intensity, 0.7) << "already on: kept";
    shadow.SetOn(false);
    shadow.SetOn(true);
    EXPECT_EQ(shadow.intensity, 0);
    EXPECT_EQ(shadow.opacity, 0.4);
    EXPECT_EQ(shadow.blur, 7.0);

    FeatherParams feather;
    feather.on = false;
    feather.blur = 1;
    feather.SetOn(true);
    EXPECT_EQ(feather.blur, 5.0);
    ReflectionParams reflection;
    reflection.on = false;
    reflection.height = 0.1;
    reflection.SetOn(true);
    EXPECT_EQ(reflection.height, 0.8);
}

TEST(EffectParams, ACopyRebuildsNothingButAnAssignmentKeepsTheSwitch)
{
    DropShadowParams fresh;
    fresh.forceRegenerate = true;
    fresh.blur = 3;
    DropShadowParams copy(fresh);
    EXPECT_FALSE(copy.forceRegenerate);
    EXPECT_EQ(copy.blur, 3);
    DropShadowParams assigned;
    assigned.Assign(fresh);
    EXPECT_TRUE(assigned.forceRegenerate);
}

TEST(EffectParams, PropertyFormsWriteWhatTheyShouldAndReadBack)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* empty = session->GetFork(L"default", true);
    ASSERT_TRUE(DropShadowParams().GetProperties(empty));
    EXPECT_TRUE(empty->GetAttributes().empty()) << "a default shadow writes no key";

    DropShadowParams shadow;
    shadow.on = false;
    shadow.distance = 4.5;
    shadow.colour = 0x0000FF;
    shadow.lock = 2;
    shadow.blur = 11;
    IClassProperty* bag = session->GetFork(L"shadow", true);
    ASSERT_TRUE(shadow.GetProperties(bag));
    EXPECT_EQ(bag->GetAttributes().size(), 5u);
    DropShadowParams shadowBack;
    ASSERT_TRUE(shadowBack.SetProperties(bag));
    EXPECT_FALSE(shadowBack.on);
    EXPECT_EQ(shadowBack.distance, 4.5);
    EXPECT_EQ(shadowBack.colour, 0x0000FFu);
    EXPECT_EQ(shadowBack.lock, 2);
    EXPECT_EQ(shadowBack.blur, 11);

    // The feather always writes its four keys; a key missing on reading
    // leaves the field as it was.
    IClassProperty* featherBag = session->GetFork(L"feather", true);
    ASSERT_TRUE(FeatherParams().GetProperties(featherBag));
    EXPECT_EQ(featherBag->GetAttributes().size(), 4u);
    featherBag->RemoveAttribute(L"Blur");
    FeatherParams feather;
    feather.blur = 2;
    feather.opacity = 0.1;
    ASSERT_TRUE(feather.SetProperties(featherBag));
    EXPECT_EQ(feather.blur, 2);
    EXPECT_EQ(feather.opacity, 1.0);
}

TEST(EffectParams, AnOlderShadowRecordStopsAfterItsBlur)
{
    RegisterCommandClasses();
    // A record of the first schema (no lock, no regenerate switch) and a
    // current one after it, as an older file holds them.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        const char* name = "DropShadowParams";
        ar << uint16_t(0xFFFF) << uint16_t(1) << uint16_t(std::strlen(name));
        ar.Write(name, std::strlen(name));
        ar << true;
        for (double d : {3.0, 0.5, 0.0, 0.0, 1.0, 1.0})
            ar << d;
        ar << uint32_t(0x0000FF);
        for (double d : {0.25, 0.8, 6.0})
            ar << d;
        DropShadowParams current;
        current.lock = 3;
        current.blur = 9;
        ar.WriteObject(&current);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(DropShadowParams)));
    std::unique_ptr<CObject> second(ar.ReadObject(RUNTIME_CLASS(DropShadowParams)));
    auto* older = dynamic_cast<DropShadowParams*>(first.get());
    auto* newer = dynamic_cast<DropShadowParams*>(second.get());
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(older->distance, 3.0);
    EXPECT_EQ(older->blur, 6.0);
    EXPECT_EQ(older->lock, -1) << "kept as it was";
    EXPECT_EQ(newer->lock, 3);
    EXPECT_EQ(newer->blur, 9);
}
