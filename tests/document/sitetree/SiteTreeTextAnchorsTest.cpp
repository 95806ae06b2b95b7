#include "visitors/TextModelSite.h"

#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/SiteTreeNavSource.h"
#include "document/sitetree/WebSiteProperties.h"
#include "objects/AnchorInfo.h"
#include "objects/text/Frame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CStory.h"
#include "text/WebGlyphAnchor.h"

#include <gtest/gtest.h>

using namespace vt::test;

// A page's anchors for the navigation: its named objects first, then the
// anchors placed in its text, with their navigation settings; anchors of
// other pages stay out.
TEST(SiteTreeNavSource, ListsTheAnchorsOfObjectsThenThoseInText)
{
    TextModelSite site;
    StoryRootScope scope(&site.root);
    RegisterSiteTreeClasses();
    WebSiteProperties* props = WebSiteProperties::Ensure(site.doc);
    ASSERT_NE(props, nullptr);

    auto* named = dynamic_cast<DrawObject*>(site.p1->GetTopLayer()->GetFirstChild());
    ASSERT_NE(named, nullptr);
    named->SetAnchorName(L"top");
    named->SetAnchorInfo(std::make_unique<AnchorInfo>(L"Top", true));
    auto* frame = new Frame;
    site.p1->GetTopLayer()->AppendChild(frame);
    frame->InitialiseInRect(CRect(0, 0, 200000, 100000));
    frame->GetOrCreateLayout();
    frame->SetText(L"some text");
    Story::CStory* story = frame->GetStory(0);
    ASSERT_TRUE(story->InsertPlaceHolder(0, new WebGlyphAnchor(L" intro", AnchorInfo(L"Intro", true))));
    ASSERT_TRUE(story->InsertPlaceHolder(5, new Story::CGlyphAnchor(L"plain")));
    auto* elsewhere = new Frame;
    site.p0->GetTopLayer()->AppendChild(elsewhere);
    elsewhere->GetOrCreateLayout();
    elsewhere->SetText(L"other");
    ASSERT_TRUE(elsewhere->GetStory(0)->InsertPlaceHolder(0, new Story::CGlyphAnchor(L"other page")));

    SiteTreeNavSource source(site.doc);
    std::vector<NavAnchor> anchors;
    source.ListAnchors(props->FindPage(&site.p1->GetWebPageProperties()), anchors);
    ASSERT_EQ(anchors.size(), 3u);
    const struct {
        const wchar_t* name;
        bool inText;
        bool shown;
        const wchar_t* title;
    } expected[] = {{L"top", false, true, L"Top"}, {L" intro", true, true, L"Intro"}, {L"plain", true, false, L""}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(anchors[i].name, expected[i].name);
        EXPECT_EQ(anchors[i].isTextAnchor, expected[i].inText);
        EXPECT_EQ(anchors[i].showInNavigation, expected[i].shown);
        EXPECT_EQ(anchors[i].title, expected[i].title);
    }
}
