// The text formatting of object styles: which properties a style applies to
// text, and the stored forms.
#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Text_GlyphAtts.h"
#include "attributes/ObStyleAtt_Text_ParaAtts.h"

#include "AttributeTestSupport.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"

#include <gtest/gtest.h>

using namespace attrtest;

namespace {

Story::CGlyphAttsDelta Characters()
{
    Story::CGlyphAttsDelta values;
    values.Add(Story::GlyphAttNo::kFontName, CVariant(std::wstring(L"DejaVu Serif")));
    values.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(1800)));
    values.Add(Story::GlyphAttNo::kBold, CVariant(int32_t(1)));
    values.Add(Story::GlyphAttNo::kItalic, CVariant(int32_t(1)));
    return values;
}

std::vector<uint32_t> Ids(const ObStyleAtt_Text& att)
{
    std::vector<uint32_t> ids;
    for (const auto& c : att.GetComponents())
        ids.push_back(c->GetId());
    return ids;
}

} // namespace

TEST(ObStyleAtt_Text, AStyleChangesOnlyTheTextPropertiesItSwitchesOn)
{
    RegisterAttributeClasses();
    const Story::CGlyphAttsDelta values = Characters();
    ObStyleAtt_Text_GlyphAtts characters(&values);
    characters.BuildComponents();
    ObStyle style;
    EXPECT_FALSE(characters.HasIncludedComponent(style));
    style.GetAttBools().Add(108);
    EXPECT_TRUE(characters.HasIncludedComponent(style));
    // Only the height.
    std::unique_ptr<Story::CAttsDelta> change = characters.MakeTextDelta(style);
    ASSERT_NE(change, nullptr);
    EXPECT_NE(dynamic_cast<Story::CGlyphAttsDelta*>(change.get()), nullptr);
    ASSERT_EQ(change->GetValues().size(), 1u);
    EXPECT_EQ(change->Get(Story::GlyphAttNo::kSize)->ToInt(), 1800);
    // Font face and bold too; a property the values do not hold adds nothing.
    style.GetAttBools().Add(107);
    style.GetAttBools().Add(109);
    style.GetAttBools().Add(112);
    change = characters.MakeTextDelta(style);
    EXPECT_EQ(change->GetValues().size(), 3u);
    EXPECT_FALSE(change->Has(Story::GlyphAttNo::kItalic));

    Story::CParaAttsDelta layout;
    layout.Add(Story::ParaAttNo::kFirstIndent, CVariant(int32_t(18000)));
    layout.Add(Story::ParaAttNo::kAlignment, CVariant(int32_t(2)));
    ObStyleAtt_Text_ParaAtts paragraphs(&layout);
    paragraphs.BuildComponents();
    EXPECT_FALSE(paragraphs.HasIncludedComponent(style)) << "character ids are not paragraph ones";
    style.GetAttBools().Add(203);
    change = paragraphs.MakeTextDelta(style);
    ASSERT_NE(dynamic_cast<Story::CParaAttsDelta*>(change.get()), nullptr);
    ASSERT_EQ(change->GetValues().size(), 1u);
    EXPECT_EQ(change->Get(Story::ParaAttNo::kFirstIndent)->ToInt(), 18000);
    EXPECT_FALSE(paragraphs.FindComponent(202)->IsAdvanced());
    EXPECT_TRUE(paragraphs.FindComponent(203)->IsAdvanced());
}

TEST(ObStyleAtt_Text, CopiesCompareValuesAndComponents)
{
    RegisterAttributeClasses();
    const Story::CGlyphAttsDelta values = Characters();
    ObStyleAtt_Text_GlyphAtts a(&values);
    a.BuildComponents();
    std::unique_ptr<ObStyleAtt> clone = a.Clone();
    EXPECT_TRUE(clone->IsSameAs(&a));
    EXPECT_EQ(static_cast<ObStyleAtt_Text&>(*clone).GetComponents().front()->GetParent(), clone.get());

    // Equal values, different components: not the same.
    ObStyleAtt_Text_GlyphAtts fewer(&values);
    EXPECT_FALSE(fewer.IsSameAs(&a));
    // Same components, other values: not the same.
    ObStyleAtt_Text_GlyphAtts other;
    other.BuildComponents();
    EXPECT_FALSE(other.IsSameAs(&a));

    // A copy from a shorter list keeps its own marks for the ids the source lacks.
    a.FindComponent(108)->SetAdvanced(true);
    a.FindComponent(122)->SetAdvanced(false);
    ObStyleAtt_Text_GlyphAtts target;
    target.CopyFrom(a);
    EXPECT_TRUE(target.IsSameAs(&a));
    EXPECT_TRUE(target.FindComponent(108)->IsAdvanced());
}

TEST(ObStyleAtt_Text, SurvivesBothStoredFormsInsideAStyle)
{
    RegisterAttributeClasses();
    const Story::CGlyphAttsDelta values = Characters();
    auto characters = std::make_unique<ObStyleAtt_Text_GlyphAtts>(&values);
    characters->BuildComponents();
    characters->FindComponent(110)->SetAdvanced(true);
    Story::CParaAttsDelta layout;
    layout.Add(Story::ParaAttNo::kTabs, CVariant(std::wstring(L"36000:L;72000:R")));
    auto paragraphs = std::make_unique<ObStyleAtt_Text_ParaAtts>(&layout);
    paragraphs->BuildComponents();
    ObStyle style;
    style.SetAtt(std::move(characters), true);
    style.SetAtt(std::move(paragraphs), true);

    ObStyle fromArchive;
    LoadRecord(fromArchive, StoreRecord(style));
    EXPECT_TRUE(fromArchive.IsSameAs(style));
    auto* read = DynamicDowncast<ObStyleAtt_Text_GlyphAtts>(fromArchive.GetAtt(101));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetComponents()[5]->GetParent(), read);

    Bag bag;
    style.GetProperties(bag.node);
    ObStyle fromBag;
    ASSERT_TRUE(fromBag.SetProperties(bag.node));
    EXPECT_TRUE(fromBag.IsSameAs(style));
    auto* readPara = DynamicDowncast<ObStyleAtt_Text_ParaAtts>(fromBag.GetAtt(200));
    ASSERT_NE(readPara, nullptr);
    EXPECT_EQ(readPara->GetStoredValues()->Get(Story::ParaAttNo::kTabs)->ToString(), L"36000:L;72000:R");
}

TEST(ObStyleAtt_Text, AFirstVersionListGetsTheHighlightAfterTheTextFill)
{
    RegisterAttributeClasses();
    ObStyleAtt_Text_GlyphAtts source;
    source.BuildComponents();
    // The list as the first version wrote it: no 127.
    std::vector<std::unique_ptr<ObStyleAtt_TextComponent>> old;
    for (const auto& c : source.GetComponents())
        if (c->GetId() != 127)
            old.push_back(std::make_unique<ObStyleAtt_TextComponent_GlyphAtts>(c->GetId(), nullptr, c->IsAdvanced()));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 1;
        OCFF::SerializeSchema(ar, schema);
        source.ObStyleAtt::Serialize(ar);
        ar << uint32_t(old.size());
        for (const auto& c : old)
            ar.WriteObject(c.get());
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    ObStyleAtt_Text read;
    read.ObStyleAtt_Text::Serialize(ar);
    const std::vector<uint32_t> ids = Ids(read);
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids[0], 102u);
    EXPECT_EQ(ids[1], 127u);
    EXPECT_FALSE(read.FindComponent(127)->IsAdvanced());
    EXPECT_EQ(ids.size(), Ids(source).size());
}
