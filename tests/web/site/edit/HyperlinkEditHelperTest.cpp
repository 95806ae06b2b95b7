// Editing the link of the selected object or of a run of text: each change
// is one undoable step under its own name, a cancel or a link removed from
// text that had none changes nothing, and a run grows over its link.
#include "commands/CommandTestDoc.h"

#include "attributes/Hyperlink.h"
#include "objects/shapes/HotSpot.h"
#include "objects/text/Frame.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/HyperLinkAttProxy.h"
#include "web/site/edit/HyperlinkEditHelper.h"
#include "web/site/edit/IHyperlinkDialogs.h"

#include <gtest/gtest.h>

namespace {

// Answers as the user does; records what was asked.
struct Dialogs : IHyperlinkDialogs {
    void EditObjectLink(KendrelDoc&, DrawObject& object) override { edited = &object; }
    bool EditTextLink(KendrelDoc&, Story::CStory&, size_t from, size_t to, const HyperLinkAttProxy* current,
                      Kernel::CPtr<HyperLinkAttProxy>& result) override
    {
        asked.push_back({from, to});
        hadLink = current != nullptr;
        result = answer;
        return confirm;
    }
    DrawObject* edited = nullptr;
    std::vector<std::pair<size_t, size_t>> asked;
    bool hadLink = false;
    bool confirm = true;
    Kernel::CPtr<HyperLinkAttProxy> answer;
};

Kernel::CPtr<HyperLinkAttProxy> UrlLink(const wchar_t* url)
{
    Hyperlink link;
    link.SetURL(url);
    return Kernel::CPtr<HyperLinkAttProxy>(new HyperLinkAttProxy(&link));
}

bool Linked(const Story::CStory& story, size_t position)
{
    const auto atts = story.GetGlyphAtts(position);
    const auto* link = atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink))
                            : nullptr;
    return link && link->HasLink();
}

TEST(HyperlinkEditHelper, AnObjectsLinkIsEditedInItsSheetAndRemovedAsOneStep)
{
    vt::test::CmdDoc d{1};
    Dialogs dialogs;
    HyperlinkEditHelper helper(d.doc, &dialogs);
    auto* spot = new HotSpot;
    spot->InitialiseInRect(CRect(0, 0, 7500, 7500));
    Hyperlink link;
    link.SetURL(L"https://example.org/");
    spot->SetHyperlink(&link);
    d.PageSpread(0)->GetTopLayer()->AppendChild(spot);
    auto* other = new HotSpot;
    other->InitialiseInRect(CRect(0, 0, 7500, 7500));
    d.PageSpread(0)->GetTopLayer()->AppendChild(other);

    Selection none(&d.doc);
    Selection two(&d.doc, spot);
    two.Add(other);
    Selection one(&d.doc, spot);
    EXPECT_FALSE(helper.RemoveObjectHyperlink(none));
    EXPECT_FALSE(helper.RemoveObjectHyperlink(two)) << "one object only";
    EXPECT_FALSE(helper.EditObjectHyperlink(two));
    EXPECT_EQ(dialogs.edited, nullptr);
    ASSERT_TRUE(helper.EditObjectHyperlink(one));
    EXPECT_EQ(dialogs.edited, spot);

    const int steps = d.Stack().GetSize();
    ASSERT_TRUE(helper.RemoveObjectHyperlink(one));
    EXPECT_EQ(spot->GetHyperlink(), nullptr);
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    EXPECT_EQ(d.Stack().GetUndo(0), L"Remove Hyperlink");
    ASSERT_TRUE(d.Stack().Undo());
    ASSERT_NE(spot->GetHyperlink(), nullptr);
    EXPECT_EQ(spot->GetHyperlink()->GetURL(), L"https://example.org/");
}

TEST(HyperlinkEditHelper, ATextsLinkIsInsertedModifiedAndRemovedUnderThoseNames)
{
    vt::test::CmdDoc d{1};
    Dialogs dialogs;
    HyperlinkEditHelper helper(d.doc, &dialogs);
    Frame* frame = d.AddFrame(0, CRect(0, 0, 300000, 100000), L"Read the news today");
    Story::CStory& story = *frame->GetStory(0);
    const int steps = d.Stack().GetSize();

    dialogs.confirm = false;
    dialogs.answer = UrlLink(L"https://example.org/news");
    EXPECT_FALSE(helper.EditTextHyperlink(story, 9, 13));
    EXPECT_FALSE(Linked(story, 9));
    dialogs.answer.reset();
    dialogs.confirm = true;
    EXPECT_TRUE(helper.EditTextHyperlink(story, 9, 13)) << "no link for text without one";
    EXPECT_EQ(d.Stack().GetSize(), steps);

    dialogs.answer = UrlLink(L"https://example.org/news");
    ASSERT_TRUE(helper.EditTextHyperlink(story, 9, 13));
    EXPECT_FALSE(dialogs.hadLink);
    EXPECT_EQ(d.Stack().GetUndo(0), L"Insert Hyperlink");
    EXPECT_TRUE(Linked(story, 9) && Linked(story, 12));
    EXPECT_FALSE(Linked(story, 8) || Linked(story, 13));

    size_t from = 10, to = 11;
    HyperlinkEditHelper::ExtendSelectionToHyperlink(story, from, to);
    EXPECT_EQ(std::make_pair(from, to), std::make_pair(size_t(9), size_t(13)));
    from = 2, to = 3;
    HyperlinkEditHelper::ExtendSelectionToHyperlink(story, from, to);
    EXPECT_EQ(std::make_pair(from, to), std::make_pair(size_t(2), size_t(3))) << "no link: unchanged";

    dialogs.answer = UrlLink(L"https://example.org/today");
    ASSERT_TRUE(helper.EditTextHyperlink(story, 9, 13));
    EXPECT_TRUE(dialogs.hadLink);
    EXPECT_EQ(d.Stack().GetUndo(0), L"Modify Hyperlink");
    dialogs.answer.reset();
    ASSERT_TRUE(helper.EditTextHyperlink(story, 9, 13));
    EXPECT_EQ(d.Stack().GetUndo(0), L"Remove Hyperlink");
    EXPECT_FALSE(Linked(story, 9));
    EXPECT_EQ(d.Stack().GetSize(), steps + 3);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(Linked(story, 9));
}

TEST(HyperlinkEditHelper, NavigationAndUserDetailLinksHaveTheirNames)
{
    const std::tuple<int, const wchar_t*, const wchar_t*> navigation[] = {
        {0, L"%parentname%", L"Up (parent)"},     {1, L"%childname%", L"Down (child)"},
        {2, L"%previousname%", L"Previous (left)"}, {3, L"%nextname%", L"Next (right)"},
        {4, L"Back", L"Back (history)"},           {5, L"Home", L"Home page"},
    };
    for (const auto& [kind, placeholder, label] : navigation) {
        EXPECT_EQ(HyperlinkEditHelper::GetNavigationLinkName(kind, true), placeholder);
        EXPECT_EQ(HyperlinkEditHelper::GetNavigationLinkName(kind, false), label);
    }
    EXPECT_EQ(HyperlinkEditHelper::GetUserDetailLinkName(19), L"(Business) Email");
    EXPECT_EQ(HyperlinkEditHelper::GetUserDetailLinkName(7), L"");
}

} // namespace
