// Layer effects of the selected objects: a whole set given and taken back,
// and one effect adjusted through its settings, compared whole before, after
// the first run, after undo and after redo.
#include "../SameSaved.h"

#include "attributes/ObStyle.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/objects/FeatherCmd.h"
#include "commands/objects/ReflectionCmd.h"
#include "commands/objects/ShadowCmd.h"
#include "objects/shapes/HotSpot.h"
#include "platform/raster/effects/CShadowEffect.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

const CShadowEffect* ShadowOf(DrawObject* o)
{
    const CLayerEffects* effects = o->GetLayerEffects(false);
    return effects ? effects->Get<CShadowEffect>(LayerEffect::kDropShadow) : nullptr;
}

Kernel::CPtr<ObStyle> StyleWith(uint32_t id)
{
    Kernel::CPtr<ObStyle> style(new ObStyle());
    style->GetAttBools().Add(id);
    return style;
}

} // namespace

TEST(EffectCommands, ASetOfEffectsReplacesEachObjectsOwnUntilUndone)
{
    CmdDoc d(1);
    QuickShape* plain = d.AddShape(0, CRect(0, 0, 20000, 20000));
    QuickShape* shadowed = d.AddShape(0, CRect(30000, 0, 50000, 20000));
    shadowed->EditLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->distance = 30;
    auto* spot = new HotSpot();
    d.PageSpread(0)->GetTopLayer()->AppendChild(spot);
    // An effects style leaves the object; a fill style stays.
    Kernel::CPtr<ObStyle> effectStyle = StyleWith(450), fillStyle = StyleWith(ObStyle::kObjectFill);
    plain->SetObjectStyle(effectStyle.get());
    shadowed->SetObjectStyle(fillStyle.get());

    CLayerEffects glow;
    glow.EditEffect(LayerEffect::kOuterGlow);
    const std::string before = d.Saved();
    Selection selection = d.Select({plain, spot, shadowed});
    d.Run(Kernel::CPtr<SelectionCmd>(new EffectsCmd(glow)), selection);
    const std::string after = d.Saved();
    auto done = [&] {
        for (DrawObject* o : {static_cast<DrawObject*>(plain), static_cast<DrawObject*>(shadowed)}) {
            ASSERT_NE(o->GetLayerEffects(false), nullptr);
            EXPECT_NE(o->GetLayerEffects(false)->GetEffect(LayerEffect::kOuterGlow), nullptr);
            EXPECT_EQ(ShadowOf(o), nullptr);
        }
        EXPECT_TRUE(!spot->GetLayerEffects(false) || !spot->GetLayerEffects(false)->IsAnyEnabled());
        EXPECT_EQ(plain->GetObjectStyle(), nullptr);
        EXPECT_EQ(shadowed->GetObjectStyle(), fillStyle.get());
    };
    done();
    vt::test::UndoRedoTwice(d, before, after, done, [&] {
        ASSERT_NE(ShadowOf(shadowed), nullptr);
        EXPECT_EQ(ShadowOf(shadowed)->distance, 30);
        EXPECT_EQ(plain->GetObjectStyle(), effectStyle.get());
    });
}

TEST(EffectCommands, AShadowAdjustedManyTimesUndoesToWhatItWasFirst)
{
    CmdDoc d(1);
    QuickShape* a = d.AddShape(0, CRect(0, 0, 20000, 20000));
    QuickShape* b = d.AddShape(0, CRect(30000, 0, 50000, 20000));
    a->EditLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->distance = 5;
    const std::string before = d.Saved();
    DropShadowParams settings;
    settings.distance = 10;
    Kernel::CPtr<ShadowCmd> command(new ShadowCmd(settings));
    Selection selection = d.Select({a, b});
    d.Run(command, selection);
    // The tool runs the same command again for each move of its control;
    // live moves say nothing to the views.
    for (double distance : {20.0, 40.0}) {
        command->GetSettings().distance = distance;
        d.log.Take();
        command->Apply(false);
        EXPECT_TRUE(d.log.hints.empty());
    }
    command->DoSelection(selection);
    EXPECT_EQ(ShadowOf(a)->distance, 40);
    EXPECT_EQ(ShadowOf(b)->distance, 40);
    const std::string after = d.Saved();
    vt::test::UndoRedoTwice(d, before, after, [&] { EXPECT_EQ(ShadowOf(b)->distance, 40); },
                            [&] { EXPECT_EQ(ShadowOf(a)->distance, 5); });
}

TEST(EffectCommands, OnlyAdjustmentsOfOneEffectOnTheSameObjectsMerge)
{
    CmdDoc d(1);
    QuickShape* a = d.AddShape(0, CRect(0, 0, 20000, 20000));
    QuickShape* b = d.AddShape(0, CRect(30000, 0, 50000, 20000));
    Selection both = d.Select({a, b}), one = d.Select({a});
    DropShadowParams near, far;
    near.distance = 3;
    far.distance = 60;
    Kernel::CPtr<ShadowCmd> first(new ShadowCmd(near));
    d.Run(first, both);
    const struct {
        const char* name;
        Kernel::CPtr<SelectionCmd> next;
        Selection* selection;
        bool merges;
    } rows[] = {
        {"a shadow on the same objects", Kernel::CPtr<SelectionCmd>(new ShadowCmd(far)), &both, true},
        {"a shadow on other objects", Kernel::CPtr<SelectionCmd>(new ShadowCmd(far)), &one, false},
        {"a feather", Kernel::CPtr<SelectionCmd>(new FeatherCmd()), &both, false},
        {"a reflection", Kernel::CPtr<SelectionCmd>(new ReflectionCmd()), &both, false},
        {"a set of effects", Kernel::CPtr<SelectionCmd>(new EffectsCmd(CLayerEffects())), &both, false},
    };
    for (const auto& row : rows) {
        row.next->SetSelection(*row.selection);
        EXPECT_EQ(first->CanMerge(row.next.get()), row.merges) << row.name;
    }
    // A merge passes the settings on and keeps the first run's saved ones.
    d.Run(rows[0].next, both);
    EXPECT_EQ(d.Stack().GetSize(), 1);
    EXPECT_EQ(first->GetSettings().distance, 60);
    EXPECT_EQ(ShadowOf(b)->distance, 60);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(ShadowOf(a), nullptr) << "a had no shadow before the first run";
}
