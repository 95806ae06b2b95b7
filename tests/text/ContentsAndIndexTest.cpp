#include "platform/story/AttNumbers.h"
#include "platform/story/CCmd.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CLayout.h"
#include "text/ShowIndexMarkVisitor.h"
#include "text/TableOfContents.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

namespace {

// A document of stories whose paragraphs carry styles: "Heading 1: text"
// lines become paragraphs of that style.
struct Document {
    Story::CRoot root{GetTextStoryFactory(), 72};

    Story::CStory& Add(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> paragraphs)
    {
        Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
        root.Append(story.get());
        std::wstring text;
        for (const auto& [style, body] : paragraphs)
            text += std::wstring(text.empty() ? L"" : L"\n") + body;
        story->SetText(text);
        size_t i = 0;
        for (const auto& [style, body] : paragraphs) {
            if (*style) {
                root.GetStyleSheet()->AddStyle(style, Story::CStyleSheet::Kind::Paragraph);
                Story::CParaAttsDelta change;
                change.SetStyleName(style);
                const size_t at = story->GetParagraphs()[i].start;
                story->ApplyDelta(at, at, change);
            }
            ++i;
        }
        return *story;
    }
};

// Each paragraph as "style|text" (with its contents marks when it has them).
std::vector<std::wstring> Paragraphs(const Story::CStory& story)
{
    std::vector<std::wstring> out;
    const auto& paragraphs = story.GetParagraphs();
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        const size_t start = paragraphs[p].start;
        const size_t end = p + 1 < paragraphs.size() ? paragraphs[p + 1].start - 1 : story.GetLength();
        std::wstring line = paragraphs[p].atts->GetStyleName() + L"|" + story.GetText().substr(start, end - start);
        const std::wstring name = TableOfContents::GetTocName(story, start);
        if (!name.empty())
            line += L"|" + name + L":" + TableOfContents::GetTocSource(story, start);
        out.push_back(line);
    }
    return out;
}

int PageOf(const Story::CStory& story, size_t pos)
{
    return int(pos / 10) + (story.GetRoot()->IndexOf(&story) + 1) * 10;
}

} // namespace

TEST(ContentsTest, GeneratedContentsListTheHeadingsWithTheirLevelsAndPages)
{
    Document doc;
    Story::CStory& front = doc.Add({{L"", L"Body text"}});
    doc.Add({{L"Heading 1", L"Getting started"}, {L"", L"Some words."}, {L"Heading 2", L"Install"}});
    doc.Add({{L"Heading 1", L"Publishing"}, {L"Heading 3", L"Not listed"}});
    Story::CTocAtts toc(L"Main");
    toc.SetLevel(L"Heading 1", 1);
    toc.SetLevel(L"Heading 2", 2);

    Kernel::CPtr<Story::CCmd> insert = TableOfContents::Insert(doc.root, front, 0, toc, PageOf);
    ASSERT_TRUE(insert);
    EXPECT_EQ(insert->GetDescription(), L"Insert Table of Contents");
    EXPECT_EQ(Paragraphs(front), (std::vector<std::wstring>{
                                     L"TOC Title|Contents|Main:",
                                     L"TOC Level 1|Getting started\t20|Main:Heading 1",
                                     L"TOC Level 2|Install\t22|Main:Heading 2",
                                     L"TOC Level 1|Publishing\t30|Main:Heading 1",
                                     L"|Body text",
                                 }));
    EXPECT_EQ(doc.root.GetStyleSheet()->GetKind(L"TOC Level 2"), Story::CStyleSheet::Kind::Paragraph);
    EXPECT_EQ(toc.ReverseFind(L"TOC Level 2"), L"Heading 2");

    const TocPosition start = TableOfContents::FindStart(doc.root, L"Main");
    EXPECT_EQ(start.story, &front);
    EXPECT_EQ(start.pos, 0u);
    EXPECT_TRUE(TableOfContents::FindStart(doc.root, L"main").IsEmpty());  // names compare exactly
    const TocPosition after = TableOfContents::FindRange(doc.root, L"Main");
    EXPECT_EQ(after.story, &front);
    EXPECT_EQ(front.GetText().substr(after.pos, 4), L"Body");
    EXPECT_EQ(TableOfContents::FindEntries(doc.root, L"Main").size(), 3u);  // the title is no entry
    EXPECT_EQ(TableOfContents::EnumerateEntries(front, 0, front.GetLength()),
              (std::vector<std::pair<std::wstring, std::wstring>>{{L"Main", L"Heading 1"}, {L"Main", L"Heading 2"}}));

    ASSERT_TRUE(insert->Undo());
    EXPECT_EQ(front.GetText(), L"Body text");
}

TEST(ContentsTest, RegeneratingReplacesTheOldContentsInOneStepAndRemovingTakesThemAll)
{
    Document doc;
    Story::CStory& front = doc.Add({{L"", L"Intro"}});
    Story::CStory& chapter = doc.Add({{L"Heading 1", L"One"}});
    Story::CTocAtts toc(L"Main");
    toc.SetLevel(L"Heading 1", 1);
    toc.SetIsDisplayPageNumbers(false);
    ASSERT_TRUE(TableOfContents::Insert(doc.root, front, 0, toc));
    chapter.InsertText(chapter.GetLength(), L"\nTwo");
    Story::CParaAttsDelta heading;
    heading.SetStyleName(L"Heading 1");
    chapter.ApplyDelta(4, 4, heading);

    Kernel::CPtr<Story::CCmd> update = TableOfContents::Regenerate(doc.root, toc);
    ASSERT_TRUE(update);
    EXPECT_EQ(front.GetText(), L"Contents\nOne\nTwo\nIntro");
    ASSERT_TRUE(update->Undo());
    EXPECT_EQ(front.GetText(), L"Contents\nOne\nIntro");
    ASSERT_TRUE(update->Redo());
    EXPECT_EQ(front.GetText(), L"Contents\nOne\nTwo\nIntro");

    // A copy of contents paragraphs in another story goes with them; stripped copies stay.
    Story::CStory& copy = doc.Add({{L"", L"kept"}});
    copy.Insert(0, front.Copy(0, 9));
    Story::CStory& stripped = doc.Add({{L"", L"plain"}});
    stripped.Insert(0, front.Copy(0, 9));
    TableOfContents::StripMarks(stripped);
    EXPECT_EQ(TableOfContents::GetTocName(stripped, 0), L"");

    Kernel::CPtr<Story::CCmd> removal = TableOfContents::Remove(doc.root, L"Main");
    ASSERT_TRUE(removal);
    EXPECT_EQ(front.GetText(), L"Intro");
    EXPECT_EQ(copy.GetText(), L"kept");
    EXPECT_EQ(stripped.GetText(), L"Contents\nplain");
    EXPECT_FALSE(TableOfContents::Remove(doc.root, L"Main"));  // nothing left: no step
    ASSERT_TRUE(removal->Undo());
    EXPECT_EQ(front.GetText(), L"Contents\nOne\nTwo\nIntro");
    EXPECT_EQ(TableOfContents::GetTocName(front, 0), L"Main");
}

TEST(IndexTest, MarksMakeSortedEntriesWithTheirPages)
{
    Document doc;
    Story::CStory& text = doc.Add({{L"", L"0123456789012345678901234567890123456789"}});
    struct Mark {
        size_t at;
        const wchar_t* entry;
        const wchar_t* sub;
    };
    const Mark marks[] = {
        {35, L"banana", L""}, {3, L"Apple", L""},     {25, L"apple", L""},    {12, L"apple", L"green"},
        {15, L"Äpfel", L""},  {5, L"cherry", L"red"}, {31, L"cherry", L"dark"},
    };
    std::vector<Kernel::CPtr<Story::CGlyphIndex>> held;
    for (auto it = std::rbegin(marks); it != std::rend(marks); ++it) {
        held.emplace_back(new Story::CGlyphIndex(it->entry, it->sub));
        text.InsertPlaceHolder(it->at, held.back().get());
    }
    // "St Kilda" sorts as "Saint Kilda"; a mark without a page lists no page.
    held.emplace_back(new Story::CGlyphIndex(L"St Kilda"));
    held.back()->SetSortKeys(L"Saint Kilda", L"", true);
    held.back()->SetHasRef(false);
    text.InsertPlaceHolder(0, held.back().get());

    Story::CIndexAtts index;
    Story::CStory& end = doc.Add({{L"", L"The end"}});
    const auto pages = [](const Story::CStory&, size_t pos) { return int(pos / 10) + 1; };
    ASSERT_TRUE(TableOfContents::InsertIndex(doc.root, end, end.GetLength(), index, pages));
    EXPECT_EQ(Paragraphs(end), (std::vector<std::wstring>{
                                   L"Index Title|Index",
                                   L"Index Heading|A",
                                   L"Index Level 1|Äpfel, 2",
                                   L"Index Level 1|Apple, 1, 3",
                                   L"Index Level 2|green, 2",
                                   L"Index Heading|B",
                                   L"Index Level 1|banana, 4",
                                   L"Index Heading|C",
                                   L"Index Level 1|cherry",
                                   L"Index Level 2|dark, 4",
                                   L"Index Level 2|red, 1",
                                   L"Index Heading|S",
                                   L"Index Level 1|St Kilda",
                                   L"|The end",
                               }));

    // Swedish sorts Ä after Z; English and German with A.
    EXPECT_GT(Story::CIndexAtts::Compare(L"Äpfel", L"Zebra", L"sv-SE"), 0);
    EXPECT_LT(Story::CIndexAtts::Compare(L"Äpfel", L"Zebra", L"de-DE"), 0);
    EXPECT_EQ(Story::CIndexAtts::Compare(L"apple", L"Ap\u00adple", L"en-US"), 0);
}

TEST(IndexTest, ShowingIndexMarksRecomposesOnlyTheStoriesThatHoldThem)
{
    Story::CFactory factory;
    Story::CRoot root(&factory, 72);
    Kernel::CPtr<Story::CStory> marked = factory.NewStory(), plain = factory.NewStory();
    Kernel::CPtr<Story::CLayout> markedLayout = factory.NewLayout(), plainLayout = factory.NewLayout();
    for (auto [story, layout] : {std::pair{marked.get(), markedLayout.get()}, std::pair{plain.get(), plainLayout.get()}}) {
        root.Append(story);
        story->AppendLayout(layout);
        story->SetText(L"Apples");
        Kernel::CPtr<Story::CColumn> column = factory.NewColumn();
        column->SetArea(CRect(0, 0, 500, 100));
        layout->AppendColumn(column.get());
    }
    marked->InsertPlaceHolder(6, new Story::CGlyphIndex(L"Fruit", L"Apples"));
    EXPECT_TRUE(FindStoryIndexMark(*marked));
    EXPECT_FALSE(FindStoryIndexMark(*plain));
    EXPECT_TRUE(FindDocumentIndexMark(root));
    root.FastUpdate();
    const auto width = [&] {
        const Story::CLine& line = markedLayout->GetColumn(0)->GetLines().at(0);
        return line.charRight[6] - line.charLeft[6];
    };
    EXPECT_DOUBLE_EQ(width(), 0.0) << "a hidden mark takes no room";

    ShowIndexMarkVisitor(true).Visit(root);
    EXPECT_TRUE(markedLayout->IsShowIndex());
    EXPECT_TRUE(plainLayout->IsShowIndex());
    EXPECT_FALSE(markedLayout->IsValid());
    EXPECT_TRUE(plainLayout->IsValid());
    root.FastUpdate();
    EXPECT_GT(width(), 20.0) << "\"{Fruit:Apples}\" shows";
    ShowIndexMarkVisitor(false).Visit(root);
    root.FastUpdate();
    EXPECT_DOUBLE_EQ(width(), 0.0);
}
