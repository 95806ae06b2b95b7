#include "attributes/ObStyle.h"
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/styles/CInstantEffect.h"
#include "attributes/styles/ObStyleAtt_Decoration.h"
#include "attributes/styles/ObStyleAtt_FilterEffect.h"
#include "attributes/styles/ObStyleAtt_ThreeD.h"
#include "attributes/styles/RegisterStyleAttributeClasses.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/decoration/DecorationObject.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/graphics/pictures/DocResource.h"
#include "support/TempDir.h"

#include <fstream>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

void Register()
{
    static const bool done = [] {
        OrvelGDI::RegisterGraphicsClasses();
        OrvelGDI::DocResource::RegisterClasses();
        OrvelGDI::CLtBitmap::RegisterClass();
        CLayerEffects::RegisterClasses();
        RegisterAttributeClasses();
        RegisterObjectClasses();
        RegisterDecorationClasses();
        RegisterStyleAttributeClasses();
        return true;
    }();
    (void)done;
}

std::string Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.Detach();
}

void Load(std::string bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// The style through the archive and through a property bag.
void ExpectStoredForms(ObStyle& style)
{
    ObStyle fromArchive;
    Load(Store([&](CArchive& ar) { style.Serialize(ar); }), [&](CArchive& ar) { fromArchive.Serialize(ar); });
    EXPECT_TRUE(fromArchive.IsSameAs(style)) << "archive";
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Style");
    style.GetProperties(node);
    ObStyle fromBag;
    ASSERT_TRUE(fromBag.SetProperties(node));
    EXPECT_TRUE(fromBag.IsSameAs(style)) << "named properties";
}

CLayerEffects ShadowAndBlur(bool shadowOn)
{
    CLayerEffects effects;
    effects.EditEffect(LayerEffect::kDropShadow)->SetEnabled(shadowOn);
    effects.EditEffect(LayerEffect::kBlur)->SetEnabled(true);
    return effects;
}

} // namespace

TEST(ObStyleAtt_FilterEffect, ComponentsRunInDisplayOrderWithTheThreeDBlurAndDepthTwice)
{
    Register();
    ObStyleAtt_FilterEffect att;
    att.SetScalableSource(CRect(0, 0, 1000, 1000));
    const auto& c = att.GetComponents();
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.front()->GetId(), 400u);
    EXPECT_EQ(c.back()->GetId(), 829u);
    int blurs = 0;
    for (const auto& component : c)
        blurs += component->GetId() == 782 ? 1 : 0;
    EXPECT_EQ(blurs, 2);
    // Building again adds nothing.
    const size_t count = c.size();
    att.SetScalableSource(CRect(0, 0, 2, 2));
    EXPECT_EQ(att.GetComponents().size(), count);
    EXPECT_EQ(att.FindComponent(575)->GetParent(), &att);
}

TEST(ObStyleAtt_FilterEffect, PropertiesAreEnabledWithTheirEffectAndTheStyleFollowsTheEffects)
{
    Register();
    const CLayerEffects effects = ShadowAndBlur(false);
    ObStyleAtt_FilterEffect att(&effects);
    att.BuildComponents();
    struct Case {
        uint32_t id;
        int effect;
        bool enabled;
    };
    for (const Case& k : {Case{401, 0, true}, {404, 0, false}, {563, 10, true}, {418, 9, false}, {829, -1, false},
                          {560, 10, true}, {783, 5, false}}) {
        EXPECT_EQ(ObStyleAtt_FilterEffect::EffectOfComponent(k.id), k.effect) << k.id;
        EXPECT_EQ(att.FindComponent(k.id)->IsEnabled(), k.enabled) << k.id;
    }

    ObStyle style;
    style.GetAttBools().Add(404); // a drop-shadow property of an effect that is off
    att.SyncStyleFlags(style);
    EXPECT_FALSE(style.GetAttBools().Contains(404));
    EXPECT_FALSE(style.GetAttBools().Contains(401));
    for (uint32_t id = 560; id < 570; ++id)
        EXPECT_TRUE(style.GetAttBools().Contains(id)) << id;
    EXPECT_FALSE(style.GetAttBools().Contains(570)) << "the group's end is not a property";
    EXPECT_FALSE(style.GetAttBools().Contains(825)) << "no feather held";
}

TEST(ObStyleAtt_FilterEffect, CopiesCompareAndSurviveBothStoredForms)
{
    Register();
    const CLayerEffects effects = ShadowAndBlur(true);
    auto owned = std::make_unique<ObStyleAtt_FilterEffect>(&effects);
    owned->SetScalableSource(CRect(0, 0, 40000, 30000));
    std::unique_ptr<ObStyleAtt> clone = owned->Clone();
    EXPECT_TRUE(clone->IsSameAs(owned.get()));
    const CLayerEffects other = ShadowAndBlur(false);
    static_cast<ObStyleAtt_FilterEffect&>(*clone).SetEffects(&other);
    EXPECT_FALSE(clone->IsSameAs(owned.get()));

    ObStyle style;
    style.SetAtt(std::move(owned), true);
    ExpectStoredForms(style);
}

TEST(ObStyleAtt_FilterEffect, AFirstSchemaRecordGetsTheThreeDBlurAndDepthAfterItsHeader)
{
    Register();
    const std::string bytes = Store([](CArchive& ar) {
        int schema = 1;
        OCFF::SerializeSchema(ar, schema);
        ObStyleAtt_Object base(ObStyleAtt_FilterEffect::kId);
        base.Serialize(ar);
        for (int32_t v : {0, 0, 10, 10})
            OCFF::Serialize(ar, v);
        ar.WriteObject(nullptr);
        ar << uint32_t(3);
        // Each its own object: the archive knows written objects by address.
        std::vector<std::unique_ptr<ObStyleAtt_FilterEffectComponent>> components;
        for (uint32_t id : {400u, 575u, 576u}) {
            components.push_back(std::make_unique<ObStyleAtt_FilterEffectComponent>(id));
            ar.WriteObject(components.back().get());
        }
    });
    ObStyleAtt_FilterEffect read;
    Load(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    std::vector<uint32_t> ids;
    for (const auto& c : read.GetComponents())
        ids.push_back(c->GetId());
    EXPECT_EQ(ids, (std::vector<uint32_t>{400, 575, 782, 783, 576}));
    EXPECT_EQ(read.GetScalableSource(), CRect(0, 0, 10, 10));
}

TEST(ObStyleAtt_Decoration, HoldsItsOwnDuplicateAndSurvivesBothStoredForms)
{
    Register();
    DecorationObject decoration;
    decoration.SetObjectName(L"Rope");
    auto owned = std::make_unique<ObStyleAtt_Decoration>(&decoration);
    ASSERT_NE(owned->GetDecoration(), nullptr);
    EXPECT_NE(owned->GetDecoration(), &decoration);
    EXPECT_FALSE(owned->HasTiles()) << "no art: applying it removes decorations";
    std::wstring name;
    owned->AppendName(name);
    EXPECT_EQ(name, L"Border");

    ObStyleAtt_Decoration empty;
    EXPECT_FALSE(empty.IsSameAs(owned.get()));
    std::unique_ptr<ObStyleAtt> clone = owned->Clone();
    EXPECT_TRUE(clone->IsSameAs(owned.get()));

    ObStyle style;
    style.SetAtt(std::move(owned), true);
    ExpectStoredForms(style);
}

namespace {

std::unique_ptr<CInstantEffect> Preset(const wchar_t* name, bool shadow)
{
    auto preset = std::make_unique<CInstantEffect>();
    preset->SetName(name);
    const CLayerEffects effects = ShadowAndBlur(shadow);
    preset->SetEffects(&effects);
    Kernel::CPtr<OrvelGDI::CLtBitmap> preview(new OrvelGDI::CLtBitmap);
    EXPECT_TRUE(preview->Create(4, 4, 32));
    preset->SetPreview(preview);
    return preset;
}

void ExpectSamePresets(const CInstantEffectsTable& a, const CInstantEffectsTable& b)
{
    ASSERT_EQ(a.GetEffects().size(), b.GetEffects().size());
    for (size_t i = 0; i < a.GetEffects().size(); ++i) {
        const CInstantEffect& x = *a.GetEffects()[i];
        const CInstantEffect& y = *b.GetEffects()[i];
        EXPECT_EQ(x.GetName(), y.GetName());
        ASSERT_NE(y.GetEffects(), nullptr);
        EXPECT_TRUE(x.GetEffects()->IsEqual(*y.GetEffects())) << i;
        ASSERT_NE(y.GetPreview(), nullptr);
        EXPECT_EQ(y.GetPreview()->GetWidth(), 4);
    }
}

} // namespace

TEST(CInstantEffectsTable, PresetsSurviveTheirFileAndTheArchive)
{
    Register();
    vt::test::TempDir dir;
    CInstantEffectsTable table;
    table.Add(Preset(L"Soft shadow", true));
    table.Add(Preset(L"Blur only", false));
    const std::filesystem::path file = dir / "presets.vtx";
    ASSERT_TRUE(table.SaveToFile(file));
    CInstantEffectsTable fromFile;
    ASSERT_TRUE(fromFile.LoadFromFile(file));
    ExpectSamePresets(table, fromFile);

    CInstantEffectsTable fromArchive;
    Load(Store([&](CArchive& ar) { table.Serialize(ar); }), [&](CArchive& ar) { fromArchive.Serialize(ar); });
    ExpectSamePresets(table, fromArchive);

    // An older preset file holds the table's archive record alone.
    vt::test::WriteFileBytes(dir / "legacy.vtx", Store([&](CArchive& ar) { table.Serialize(ar); }));
    CInstantEffectsTable fromLegacy;
    ASSERT_TRUE(fromLegacy.LoadFromFile(dir / "legacy.vtx"));
    ExpectSamePresets(table, fromLegacy);

    CInstantEffectsTable none;
    vt::test::WriteFileBytes(dir / "damaged.vtx", std::string("\x05\x00\x00\x00garbage", 11));
    EXPECT_FALSE(none.LoadFromFile(dir / "damaged.vtx"));
    EXPECT_FALSE(none.LoadFromFile(dir / "missing.vtx"));
    std::ofstream(dir / "empty.vtx");
    EXPECT_FALSE(none.LoadFromFile(dir / "empty.vtx"));
    EXPECT_TRUE(none.GetEffects().empty());
}

namespace {

ThreeDParameters Bevelled()
{
    ThreeDParameters p;
    p.extrusion = 36000.5;
    p.lens = 0.25;
    p.SetRotation(1, 0.7853981633974483);
    p.bevelDepth = 7200;
    p.bevelProfile = 3;
    p.material = {0.5, 0.75, 0.125, 0.0625};
    p.projection = 2;
    p.tilingDirection = 2;
    p.tile = true;
    p.flipRadial = true;
    p.antialiasing = 4;
    p.quality = 3;
    p.lights[7] = {true, 0x00FF80, 1.5, -0.25, true};
    return p;
}

} // namespace

TEST(ObStyleAtt_ThreeD, SettingsAndComponentsCopyCompareAndSurviveBothStoredForms)
{
    Register();
    const ThreeDParameters settings = Bevelled();
    auto owned = std::make_unique<ObStyleAtt_ThreeD>(&settings);
    owned->SetScalableSource(CRect(0, 0, 72000, 36000));
    ASSERT_EQ(owned->GetComponents().size(), 60u);
    EXPECT_EQ(owned->GetComponents()[20]->GetId(), 1008u) << "light 1 starts with its switch";
    std::unique_ptr<ObStyleAtt> clone = owned->Clone();
    EXPECT_TRUE(clone->IsSameAs(owned.get()));
    ThreeDParameters darker = settings;
    darker.lights[7].colour = 0;
    ObStyleAtt_ThreeD other(&darker);
    other.SetScalableSource(owned->GetScalableSource());
    EXPECT_FALSE(other.IsSameAs(owned.get()));
    ObStyleAtt_ThreeD none;
    none.SetScalableSource(owned->GetScalableSource());
    EXPECT_FALSE(none.IsSameAs(owned.get())) << "settings in one only";

    // Only a style that switches on a 3-D setting, with settings, applies.
    ObStyle style;
    EXPECT_FALSE(owned->AppliesWith(style));
    style.GetAttBools().Add(1058);
    EXPECT_TRUE(owned->AppliesWith(style)) << "light 8 inverted alone";
    EXPECT_FALSE(none.AppliesWith(style));
    ObStyle all;
    owned->IncludeAllIn(all);
    for (const auto& c : owned->GetComponents())
        EXPECT_TRUE(all.GetAttBools().Contains(c->GetId()));

    style.SetAtt(std::move(owned), true);
    ExpectStoredForms(style);
}

TEST(ObStyleAtt_ThreeD, AFirstSchemaListGetsEveryComponent)
{
    Register();
    const std::string bytes = Store([](CArchive& ar) {
        int schema = 1;
        OCFF::SerializeSchema(ar, schema);
        ObStyleAtt_Object base(ObStyleAtt_ThreeD::kId);
        base.Serialize(ar);
        for (int32_t v : {0, 0, 10, 10})
            OCFF::Serialize(ar, v);
        ar.WriteObject(nullptr);
        ar << uint32_t(2);
        std::vector<std::unique_ptr<ObStyleAtt_3DComponent>> components;
        for (uint32_t id : {1009u, 902u}) {
            components.push_back(std::make_unique<ObStyleAtt_3DComponent>(id));
            ar.WriteObject(components.back().get());
        }
    });
    ObStyleAtt_ThreeD read;
    Load(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_EQ(read.GetComponents().size(), 60u);
    EXPECT_EQ(read.GetComponents().front()->GetId(), 902u) << "today's order";
    EXPECT_EQ(read.GetComponents().back()->GetId(), 1058u);
    EXPECT_EQ(read.FindComponent(1009)->GetParent(), &read);
}
