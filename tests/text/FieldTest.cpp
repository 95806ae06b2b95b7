#include "platform/common/props/OCClassPropertySession.h"
#include "platform/story/CFactory.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "text/FindReplaceTool.h"
#include "text/GlyphFieldDateTime.h"
#include "text/GlyphFieldDocInfo.h"
#include "text/StoryRoot.h"
#include "text/WebGlyphAnchor.h"

#include <gtest/gtest.h>

namespace {

class Site : public IStoryRootHost {
public:
    CObject* GetDocumentObject() const override { return nullptr; }
    CObject* GetColourSchemeTable() const override { return nullptr; }
    void* GetResourceManager() const override { return nullptr; }
    void* GetMailMergeProvider() const override { return nullptr; }
    std::wstring GetDocInfo(int kind) const override
    {
        return kind == GlyphFieldDocInfo::kSiteName ? L"My Site" : kind == GlyphFieldDocInfo::kAuthor ? L"Ann" : L"";
    }
};

} // namespace

TEST(FieldTest, DatesAndTimesTakeTheirFormats)
{
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    when.tm_sec = 9;
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"14:07:09"},       {1, L"14:07"},         {100, L"5/3/26"},    {101, L"05 March 2026"},
        {102, L"3/5/26"},       {103, L"Thursday, March 5, 2026"},          {104, L"5 March, 2026"},
        {105, L"March 5, 2026"}, {106, L"5-Mar-26"},   {107, L"March, 26"}, {108, L"Mar 26"},
        {5, L""},               {99, L""},             {110, L""},
    };
    for (const auto& [format, text] : cases)
        EXPECT_EQ(FormatDateTimeField(format, &when), text) << format;
    EXPECT_NE(FormatDateTimeField(2, &when).find(L"2:07"), std::wstring::npos);
    EXPECT_FALSE(FormatDateTimeField(4, &when).empty());    // the locale's own forms
    EXPECT_FALSE(FormatDateTimeField(109, &when).empty());
    EXPECT_FALSE(GlyphFieldDateTime().GetValue().empty());  // now
}

TEST(FieldTest, SiteInformationComesFromTheDocumentOrShowsItsLabel)
{
    Site site;
    StoryRoot root(&site, nullptr);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    Kernel::CPtr<Story::CLayout> layout(new Story::CLayout);
    root.Append(story.get());
    story->AppendLayout(layout.get());
    Kernel::CPtr<GlyphFieldDocInfo> name(new GlyphFieldDocInfo(GlyphFieldDocInfo::kSiteName));
    Kernel::CPtr<GlyphFieldDocInfo> odd(new GlyphFieldDocInfo(42));
    {
        const Story::CGlyphField::ExpandingScope scope(*layout);
        EXPECT_EQ(name->Expand(), L"My Site");
        EXPECT_EQ(odd->GetKind(), GlyphFieldDocInfo::kTitle);  // out of the table: the title
        layout->Set(Story::CLayout::kShowFieldDescription, true);
        EXPECT_EQ(name->Expand(), L"{Site Name}");
        EXPECT_EQ(GlyphFieldDateTime().Expand(), L"{Date Modified}");
    }
    EXPECT_EQ(name->Expand(), L"");  // outside composition there is no document to ask

    // Stored by name; a date field whose format is missing reads as format 0.
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"document", true);
    ASSERT_TRUE(GlyphFieldDocInfo(GlyphFieldDocInfo::kAuthor).WriteProperties(node));
    EXPECT_EQ(node->GetAttributeStr(L"format"), L"Author");
    GlyphFieldDocInfo read;
    ASSERT_TRUE(read.ReadProperties(node));
    EXPECT_EQ(read.GetKind(), GlyphFieldDocInfo::kAuthor);
    GlyphFieldDateTime date(103);
    ASSERT_TRUE(date.ReadProperties(session->GetFork(L"empty", true)));
    EXPECT_EQ(date.GetFormat(), 0);

    // Find and replace names them: "^Fd" and "^Fs".
    story->SetText(L"x y");
    story->InsertPlaceHolder(2, name.get());
    story->InsertPlaceHolder(1, new GlyphFieldDateTime);
    FindReplaceTool tool;
    FindMatch match;
    ASSERT_TRUE(tool.SetFindText(L"^Fs", true));
    ASSERT_TRUE(tool.SearchRange(FindReplaceTool::kAllStories, false, *story, 0, story->GetLength(), match));
    EXPECT_EQ(match.from, 3u);
    ASSERT_TRUE(tool.SetFindText(L"^Fd", true));
    ASSERT_TRUE(tool.SearchRange(FindReplaceTool::kAllStories, false, *story, 0, story->GetLength(), match));
    EXPECT_EQ(match.from, 1u);
}

TEST(FieldTest, WebAnchorsKeepTheirNavigationSettings)
{
    AnchorInfo info;
    info.SetIncludeInNav(true);
    info.SetTitle(L"Prices");
    WebGlyphAnchor anchor(L"prices", info);
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"document", true);
    ASSERT_TRUE(anchor.WriteProperties(node));
    WebGlyphAnchor read;
    ASSERT_TRUE(read.ReadProperties(node));
    EXPECT_TRUE(read.IsEqual(anchor));
    info.SetTitle(L"Costs");
    EXPECT_FALSE(WebGlyphAnchor(L"prices", info).IsEqual(anchor));  // same name, other title

    // The older form keeps the settings on the anchor's own node.
    IClassProperty* old = session->GetFork(L"old", true);
    old->AddAttribute(L"Name", CVariant(std::wstring(L"top")));
    old->AddAttribute(L"IncludeAnchorInNav", CVariant(int32_t(1)));
    old->AddAttribute(L"AnchorTitle", CVariant(std::wstring(L"Top of page")));
    WebGlyphAnchor legacy;
    ASSERT_TRUE(legacy.ReadProperties(old));
    EXPECT_EQ(legacy.GetName(), L"top");
    EXPECT_TRUE(legacy.GetAnchorInfo().GetIncludeInNav());
    EXPECT_EQ(legacy.GetAnchorInfo().GetTitle(), L"Top of page");

    // "^Ma" finds anchors.
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(L"ab");
    story->InsertPlaceHolder(1, new WebGlyphAnchor(L"here", info));
    FindReplaceTool tool;
    FindMatch match;
    ASSERT_TRUE(tool.SetFindText(L"a^Ma", true));
    ASSERT_TRUE(tool.SearchRange(FindReplaceTool::kAllStories, false, *story, 0, story->GetLength(), match));
    EXPECT_EQ(match.to, 2u);
}
