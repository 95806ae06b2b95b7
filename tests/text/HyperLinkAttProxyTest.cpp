// Links in text: targets, type changes, equality and both stored forms.
#include "text/HyperLinkAttProxy.h"
#include "platform/story/CFactory.h"
#include "text/ColourAtt.h"
#include "text/HyperlinkAttVisitor.h"
#include "text/LegacyLinkColourLoadHook.h"
#include "text/StoryRoot.h"
#include "text/RegisterTextClasses.h"

#include "attributes/ColourScheme.h"
#include "attributes/Hyperlink.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "attributes/HyperlinkTarget.h"
#include "attributes/SchemeColour.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "attributes/WebPopupInfo.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "web/export/resources/ResourceOutputPair.h"

#include "../platform/story/StoryTestSupport.h"

#include <gtest/gtest.h>

using namespace story_test;

namespace {

struct HyperLinkAttProxyTest : testing::Test {
    void SetUp() override
    {
        static bool once = (OrvelGDI::RegisterGraphicsClasses(), RegisterTextClasses(), true);
        (void)once;
    }
};

} // namespace

TEST_F(HyperLinkAttProxyTest, TargetsWriteTheirStringsAndReadBack)
{
    struct Case {
        int32_t kind;
        const wchar_t* frame;
        const wchar_t* text;
    };
    const Case cases[] = {
        {HyperlinkTarget::kSelf, L"", L"_self"},      {HyperlinkTarget::kParent, L"", L"_parent"},
        {HyperlinkTarget::kTop, L"", L"_top"},        {HyperlinkTarget::kNew, L"", L"_blank"},
        {HyperlinkTarget::kNamed, L"side", L"side"},  {HyperlinkTarget::kIFrame, L"main", L"-main"},
        {HyperlinkTarget::kLightBox, L"", L"_lightbox"},
    };
    for (const Case& c : cases) {
        HyperLinkAttProxy link(HyperLinkAttProxy::kLinkURL);
        link.SetTarget(HyperlinkTarget(c.kind, c.frame, 3, L"Page three"));
        EXPECT_EQ(link.GetTarget(), c.text) << c.kind;
        HyperlinkTarget back;
        HyperLinkAttProxy::GetTarget(&link, back);
        EXPECT_EQ(back.GetKind(), c.kind) << c.text;
        EXPECT_EQ(back.GetFrameName(), c.frame) << c.text;
        EXPECT_EQ(back.GetPageIndex(), 3);
        EXPECT_EQ(back.GetPageName(), L"Page three");
    }
    // An engine link with no target string opens in the same window.
    Story::CHyperLinkAtt plain(Story::CHyperLinkAtt::kURL, L"https://example.org/");
    HyperlinkTarget target(HyperlinkTarget::kNew);
    HyperLinkAttProxy::GetTarget(&plain, target);
    EXPECT_EQ(target.GetKind(), HyperlinkTarget::kSelf);
    EXPECT_EQ(target.GetPageIndex(), -1);
}

TEST_F(HyperLinkAttProxyTest, ChangingTheTypeDropsWhatBelongsToTheOldKind)
{
    HyperLinkAttProxy link(HyperLinkAttProxy::kLinkPage);
    link.SetForceAbsolute(true);
    link.SetType(HyperLinkAttProxy::kLinkAnchor);
    EXPECT_TRUE(link.GetForceAbsolute()) << "anchors keep it";
    link.SetType(HyperLinkAttProxy::kLinkEmail);
    EXPECT_FALSE(link.GetForceAbsolute());
    link.SetForceAbsolute(true);
    EXPECT_FALSE(link.GetForceAbsolute()) << "a mail link never takes it";

    link.SetDbFileLink(L"Photo", false, L"photos/");
    ASSERT_NE(link.GetDbFileFolder(), nullptr);
    EXPECT_EQ(link.GetAddress(), L"Photo");
    link.SetType(HyperLinkAttProxy::kLinkURL);
    EXPECT_EQ(link.GetDbFileFolder(), nullptr);

    WebPopupInfo popup;
    link.SetPopupInfo(1, &popup);
    link.SetType(HyperLinkAttProxy::kLinkNone);
    EXPECT_EQ(link.GetPopupType(), 0);
    EXPECT_EQ(link.GetPopupInfo(), nullptr);
}

TEST_F(HyperLinkAttProxyTest, EqualityAndHashFollowTheFieldsThatMatterForTheKind)
{
    HyperLinkAttProxy a(HyperLinkAttProxy::kLinkURL), b(HyperLinkAttProxy::kLinkURL);
    a.SetAddress(L"https://example.org/");
    b.SetAddress(L"https://example.org/");
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_EQ(a.GetHash(), b.GetHash());
    b.SetTitle(L"Example");
    EXPECT_FALSE(a.IsEqual(b));
    b.SetTitle({});
    b.SetRel(L"nofollow");
    EXPECT_FALSE(a.IsEqual(b)) << "rel counts for a real link";
    EXPECT_NE(a.GetHash(), b.GetHash());
    b.SetRel({});
    const OrvelGDI::CRGBColour red(0x0000FF);
    b.SetLinkColour(&red);
    EXPECT_FALSE(a.IsEqual(b));
    a.SetLinkColour(&red);
    EXPECT_TRUE(a.IsEqual(b));

    // A copy through the engine's class keeps the program's fields.
    HyperLinkAttProxy copy(static_cast<const Story::CHyperLinkAtt&>(a));
    EXPECT_TRUE(copy.IsEqual(a));
    ASSERT_NE(copy.GetLinkColour(), nullptr);
    // Built from an engine link, it takes the defaults.
    HyperLinkAttProxy fromEngine(Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://example.org/"));
    EXPECT_EQ(fromEngine.GetRecordNumber(), -1);
    EXPECT_EQ(fromEngine.GetMaxFeedItems(), 30);
    EXPECT_TRUE(fromEngine.IsDbFileEmbedded());
}

TEST_F(HyperLinkAttProxyTest, BothStoredFormsKeepTheLink)
{
    HyperLinkAttProxy link(HyperLinkAttProxy::kLinkPage);
    link.SetAddress(L"12");
    link.SetTitle(L"Prices");
    link.SetAccessKey(L'p');
    link.SetRecordNumber(4);
    link.SetForceAbsolute(true);
    link.SetTarget(HyperlinkTarget(HyperlinkTarget::kIFrame, L"main", 2, L"Frame page"));
    const OrvelGDI::CRGBColour red(0x0000FF);
    link.SetFollowedColour(&red);

    HyperLinkAttProxy archived;
    Load(archived, Store(link));
    EXPECT_EQ(archived.GetAddress(), L"12");
    EXPECT_EQ(archived.GetTitle(), L"Prices");
    EXPECT_EQ(archived.GetAccessKey(), L'p');
    EXPECT_EQ(archived.GetRecordNumber(), 4);
    EXPECT_TRUE(archived.GetForceAbsolute());
    EXPECT_EQ(archived.GetTarget(), L"-main");
    EXPECT_EQ(archived.GetTargetFramePage(), 2);
    EXPECT_EQ(archived.GetFollowedColour(), nullptr) << "colours are not part of the archive";

    HyperLinkAttProxy bagged;
    PropertyRoundTrip(link, bagged);
    EXPECT_TRUE(bagged.IsEqual(link));

    // No frame page: neither frame key is written, whatever the name.
    link.SetTarget(HyperlinkTarget(HyperlinkTarget::kSelf, {}, -1, L"ignored"));
    const std::string xml = ToXml(link);
    EXPECT_EQ(xml.find("ActiveFrame"), std::string::npos) << xml;
    link.SetTarget(HyperlinkTarget(HyperlinkTarget::kSelf, {}, 0, {}));
    EXPECT_NE(ToXml(link).find("ActiveFramePage"), std::string::npos);

    // A record of a version this program never wrote is refused.
    std::string bytes = Store(link);
    bytes[0] = char(80);
    HyperLinkAttProxy old;
    EXPECT_ANY_THROW(Load(old, bytes));
}

TEST_F(HyperLinkAttProxyTest, AnObjectLinkBecomesATextLink)
{
    Hyperlink page;
    page.SetPage(7);
    page.SetTitle(L"Seven");
    page.SetTarget(HyperlinkTarget(HyperlinkTarget::kNew));
    page.SetForceAbsolute(true);
    HyperLinkAttProxy fromPage(&page);
    EXPECT_EQ(fromPage.GetType(), HyperLinkAttProxy::kLinkPage);
    EXPECT_EQ(fromPage.GetAddress(), L"7");
    EXPECT_EQ(fromPage.GetTitle(), L"Seven");
    EXPECT_EQ(fromPage.GetTarget(), L"_blank");
    EXPECT_TRUE(fromPage.GetForceAbsolute());

    Hyperlink mail;
    mail.SetEmail(L"info@example.org");
    EXPECT_EQ(HyperLinkAttProxy(&mail).GetAddress(), L"info@example.org");
    EXPECT_EQ(HyperLinkAttProxy(static_cast<const Hyperlink*>(nullptr)).GetType(), HyperLinkAttProxy::kLinkNone);
}

TEST_F(HyperLinkAttProxyTest, LinksOfOlderDocumentsTakeSchemeOrTextColours)
{
    // Read from the older form: the colours are to be derived.
    const auto legacy = []() {
        auto session = OCClassPropertySession::Create();
        IClassProperty* node = session->GetFork(L"document", true);
        node->AddAttribute(L"Type", CVariant(int64_t(HyperLinkAttProxy::kLinkURL)));
        node->AddAttribute(L"UseColour", CVariant(int64_t(1)));
        Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy);
        EXPECT_TRUE(link->SetProperties(node));
        EXPECT_TRUE(link->HasLegacyColours());
        return link;
    };
    Kernel::CPtr<HyperLinkAttProxy> plain = legacy(), underlined = legacy();
    Kernel::CPtr<HyperLinkAttProxy> current(new HyperLinkAttProxy(HyperLinkAttProxy::kLinkURL));

    StoryRoot root(nullptr, nullptr);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"one two three");
    const auto link = [&](size_t from, size_t to, const Story::CAtt* att, bool underline) {
        Story::CGlyphAttsDelta change;
        change.AddAtt(Story::GlyphAttNo::kHyperlink, att);
        if (underline) {
            change.Add(Story::GlyphAttNo::kUnderline, CVariant(int32_t(1)));
            Kernel::CPtr<ColourAtt> green(new ColourAtt(OrvelGDI::COLORREF(0x00FF00)));
            change.AddAtt(Story::GlyphAttNo::kColour, green.get());
        }
        story->ApplyDelta(from, to, change);
    };
    link(0, 3, plain.get(), false);
    link(4, 7, underlined.get(), true);
    link(8, 13, current.get(), false);

    HyperlinkAttLegacyColourVisitor visitor(root, nullptr);
    EXPECT_EQ(visitor.GetConvertedCount(), 2);
    const auto* scheme = dynamic_cast<const SchemeColour*>(plain->GetLinkColour());
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->GetIndex(), 5);
    EXPECT_EQ(dynamic_cast<const SchemeColour*>(plain->GetActiveColour())->GetIndex(), 8);
    ASSERT_NE(underlined->GetRolloverColour(), nullptr);
    EXPECT_EQ(underlined->GetRolloverColour()->GetRGB(), OrvelGDI::COLORREF(0x00FF00)) << "the text's own colour";
    EXPECT_EQ(current->GetLinkColour(), nullptr) << "links of the current form keep theirs";
}

TEST_F(HyperLinkAttProxyTest, ACompletedLoadGivesOlderLinksTheDocumentsCurrentSchemeColours)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"document", true);
    node->AddAttribute(L"Type", CVariant(int64_t(HyperLinkAttProxy::kLinkURL)));
    node->AddAttribute(L"UseColour", CVariant(int64_t(1)));
    Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy);
    ASSERT_TRUE(link->SetProperties(node));
    ASSERT_TRUE(link->HasLegacyColours());

    StoryRoot root(nullptr, nullptr);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"visit us");
    Story::CGlyphAttsDelta change;
    change.AddAtt(Story::GlyphAttNo::kHyperlink, link.get());
    story->ApplyDelta(0, 5, change);

    KendrelDoc doc;
    ASSERT_TRUE(doc.SetKeyedObject(L"CurrentScheme", std::make_unique<ColourScheme>()));
    auto* current = dynamic_cast<ColourScheme*>(doc.GetKeyedObject(L"CurrentScheme"));
    doc.SetStoryRoot(&root);
    LegacyLinkColourLoadHook hook;
    hook.BeginLoad(doc, *session);
    hook.EndLoad(doc, *session, false);
    EXPECT_EQ(link->GetLinkColour(), nullptr) << "a failed load changes nothing";
    hook.EndLoad(doc, *session, true);
    const auto* colour = dynamic_cast<const SchemeColour*>(link->GetLinkColour());
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetIndex(), HyperlinkAttLegacyColourVisitor::kLinkSlot);
    EXPECT_EQ(colour->GetScheme(), current);
    doc.SetStoryRoot(nullptr);
}
