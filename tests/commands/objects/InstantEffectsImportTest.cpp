// A file of instant-effect presets imported as a category of object styles,
// in one undoable step.
#include "../CommandTestDoc.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategory.h"
#include "attributes/ObStyleSheet.h"
#include "attributes/styles/CInstantEffect.h"
#include "attributes/styles/ObStyleAtt_FilterEffect.h"
#include "attributes/styles/RegisterStyleAttributeClasses.h"
#include "commands/objects/LimneraEffectsImporter.h"
#include "commands/objects/ObjectStyleSheetCmd.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

void RegisterPresetClasses()
{
    static const bool done = [] {
        OrvelGDI::CLtBitmap::RegisterClass();
        CLayerEffects::RegisterClasses();
        RegisterStyleAttributeClasses();
        return true;
    }();
    (void)done;
}

std::unique_ptr<CInstantEffect> Preset(const wchar_t* name, double shadowDistance)
{
    auto preset = std::make_unique<CInstantEffect>();
    preset->SetName(name);
    CLayerEffects effects;
    effects.Edit<CShadowEffect>(LayerEffect::kDropShadow)->SetDistance(shadowDistance);
    effects.EditEffect(LayerEffect::kDropShadow)->SetEnabled(true);
    preset->SetEffects(&effects);
    return preset;
}

double ShadowDistance(const ObStyle& style)
{
    const auto* att = dynamic_cast<const ObStyleAtt_FilterEffect*>(style.GetAtt(ObStyle::kFilterEffects));
    if (!att || !att->GetEffects())
        return -1;
    const auto* shadow = att->GetEffects()->Get<CShadowEffect>(LayerEffect::kDropShadow);
    return shadow ? shadow->GetDistance() : -1;
}

} // namespace

TEST(InstantEffectsImport, EachPresetBecomesAStyleOfANewCategoryInOneStep)
{
    RegisterPresetClasses();
    CmdDoc d{1};
    vt::test::TempDir dir;
    CInstantEffectsTable table;
    table.Add(Preset(L"Far shadow", 40000));
    table.Add(Preset(L"Near shadow", 5000));
    ASSERT_TRUE(table.SaveToFile(dir / "Shadows.vtx"));
    ObStyleSheet* sheet = ObjectStyleSheetCmd::DocumentSheet(&d.doc);
    const size_t before = sheet->GetCategories().size();

    LimneraEffectsImporter import(dir / "Shadows.vtx", &d.doc, nullptr);
    EXPECT_TRUE(import.IsComplete());
    ObStyleCategory* category = import.GetCategory();
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->GetName(), L"Shadows");
    ASSERT_EQ(sheet->GetCategories().size(), before + 1);
    EXPECT_EQ(sheet->GetCategories().back().get(), category);
    ASSERT_EQ(category->GetStyles().size(), 2u);
    EXPECT_EQ(category->GetStyles()[0]->GetLabel(), L"Far shadow");
    EXPECT_EQ(category->GetStyles()[1]->GetLabel(), L"Near shadow");
    // The presets' units are a thousandth of the document's.
    EXPECT_DOUBLE_EQ(ShadowDistance(*category->GetStyles()[0]), 40);
    EXPECT_DOUBLE_EQ(ShadowDistance(*category->GetStyles()[1]), 5);

    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(sheet->GetCategories().size(), before) << "one undo takes the category and its styles";
    ASSERT_TRUE(d.Stack().Redo());
    ASSERT_EQ(sheet->GetCategories().size(), before + 1);
    EXPECT_EQ(sheet->GetCategories().back()->GetStyles().size(), 2u);
}

TEST(InstantEffectsImport, AFileThatCannotBeReadGivesAnEmptyCategory)
{
    RegisterPresetClasses();
    CmdDoc d{1};
    vt::test::TempDir dir;
    LimneraEffectsImporter import(dir / "Missing.vtx", &d.doc, nullptr);
    EXPECT_FALSE(import.IsComplete());
    ASSERT_NE(import.GetCategory(), nullptr);
    EXPECT_EQ(import.GetCategory()->GetName(), L"Missing");
    EXPECT_TRUE(import.GetCategory()->GetStyles().empty());
    EXPECT_EQ(ObjectStyleSheetCmd::DocumentSheet(&d.doc)->GetCategories().back().get(), import.GetCategory());
}
