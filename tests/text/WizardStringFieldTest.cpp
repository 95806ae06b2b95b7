#include "platform/story/CGlyphBreak.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/GlyphFieldUserDetails.h"
#include "text/GlyphFieldWizardString.h"
#include "text/TextStoryFactory.h"
#include "text/WizardFieldVisitors.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"

#include <gtest/gtest.h>

TEST(WizardStringField, ShowsItsTextBetweenPrefixAndPostfixOrItsNameWhereAsked)
{
    GlyphFieldWizardString field(L"Your name", L"");
    field.SetPrefix(L"by ");
    field.SetPostfix(L".");
    EXPECT_EQ(field.Expand(), L"");  // no prefix or postfix around nothing
    field.SetText(L"Ann");
    EXPECT_EQ(field.Expand(), L"by Ann.");
    Story::CLayout layout;
    layout.Set(Story::CLayout::kShowFieldDescription, true);
    {
        const Story::CGlyphField::ExpandingScope scope(layout);
        EXPECT_EQ(field.Expand(), L"{Your name}");
    }
    EXPECT_FALSE(field.IsEmailField());
    EXPECT_TRUE(GlyphFieldWizardString(L"[E]Mail", L"").IsEmailField());
    EXPECT_FALSE(GlyphFieldWizardString(L"[e", L"").IsEmailField());

    GlyphFieldWizardString copy(L"Your name", L"Ann");
    copy.SetPrefix(L"by ");
    copy.SetPostfix(L".");
    EXPECT_TRUE(copy.IsEqual(field));
    EXPECT_EQ(copy.GetHash(), field.GetHash());
    copy.SetPostfix(L"!");
    EXPECT_FALSE(copy.IsEqual(field));

    // Only the strings that are set are written; all come back.
    GlyphFieldWizardString read;
    auto out = OCClassPropertySession::Create();
    IClassProperty* node = out->GetFork(L"field", true);
    ASSERT_TRUE(field.WriteProperties(node));
    std::string xml;
    ASSERT_TRUE(WriteProperties(node, xml));
    auto in = OCClassPropertySession::Create();
    IClassProperty* back = in->GetFork(L"field", true);
    ASSERT_TRUE(XMLReadProperties(back, xml));
    ASSERT_TRUE(read.ReadProperties(back));
    EXPECT_TRUE(read.IsEqual(field));
}

TEST(WizardStringField, FillsEveryFieldOfANameWhateverItsCase)
{
    Story::CRoot root(GetTextStoryFactory(), 72);
    Kernel::CPtr<GlyphFieldWizardString> fields[3] = {
        Kernel::CPtr<GlyphFieldWizardString>(new GlyphFieldWizardString(L"Calendar Year", L"2026")),
        Kernel::CPtr<GlyphFieldWizardString>(new GlyphFieldWizardString(L"CALENDAR YEAR", L"2026")),
        Kernel::CPtr<GlyphFieldWizardString>(new GlyphFieldWizardString(L"Calendar", L"2026"))};
    for (int i = 0; i < 2; ++i) {
        Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
        root.Append(story.get());
        story->SetText(L"Year: ");
    }
    root.GetStory(0)->InsertPlaceHolder(6, fields[0].get());
    root.GetStory(1)->InsertPlaceHolder(0, fields[2].get());
    root.GetStory(1)->InsertPlaceHolder(7, fields[1].get());

    EXPECT_EQ(VisitorWizardFieldGlyph::Find(root, L"calendar year"), fields[1].get());  // the last in story order
    EXPECT_EQ(VisitorWizardFieldGlyph::Find(root, L"Month"), nullptr);
    EXPECT_EQ(ReplaceWizardFieldGlyph::SetAll(root, L"calendar year", L"2027"), 2u);
    EXPECT_EQ(fields[0]->GetText(), L"2027");
    EXPECT_EQ(fields[1]->GetText(), L"2027");
    EXPECT_EQ(fields[2]->GetText(), L"2026");
    EXPECT_EQ(ReplaceWizardFieldGlyph::SetAll(root, L"Calendar Year", L"2027"), 0u);
}

TEST(WizardStringField, FieldsOfANameBecomeUserDetailsFieldsInOneUndoableStep)
{
    Story::CRoot root(GetTextStoryFactory(), 72);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"To: , and ");
    Kernel::CPtr<GlyphFieldWizardString> first(new GlyphFieldWizardString(L"Your name", L"Name"));
    first->SetPrefix(L"Dear ");
    first->SetPostfix(L"\\n");
    Kernel::CPtr<GlyphFieldWizardString> second(new GlyphFieldWizardString(L"YOUR NAME", L"Name"));
    second->SetPostfix(L"!");
    Kernel::CPtr<GlyphFieldWizardString> other(new GlyphFieldWizardString(L"Company", L"Co"));
    story->InsertPlaceHolder(4, first.get());
    story->InsertPlaceHolder(7, other.get());
    story->InsertPlaceHolder(story->GetLength(), second.get());
    const std::wstring before = story->GetText();

    Kernel::CPtr<Story::CCmd> replace = ReplaceWizardFieldGlyph::ReplaceWithUserDetails(root, L"your name", 0, true);
    ASSERT_NE(replace, nullptr);
    const auto* a = dynamic_cast<const GlyphFieldUserDetails*>(story->GetPlaceHolder(4));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetField(), 0);
    EXPECT_EQ(a->GetPrefix(), L"Dear ");
    EXPECT_EQ(a->GetPostfix(), L"");  // the postfix became a real line break
    EXPECT_EQ(story->GetText()[5], Story::CGlyphBreak::kLineCharacter);
    EXPECT_EQ(story->GetPlaceHolder(8), other.get());
    const auto* b = dynamic_cast<const GlyphFieldUserDetails*>(story->GetPlaceHolder(story->GetLength() - 1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetPostfix(), L"!");
    EXPECT_EQ(ReplaceWizardFieldGlyph::ReplaceWithUserDetails(root, L"your name", 0, true), nullptr);

    ASSERT_TRUE(replace->Undo());
    EXPECT_EQ(story->GetText(), before);
    EXPECT_EQ(story->GetPlaceHolder(4), first.get());
    EXPECT_EQ(story->GetPlaceHolder(story->GetLength() - 1), second.get());
}
