// What the Hyperlink dialog's answer makes of an object's link: each kind it
// offers, a page that is no number, and what the dialog does not show; and
// the text's link as the dialog gives it back.
#include "app/gui/WxHyperlinkDialogs.h"
#include "app/startup/StartupRegistrations.h"
#include "attributes/Hyperlink.h"
#include "document/core/KendrelDoc.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "text/HyperLinkAttProxy.h"
#include "text/gui/HyperlinkDlg.h"

#include "HyperlinkDialogAnswer.h"

#include <gtest/gtest.h>


TEST(WxHyperlinkDialogs, TheTextsLinkIsWhatTheDialogGivesBack)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    RegisterAllClasses();
    KendrelDoc document;
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    WxHyperlinkDialogs dialogs;
    HyperlinkDialogAnswer hook;
    hook.answer = wxID_CANCEL;
    hook.address = L"https://example.org/news";
    const HyperLinkAttProxy current(Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://old.example.org/", L""));
    Kernel::CPtr<HyperLinkAttProxy> result(new HyperLinkAttProxy());

    EXPECT_FALSE(dialogs.EditTextLink(document, *story, 0, 1, &current, result)) << "cancelled";
    EXPECT_EQ(hook.offered, L"https://old.example.org/");
    hook.answer = wxID_OK;
    ASSERT_TRUE(dialogs.EditTextLink(document, *story, 0, 1, &current, result));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetType(), Story::CHyperLinkAtt::kURL);
    EXPECT_EQ(result->GetAddress(), L"https://example.org/news");
    hook.answer = HyperlinkDlg::kRemoveLink;
    ASSERT_TRUE(dialogs.EditTextLink(document, *story, 0, 1, &current, result));
    EXPECT_FALSE(result) << "taken off";
}

TEST(WxHyperlinkDialogs, TheDialogsAnswerBecomesTheObjectsLink)
{
    struct Case {
        int32_t kind;
        const wchar_t* address;
        int32_t type; // Hyperlink::kNone: no link
        const wchar_t* linkString;
    };
    const Case cases[] = {
        {Story::CHyperLinkAtt::kURL, L"https://example.org/", Hyperlink::kURL, L"https://example.org/"},
        {Story::CHyperLinkAtt::kEmail, L"team@example.org", Hyperlink::kEmail, L"team@example.org"},
        {Story::CHyperLinkAtt::kAnchor, L"2#top", Hyperlink::kAnchor, nullptr},
        {Story::CHyperLinkAtt::kPage, L"3", Hyperlink::kPage, nullptr},
        {Story::CHyperLinkAtt::kPage, L"three", Hyperlink::kNone, nullptr},
        {Story::CHyperLinkAtt::kPage, L"", Hyperlink::kNone, nullptr},
        {Story::CHyperLinkAtt::kNone, L"", Hyperlink::kNone, nullptr},
    };
    for (const Case& c : cases) {
        const Story::CHyperLinkAtt chosen(c.kind, c.address, L"");
        const auto link = WxHyperlinkDialogs::ObjectLinkFrom(nullptr, chosen);
        if (c.type == Hyperlink::kNone) {
            EXPECT_EQ(link, nullptr) << c.address;
            continue;
        }
        ASSERT_NE(link, nullptr) << c.address;
        EXPECT_EQ(link->GetType(), c.type) << c.address;
        if (c.linkString) {
            EXPECT_EQ(link->GetLinkString(), c.linkString);
        }
    }
    EXPECT_EQ(WxHyperlinkDialogs::ObjectLinkFrom(nullptr, Story::CHyperLinkAtt(Story::CHyperLinkAtt::kPage, L"3", L""))
                  ->GetLinkPageId(),
              3);
    EXPECT_EQ(WxHyperlinkDialogs::ObjectLinkFrom(nullptr, Story::CHyperLinkAtt(Story::CHyperLinkAtt::kAnchor, L"2#top", L""))
                  ->GetAnchorText(),
              L"2#top");

    // A changed address keeps the title the dialog does not show.
    Hyperlink before;
    before.SetURL(L"https://old.example.org/");
    before.SetTitle(L"Our shop");
    const auto after = WxHyperlinkDialogs::ObjectLinkFrom(
        &before, Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://new.example.org/", L"_blank"));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetLinkString(), L"https://new.example.org/");
    EXPECT_EQ(after->GetTitle(), L"Our shop");
    EXPECT_EQ(after->GetTarget().GetKind(), HyperlinkTarget::kNew);
    EXPECT_EQ(before.GetLinkString(), L"https://old.example.org/") << "the object's own link is left alone";
}
