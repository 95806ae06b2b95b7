// Lists whose markers no CSS list style draws become the nearest HTML list
// before text is published as HTML text.
#include "web/site/htmlcompat/HtmlListAtts.h"
#include "web/site/htmlcompat/HtmlTextCompatibility.h"
#include "web/site/htmlcompat/HtmlTextFixVisitor.h"

#include "commands/CmdTransaction.h"
#include "commands/CommandTestDoc.h"
#include "objects/text/Frame.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CNumberFormatter.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "web/export/engine/HtmlListMarker.h"

#include <gtest/gtest.h>

namespace {

struct ListCase {
    const wchar_t* name;
    Story::CParaAtts::ListType type;
    const wchar_t* bullet; // bullets
    const wchar_t* font;
    int numbers;           // numbered lists
    const wchar_t* suffix;
    // What the list becomes.
    const wchar_t* htmlBullet;
    int htmlNumbers;
    bool changed;
};

const ListCase kLists[] = {
    {L"wingdings square", Story::CParaAtts::kBulletList, L"\uF0A7", L"Wingdings", 0, L".", L"\u25AA", 0, true},
    {L"symbol disc", Story::CParaAtts::kBulletList, L"\uF0B7", L"symbol", 0, L".", L"\u25CF", 0, true},
    {L"arrow", Story::CParaAtts::kBulletList, L"\u27A2", L"Arial", 0, L".", L"\u25CF", 0, true},
    {L"circle", Story::CParaAtts::kBulletList, L"\u25CB", L"Arial", 0, L".", L"\u25CB", 0, false},
    {L"roman with bracket", Story::CParaAtts::kNumberedList, L"", L"Arial", Story::NumberFormat::kUpperRoman, L")",
     nullptr, Story::NumberFormat::kUpperRoman, true},
    {L"letters", Story::CParaAtts::kNumberedList, L"", L"Arial", Story::NumberFormat::kLowerLetter, L".", nullptr,
     Story::NumberFormat::kLowerLetter, false},
};

// One paragraph per case, each a list as the case says.
Frame* ListFrame(vt::test::CmdDoc& d)
{
    std::wstring text;
    for (const ListCase& c : kLists)
        text += std::wstring(c.name) + L"\n";
    text += L"plain";
    Frame* frame = d.AddFrame(0, CRect(150000, 200000, 450000, 400000), text);
    Story::CStory& story = *frame->GetStory(0);
    for (size_t i = 0; i < std::size(kLists); ++i) {
        const ListCase& c = kLists[i];
        const size_t start = story.GetParagraphs()[i].start;
        Story::CParaAttsDelta list;
        list.Add(Story::ParaAttNo::kListType, CVariant(int32_t(c.type)));
        list.Add(Story::ParaAttNo::kListBullet, CVariant(c.bullet));
        list.Add(Story::ParaAttNo::kListNumbers, CVariant(int32_t(c.numbers)));
        list.Add(Story::ParaAttNo::kListSuffix, CVariant(c.suffix));
        EXPECT_TRUE(story.ApplyDelta(start, start, list));
        Story::CGlyphAttsDelta font;
        font.Add(Story::GlyphAttNo::kFontName, CVariant(c.font));
        EXPECT_TRUE(story.ApplyDelta(start, start + 1, font));
    }
    return frame;
}

Kernel::CPtr<const Story::CParaAtts> ParaOf(const Story::CStory& story, size_t paragraph)
{
    return story.GetParagraphCache().GetParaAtts(story, paragraph);
}

// What the paragraph's marker is published as.
HtmlListMarker::Kind PublishedAs(const Story::CParaAtts& para)
{
    const std::wstring marker = para.listType == Story::CParaAtts::kBulletList
                                    ? para.listBullet
                                    : Story::CNumberFormatter::Get(para.listNumbers, 3) + para.listSuffix;
    return HtmlListMarker::For(para, marker).kind;
}

// Fixes the selected text in one transaction; whether anything changed.
bool FixSelected(vt::test::CmdDoc& d, Story::CStory& story, size_t from, size_t to)
{
    Story::CSelection selection(&story);
    selection.SetRange(from, to);
    CmdTransaction transaction;
    transaction.Open(&d.doc, L"Fix");
    HtmlTextFixVisitor fix(transaction);
    const bool changed = fix.FixSelection(selection);
    if (!changed)
        transaction.SetAbandon();
    transaction.Close();
    return changed;
}

} // namespace

TEST(HtmlLists, EachListBecomesTheNearestHtmlListInOneUndoStep)
{
    vt::test::CmdDoc d(1);
    Frame* frame = ListFrame(d);
    Story::CStory& story = *frame->GetStory(0);

    ASSERT_TRUE(MakeTextFrameHtmlCompatible(&d.doc, frame));
    ASSERT_EQ(d.Stack().GetSize(), 1);
    for (size_t i = 0; i < std::size(kLists); ++i) {
        const ListCase& c = kLists[i];
        SCOPED_TRACE(c.name);
        const auto para = ParaOf(story, i);
        ASSERT_EQ(para->listType, c.type);
        if (c.type == Story::CParaAtts::kBulletList)
            EXPECT_EQ(para->listBullet, c.htmlBullet);
        else
            EXPECT_EQ(para->listNumbers, c.htmlNumbers);
        EXPECT_NE(PublishedAs(*para), HtmlListMarker::kDrawn) << "published as an HTML list";
    }
    EXPECT_EQ(ParaOf(story, std::size(kLists))->listType, Story::CParaAtts::kNoList);

    ASSERT_TRUE(d.Stack().Undo());
    for (size_t i = 0; i < std::size(kLists); ++i) {
        SCOPED_TRACE(kLists[i].name);
        const auto para = ParaOf(story, i);
        EXPECT_EQ(para->listBullet, kLists[i].bullet);
        EXPECT_EQ(para->listSuffix, kLists[i].suffix);
        EXPECT_EQ(PublishedAs(*para) != HtmlListMarker::kDrawn, !kLists[i].changed);
    }
}

TEST(HtmlLists, ListsThatAreHtmlListsAlreadyRunNoCommand)
{
    vt::test::CmdDoc d(1);
    Frame* frame = ListFrame(d);
    Story::CStory& story = *frame->GetStory(0);
    for (size_t i = 0; i < std::size(kLists); ++i)
        EXPECT_EQ(HtmlListChange(story, i) != nullptr, kLists[i].changed) << kLists[i].name;
    ASSERT_TRUE(MakeTextFrameHtmlCompatible(&d.doc, frame));
    // Fixed once, there is nothing left to take off.
    EXPECT_FALSE(MakeTextFrameHtmlCompatible(&d.doc, frame));
    EXPECT_EQ(d.Stack().GetSize(), 1);
}

TEST(HtmlLists, ASelectionFixesOnlyTheParagraphsItTouches)
{
    vt::test::CmdDoc d(1);
    Frame* frame = ListFrame(d);
    Story::CStory& story = *frame->GetStory(0);
    // From inside the first paragraph to inside the second.
    EXPECT_TRUE(FixSelected(d, story, story.GetParagraphs()[0].start + 2, story.GetParagraphs()[1].start + 2));
    EXPECT_EQ(ParaOf(story, 0)->listBullet, L"\u25AA");
    EXPECT_EQ(ParaOf(story, 1)->listBullet, L"\u25CF");
    EXPECT_EQ(ParaOf(story, 2)->listBullet, L"\u27A2") << "outside the selection";
    EXPECT_EQ(ParaOf(story, 4)->listSuffix, L")");

    // A whole paragraph selected with its end does not reach the next one:
    // the circle list needs nothing, the numbers after it are left.
    EXPECT_FALSE(FixSelected(d, story, story.GetParagraphs()[3].start, story.GetParagraphs()[4].start));
    EXPECT_EQ(ParaOf(story, 4)->listSuffix, L")");
    EXPECT_EQ(ParaOf(story, 2)->listBullet, L"\u27A2");
}

TEST(HtmlLists, ListAttributesOfEachCssStyle)
{
    struct Case {
        int style;
        Story::CParaAtts::ListType type;
        const wchar_t* bullet;
        int numbers;
    };
    const Case cases[] = {{1, Story::CParaAtts::kBulletList, L"\u25CF", 0},
                          {2, Story::CParaAtts::kBulletList, L"\u25AA", 0},
                          {3, Story::CParaAtts::kBulletList, L"\u25CB", 0},
                          {4, Story::CParaAtts::kNumberedList, nullptr, Story::NumberFormat::kArabic},
                          {5, Story::CParaAtts::kNumberedList, nullptr, Story::NumberFormat::kUpperLetter},
                          {6, Story::CParaAtts::kNumberedList, nullptr, Story::NumberFormat::kLowerLetter},
                          {7, Story::CParaAtts::kNumberedList, nullptr, Story::NumberFormat::kUpperRoman},
                          {8, Story::CParaAtts::kNumberedList, nullptr, Story::NumberFormat::kLowerRoman}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const Kernel::CPtr<Story::CParaAttsDelta> list = MakeHtmlListAtt(c.style);
        ASSERT_NE(list, nullptr);
        Story::CParaAtts para;
        para.listSuffix = L")";
        para.Apply(*list);
        EXPECT_EQ(para.listType, c.type);
        if (c.bullet) {
            EXPECT_EQ(para.listBullet, c.bullet);
        } else {
            EXPECT_EQ(para.listNumbers, c.numbers);
            EXPECT_EQ(para.listSuffix, L".");
        }
        EXPECT_NE(PublishedAs(para), HtmlListMarker::kDrawn);
    }
    for (int none : {0, 9, -1})
        EXPECT_EQ(MakeHtmlListAtt(none), nullptr) << none;
}
