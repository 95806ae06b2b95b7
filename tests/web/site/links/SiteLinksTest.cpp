#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"
#include "platform/common/OCStringConv.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "web/site/links/SiteLinks.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Box : public DrawObject {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Box>(*this); }
};

struct Site {
    KendrelDoc doc;
    Site()
    {
        // Two spreads: one page, then two pages side by side.
        for (int pages : {1, 2}) {
            auto* spread = new Spread;
            doc.InsertSpread(spread);
            for (int p = 0; p < pages; ++p)
                spread->InsertPage(nullptr, nullptr);
            spread->LayoutPages(72000, 72000, false);
        }
        doc.GetSpread(0)->GetWebPageProperties().SetPageName(L"Home");
        doc.GetSpread(1)->GetWebPageProperties().SetPageName(L"Gallery");
    }
};

TEST(SiteLinksTest, PageAndAnchorTargetsMustExist)
{
    Site site;
    EXPECT_EQ(CountSitePages(&site.doc), 3);
    const std::pair<int, bool> pages[] = {{0, true}, {2, true}, {3, false}, {-1, false}};
    for (const auto& [page, valid] : pages) {
        Hyperlink link;
        link.SetPage(page);
        EXPECT_EQ(IsHyperlinkTargetValid(&site.doc, link), valid) << page;
        if (page >= 0) {
            Hyperlink anchor;
            anchor.SetAnchorOnPage(page, L"top");
            EXPECT_EQ(IsHyperlinkTargetValid(&site.doc, anchor), valid) << page;
        }
    }
    Hyperlink url;
    url.SetURL(L"https://example.org/");
    EXPECT_TRUE(IsHyperlinkTargetValid(&site.doc, url));
    Hyperlink page;
    page.SetPage(99);
    EXPECT_TRUE(IsHyperlinkTargetValid(nullptr, page));
}

TEST(SiteLinksTest, HtmlPageLinksNeedTheirPageInTheSiteStructure)
{
    Site site;
    Hyperlink html;
    html.SetHtmlPage(4);
    EXPECT_FALSE(IsHyperlinkTargetValid(&site.doc, html)) << "no site structure yet";
    WebSiteProperties* structure = WebSiteProperties::Ensure(site.doc);
    ASSERT_NE(structure, nullptr);
    structure->GetRoot().AppendChild(new WebTreeHtmlPage(&site.doc, 4));
    Hyperlink email;
    email.SetEmail(L"someone@example.org");
    struct Case {
        const wchar_t* what;
        Hyperlink link;
        bool valid;
    };
    Hyperlink missingHtml;
    missingHtml.SetHtmlPage(5);
    Hyperlink page;
    page.SetPage(1);
    Hyperlink missingPage;
    missingPage.SetPage(7);
    Hyperlink anchor;
    anchor.SetAnchorOnPage(2, L"top");
    Hyperlink offsite;
    offsite.SetURL(L"https://example.org/");
    const Case cases[] = {
        {L"attached HTML page", html, true},     {L"HTML page not attached", missingHtml, false},
        {L"document page", page, true},          {L"page past the last", missingPage, false},
        {L"anchor on a page", anchor, true},     {L"off-site", offsite, true},
        {L"email", email, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHyperlinkTargetValid(&site.doc, c.link), c.valid) << OCToUtf8(c.what);
}

TEST(SiteLinksTest, AnchorsAreFoundOnTheirPage)
{
    Site site;
    auto* box = new Box;
    box->SetBoxes(CRect(0, 0, 100, 100), CRect(0, 0, 100, 100), CRect(0, 0, 100, 100));
    box->Transform(O2DLtTranslate(72000 + 500, 700));
    box->SetAnchorName(L"photos");
    site.doc.GetSpread(1)->AppendChild(box);
    CPoint position;
    int page = -1;
    ASSERT_TRUE(FindAnchorLocation(&site.doc, L"photos", position, page));
    EXPECT_EQ(page, 2) << "the second page of the second spread";
    EXPECT_EQ(position, CPoint(500, 700));
    EXPECT_FALSE(FindAnchorLocation(&site.doc, L"missing", position, page));

    EXPECT_EQ(MakeUniqueAnchorName(&site.doc), L"Anchor1");
    for (const wchar_t* name : {L"Anchor1", L"Anchor2"}) {
        auto* marked = new Box;
        marked->SetAnchorName(name);
        site.doc.GetSpread(0)->AppendChild(marked);
    }
    EXPECT_EQ(MakeUniqueAnchorName(&site.doc), L"Anchor3");
    EXPECT_EQ(MakeUniqueAnchorName(nullptr), L"");
}

// Anchors placed in text: found where their glyph stands on the page of the
// frame, and their names are taken.
TEST(SiteLinksTest, AnchorsInTextAreFoundAndTheirNamesTaken)
{
    static const bool registered = [] {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        return true;
    }();
    (void)registered;
    Site site;
    Story::CRoot root(GetTextStoryFactory(), 72000);
    site.doc.SetStoryRoot(&root);
    {
        StoryRootScope scope(&root);
        auto* frame = new Frame;
        site.doc.GetSpread(1)->GetTopLayer()->AppendChild(frame);
        frame->InitialiseInRect(CRect(73000, 2000, 113000, 32000));
        frame->GetOrCreateLayout();
        frame->SetText(L"ab");
        Story::CStory* story = frame->GetStory(0);
        ASSERT_TRUE(story->InsertPlaceHolder(1, new Story::CGlyphAnchor(L"mid")));
        ASSERT_TRUE(story->InsertPlaceHolder(0, new Story::CGlyphAnchor(L"Anchor1")));

        CPoint position;
        int page = -1;
        ASSERT_TRUE(FindAnchorLocation(&site.doc, L"mid", position, page));
        EXPECT_EQ(page, 2);
        EXPECT_GT(position.x, 1000) << "after the letter before it, in the frame 1000 from the page's left";
        EXPECT_LT(position.x, 41000);
        EXPECT_GE(position.y, 2000);
        EXPECT_LT(position.y, 32000);
        EXPECT_FALSE(FindAnchorLocation(&site.doc, L"Mid", position, page)) << "letter case counts";
        EXPECT_EQ(MakeUniqueAnchorName(&site.doc), L"Anchor2");

        // Text on a layer that does not print keeps its anchor's name too.
        auto* draft = new Layer;
        draft->GetInfo()->SetPrintable(false);
        site.doc.GetSpread(0)->AppendChild(draft);
        auto* hidden = new Frame;
        draft->AppendChild(hidden);
        hidden->InitialiseInRect(CRect(1000, 1000, 41000, 31000));
        hidden->GetOrCreateLayout();
        hidden->SetText(L"draft");
        ASSERT_TRUE(hidden->GetStory(0)->InsertPlaceHolder(0, new Story::CGlyphAnchor(L"Anchor2")));
        EXPECT_EQ(MakeUniqueAnchorName(&site.doc), L"Anchor3");
    }
    site.doc.RemoveAllSpreads();
    site.doc.SetStoryRoot(nullptr);
}

TEST(SiteLinksTest, DescriptionsNameTheTarget)
{
    Site site;
    Hyperlink url, page, mail, anchor, title, nav, none;
    url.SetURL(L"https://example.org/");
    page.SetPage(1);
    mail.SetEmail(L"me@example.org");
    anchor.SetAnchorOnPage(0, L"top");
    title.SetType(Hyperlink::kTitleOnly);
    title.SetTitle(L"Hello");
    nav.SetNavElement(Hyperlink::kNavHome);
    struct Case {
        const Hyperlink* link;
        std::wstring full;
        std::wstring brief;
    };
    const Case cases[] = {
        {&url, L"URL: https://example.org/", L""},
        {&page, L"Page: Gallery", L"Gallery"},
        {&mail, L"Mail: me@example.org", L"Mail: me@example.org"},
        {&anchor, L"Anchor: Home#top", L"#top"},
        {&title, L"Title Only: Hello", L""},
        {&nav, L"Home page", L"Home page"},
        {&none, L"No link", L"No link"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DescribeHyperlink(&site.doc, c.link, false, true), c.full) << OCToUtf8(c.full);
        EXPECT_EQ(DescribeHyperlink(&site.doc, c.link, true, true), c.brief) << OCToUtf8(c.full);
    }
    EXPECT_EQ(DescribeHyperlink(&site.doc, &none, false, false), L"");
    EXPECT_EQ(DescribeHyperlink(nullptr, &url, false, true), L"No link");
}

} // namespace
