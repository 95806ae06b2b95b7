// Cross-reference fields: what they show of their targets, their results in
// the document's table, and their stored form.
#include "text/CrossRefTable.h"
#include "platform/story/CFactory.h"
#include "text/GlyphCrossRef.h"
#include "text/RegisterTextClasses.h"
#include "text/StoryRoot.h"

#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CLayout.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStory.h"

#include "../platform/story/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A root with stories, each in one column on a page of its own.
struct Document {
    StoryRoot root{nullptr, nullptr};

    Story::CStory& Add(const std::wstring& text, int page, CRect area = CRect(0, 0, 400000, 720000))
    {
        Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
        Kernel::CPtr<Story::CLayout> layout = root.GetFactory()->NewLayout();
        Kernel::CPtr<Story::CColumn> column = root.GetFactory()->NewColumn();
        column->SetArea(area);
        column->SetPageNumber(page);
        root.Append(story.get());
        story->AppendLayout(layout.get());
        layout->AppendColumn(column.get());
        story->SetText(text);
        stories.push_back(story);
        return *story;
    }
    void Compose() { root.FullUpdate(); }
    std::vector<Kernel::CPtr<Story::CStory>> stories;
};

std::wstring Shown(GlyphCrossRef& field, Story::CStory& story)
{
    const Story::CGlyphField::ExpandingScope scope(*story.GetFirstLayout());
    return field.Expand();
}

std::string FieldXml(const GlyphCrossRef& field)
{
    auto out = OCClassPropertySession::Create();
    IClassProperty* node = out->GetFork(L"document", true);
    EXPECT_TRUE(field.WriteProperties(node));
    std::string xml;
    EXPECT_TRUE(WriteProperties(node, xml));
    return xml;
}

bool ReadFieldXml(const std::string& xml, GlyphCrossRef& field)
{
    auto in = OCClassPropertySession::Create();
    IClassProperty* root = in->GetFork(L"document", true);
    return XMLReadProperties(root, xml) && field.ReadProperties(root);
}

std::wstring Words(int from, int count)
{
    std::wstring text;
    for (int i = from; i < from + count; ++i)
        text += (text.empty() ? L"" : L" ") + std::wstring(L"w") + std::to_wstring(i);
    return text;
}

} // namespace

TEST(GlyphCrossRef, ShowsThePageNameOrTextOfATextAnchor)
{
    Document doc;
    Story::CStory& target = doc.Add(L"Prices go up. Every year they rise again and again.", 3);
    target.InsertPlaceHolder(0, new Story::CGlyphAnchor(L"prices"));
    Story::CStory& own = doc.Add(L"See ", 1);
    Kernel::CPtr<GlyphCrossRef> field(new GlyphCrossRef);
    field->SetRef(L"prices");
    own.InsertPlaceHolder(4, field.get());
    doc.Compose();

    struct Case {
        int showAs;
        const wchar_t* text;
    };
    const Case cases[] = {
        {GlyphCrossRef::kPageNumber, L"page 3"},
        {GlyphCrossRef::kItemName, L"page prices"},
        {GlyphCrossRef::kContent, L"page Prices go up."},
        {GlyphCrossRef::kAboveBelow, L"page below"},  // on a later page
    };
    field->SetPrefix(L"page ");
    for (const Case& c : cases) {
        field->SetShowAs(c.showAs);
        EXPECT_EQ(Shown(*field, own), c.text) << c.showAs;
    }
    const CrossRefResult& result = doc.root.GetCrossRefTable().GetOrAddResult(field.get());
    EXPECT_EQ(result.page, 2);
    EXPECT_TRUE(result.inText);
    EXPECT_EQ(result.state, CrossRefResult::kFinal);
    EXPECT_EQ(field->GetValue(), L"page below");

    // Renamed: the target is gone, the field says so.
    field->SetRef(L"missing");
    field->SetShowAs(GlyphCrossRef::kPageNumber);
    EXPECT_EQ(Shown(*field, own), L"{Ref}");
    EXPECT_EQ(doc.root.GetCrossRefTable().GetOrAddResult(field.get()).page, -1);
}

TEST(GlyphCrossRef, ContentStopsAtASentenceEndOrAtTheWordLimitWithAnEllipsis)
{
    Document doc;
    // A sentence end after two words is too early; the next one counts.
    Story::CStory& target = doc.Add(L"Go now. " + Words(0, 6) + L". " + Words(10, 150), 1);
    target.InsertPlaceHolder(0, new Story::CGlyphAnchor(L"t"));
    Story::CStory& other = doc.Add(Words(0, 150), 1);
    other.InsertPlaceHolder(0, new Story::CGlyphAnchor(L"long"));
    Kernel::CPtr<GlyphCrossRef> field(new GlyphCrossRef);
    field->SetShowAs(GlyphCrossRef::kContent);
    Story::CStory& own = doc.Add(L"x", 1);
    own.InsertPlaceHolder(0, field.get());
    doc.Compose();

    field->SetRef(L"t");
    EXPECT_EQ(Shown(*field, own), L"Go now. " + Words(0, 6) + L".");
    field->SetRef(L"long");
    EXPECT_EQ(Shown(*field, own), Words(0, 100) + L"\u2026");
    field->SetContentMaxWords(5);
    EXPECT_EQ(Shown(*field, own), Words(0, 5) + L"\u2026");
}

TEST(GlyphCrossRef, HeaderShowsTheHeadingAboveTheTarget)
{
    Document doc;
    Story::CStory& target = doc.Add(L"Opening hours of the shop. Closed on Sundays\nWe open at nine.", 1);
    target.ApplyDelta(0, 1, *Story::CParaAttsDelta::ApplyStyle(L"Heading 1"));
    const size_t body = target.GetText().find(L"We");
    target.InsertPlaceHolder(body, new Story::CGlyphAnchor(L"hours"));
    Story::CStory& own = doc.Add(L"x", 1);
    Kernel::CPtr<GlyphCrossRef> field(new GlyphCrossRef);
    field->SetRef(L"hours");
    field->SetShowAs(GlyphCrossRef::kHeader);
    own.InsertPlaceHolder(0, field.get());
    doc.Compose();
    EXPECT_EQ(Shown(*field, own), L"Opening hours of the shop.");
}

TEST(GlyphCrossRef, APendingResultIsResolvedOnceItsTargetIsComposed)
{
    Document doc;
    Story::CStory& target = doc.Add(L"Target", 0);
    target.InsertPlaceHolder(0, new Story::CGlyphAnchor(L"t"));
    Story::CStory& own = doc.Add(L"x", 1);
    Kernel::CPtr<GlyphCrossRef> field(new GlyphCrossRef);
    field->SetRef(L"t");
    own.InsertPlaceHolder(0, field.get());
    doc.Compose();
    // Its page is not known yet: the result stays pending, showing "{Ref}".
    EXPECT_EQ(Shown(*field, own), L"{Ref}");
    CrossRefTable& table = doc.root.GetCrossRefTable();
    EXPECT_EQ(table.GetOrAddResult(field.get()).state, CrossRefResult::kPending);
    EXPECT_FALSE(field->IsUpToDate(table.GetOrAddResult(field.get())));

    target.GetFirstLayout()->GetColumn(0)->SetPageNumber(4);
    EXPECT_TRUE(table.RefreshPending());
    EXPECT_EQ(table.GetOrAddResult(field.get()).page, 3);
    EXPECT_EQ(field->GetValue(), L"4");
    EXPECT_TRUE(field->IsUpToDate(table.GetOrAddResult(field.get())));
}

TEST(GlyphCrossRef, StoredSettingsRoundTripAndCompare)
{
    GlyphCrossRef field;
    field.SetType(GlyphCrossRef::kHeading);
    field.SetShowAs(GlyphCrossRef::kContent);
    field.SetRef(L"intro");
    field.SetPrefix(L"(");
    field.SetSuffix(L")");
    field.SetSeparator(L"-");
    field.SetContentMaxWords(20);
    field.SetIsExpandAsHyperlink(false);
    const std::string xml = FieldXml(field);
    EXPECT_NE(xml.find("Heading"), std::string::npos) << "types are stored by name: " << xml;
    GlyphCrossRef read;
    ASSERT_TRUE(ReadFieldXml(xml, read));
    EXPECT_TRUE(read.IsEqual(field));
    EXPECT_EQ(read.GetHash(), field.GetHash());
    EXPECT_FALSE(read.IsEqual(GlyphCrossRef()));

    // The first show-as is stored as documents spell it.
    GlyphCrossRef pages;
    pages.SetShowAs(GlyphCrossRef::kPageNumber);
    pages.SetType(GlyphCrossRef::kNote);
    EXPECT_EQ(FieldXml(pages).find("PageNumber"), std::string::npos);
    EXPECT_EQ(pages.GetGotoTargetName(), L"");
    pages.SetRef(L"n1");
    EXPECT_EQ(pages.GetGotoTargetName(), L"n1");
    pages.SetType(GlyphCrossRef::kNextFrame);
    EXPECT_EQ(pages.GetGotoTargetName(), L"");
    EXPECT_EQ(pages.GetDescription(), L"{CrossRef: n1}");
    EXPECT_EQ(GlyphCrossRef().GetDescription(), L"{CrossRef: Anchor}");
    EXPECT_EQ(GlyphCrossRef::GetCrossRefTypeLabel(9), L"Unknown");
}
