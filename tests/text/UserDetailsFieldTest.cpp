#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/GlyphFieldUserDetails.h"
#include "text/GlyphFieldVariable.h"
#include "text/GlyphFieldVariableStore.h"
#include "text/TextStoryFactory.h"
#include "text/UserDetailsField.h"
#include "text/UserDetailsVisitors.h"
#include "text/userdetails/HomeUserDetails.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Puts a home set in place for the test and the user's own back afterwards.
class HomeSet {
public:
    HomeSet()
    {
        std::ifstream in(HomeUserDetails::GetFile(), std::ios::binary);
        if ((m_had = bool(in))) {
            std::ostringstream text;
            text << in.rdbuf();
            m_saved = text.str();
        }
    }
    ~HomeSet()
    {
        if (m_had)
            std::ofstream(HomeUserDetails::GetFile(), std::ios::binary) << m_saved;
        else
            std::filesystem::remove(HomeUserDetails::GetFile());
        InvalidateHomeUserDetails();
    }
    void Write(const std::wstring& name, const std::wstring& address3)
    {
        HomeUserDetails set;
        set.Set(L"UserName", name);
        set.Set(L"HomeAddress3", address3);
        std::wstring error;
        ASSERT_TRUE(set.Save(error)) << std::string(error.begin(), error.end());
        InvalidateHomeUserDetails();
    }

private:
    bool m_had = false;
    std::string m_saved;
};

} // namespace

TEST(UserDetailsField, TheTableNamesEveryFieldAndOutOfRangeNumbersReadAsTheFirst)
{
    using namespace UserDetailsField;
    EXPECT_STREQ(GetName(0), L"UserName");
    EXPECT_STREQ(GetName(18), L"WorkFax");
    EXPECT_STREQ(GetName(28), L"WorkUserName");
    EXPECT_EQ(GetGroup(28), kBusiness);  // numbered last, business all the same
    EXPECT_EQ(GetGroup(25), kCustom);
    EXPECT_STREQ(GetLabel(25), L"Custom4");
    EXPECT_STREQ(GetLabel(29), L"(Home) Name");
    EXPECT_STREQ(GetLabel(-1), L"(Home) Name");
    for (int i = 0; i < kCount; ++i)
        EXPECT_EQ(FromName(GetName(i)), i);
    EXPECT_EQ(FromName(L"username"), -1);
}

TEST(UserDetailsField, ShowsItsStoredValueUntilUpdatedFromTheCurrentSet)
{
    HomeSet home;
    home.Write(L"Ann Lee", L"");
    Kernel::CPtr<GlyphFieldUserDetails> name(new GlyphFieldUserDetails(0));
    name->SetPrefix(L"by ");
    EXPECT_EQ(name->Expand(), L"by Ann Lee");
    Kernel::CPtr<GlyphFieldUserDetails> line(new GlyphFieldUserDetails(3));
    line->SetPrefix(L"at ");
    EXPECT_EQ(line->Expand(), L"");  // no prefix around nothing
    Story::CLayout layout;
    EXPECT_TRUE(line->IsHideTrailingBreak(layout));
    EXPECT_FALSE(name->IsHideTrailingBreak(layout));
    layout.Set(Story::CLayout::kShowVariable, true);
    {
        const Story::CGlyphField::ExpandingScope scope(layout);
        EXPECT_EQ(name->Expand(), L"{(Home) Name}");
        EXPECT_EQ(GlyphFieldUserDetails(25).Expand(), L"{Custom4}");
    }

    Story::CRoot root(GetTextStoryFactory(), 72);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"From , .");
    story->InsertPlaceHolder(5, name.get());
    story->InsertPlaceHolder(8, line.get());
    EXPECT_EQ(VisitorUserDetailsFieldGlyph::Run(root), line.get());

    home.Write(L"Ann Kerr", L"Flat 2");
    EXPECT_EQ(name->Expand(), L"by Ann Lee");  // stored until updated
    EXPECT_EQ(UpdateUserDetailsFieldGlyph::Run(root), 2u);
    EXPECT_EQ(name->Expand(), L"by Ann Kerr");
    EXPECT_EQ(line->Expand(), L"at Flat 2");
    EXPECT_EQ(UpdateUserDetailsFieldGlyph::Run(root), 0u);

    GlyphFieldUserDetails other(0);
    other.SetPrefix(L"by ");
    other.SetValue(L"someone else");
    EXPECT_FALSE(other.IsEqual(*name));
    EXPECT_TRUE(other.IsEqual(*name, GlyphFieldUserDetails::kIgnoreValue));
}

TEST(UserDetailsField, PropertiesKeepTheFieldByName)
{
    GlyphFieldUserDetails fax;
    fax.SetValue(L"0113 496 0000");
    fax.SetPostfix(L"\n");
    auto out = OCClassPropertySession::Create();
    IClassProperty* node = out->GetFork(L"field", true);
    GlyphFieldUserDetails(0).WriteProperties(node);
    EXPECT_FALSE(node->HasAttribute(L"format"));  // field 0 is the default
    IClassProperty* second = out->GetFork(L"second", true);
    GlyphFieldUserDetails workFax;
    ASSERT_TRUE(workFax.ReadProperties(second));
    EXPECT_EQ(workFax.GetField(), 0);
    second->AddAttribute(L"format", CVariant(L"WorkFax"));
    second->AddAttribute(L"details", CVariant(L"0113 496 0000"));
    second->AddAttribute(L"postfix", CVariant(L"\n"));
    ASSERT_TRUE(workFax.ReadProperties(second));
    EXPECT_EQ(workFax.GetField(), 18);
    EXPECT_EQ(workFax.GetStoredValue(), L"0113 496 0000");

    std::string xml;
    IClassProperty* third = out->GetFork(L"third", true);
    workFax.WriteProperties(third);
    ASSERT_TRUE(WriteProperties(third, xml));
    auto in = OCClassPropertySession::Create();
    IClassProperty* back = in->GetFork(L"third", true);
    ASSERT_TRUE(XMLReadProperties(back, xml));
    GlyphFieldUserDetails read;
    ASSERT_TRUE(read.ReadProperties(back));
    EXPECT_TRUE(read.IsEqual(workFax));
    EXPECT_EQ(read.GetPostfix(), L"\n");
}

TEST(UserDetailsField, FieldsOfANumberBecomeGlobalVariableFields)
{
    HomeSet home;
    home.Write(L"Ann Lee", L"");
    GetGlobalVariableStore().Remove(L"Owner");
    Story::CRoot root(GetTextStoryFactory(), 72);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"By ");
    Kernel::CPtr<GlyphFieldUserDetails> name(new GlyphFieldUserDetails(0));
    name->SetPostfix(L"\\N");
    story->InsertPlaceHolder(3, name.get());
    story->InsertPlaceHolder(0, new GlyphFieldUserDetails(5));

    Kernel::CPtr<Story::CCmd> replace = ReplaceUserDetailsFieldWithVariable::Replace(root, nullptr, 0, L"Owner", true);
    ASSERT_NE(replace, nullptr);
    std::wstring value;
    EXPECT_TRUE(GetGlobalVariableStore().Lookup(L"Owner", value));
    EXPECT_EQ(value, L"Ann Lee");
    const auto* variable = dynamic_cast<const GlyphFieldVariable*>(story->GetPlaceHolder(4));
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->GetName(), L"Owner");
    EXPECT_EQ(variable->GetScope(), GlyphFieldVariable::kGlobal);
    EXPECT_EQ(variable->Expand(), L"Ann Lee");
    EXPECT_EQ(story->GetText()[5], Story::CGlyphBreak::kLineCharacter);
    EXPECT_NE(dynamic_cast<const GlyphFieldUserDetails*>(story->GetPlaceHolder(0)), nullptr);  // another number

    // A variable the store holds keeps its value.
    GetGlobalVariableStore().Set(L"Owner", L"Kept");
    ASSERT_TRUE(replace->Undo());
    EXPECT_EQ(story->GetPlaceHolder(4), name.get());
    ASSERT_NE(ReplaceUserDetailsFieldWithVariable::Replace(root, nullptr, 0, L"Owner", false), nullptr);
    GetGlobalVariableStore().Lookup(L"Owner", value);
    EXPECT_EQ(value, L"Kept");
    GetGlobalVariableStore().Remove(L"Owner");
}
