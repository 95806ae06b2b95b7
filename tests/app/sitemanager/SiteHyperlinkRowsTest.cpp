// The Hyperlink tab's rows: the site's object, text and off-site links by
// page and type, the edits each cell accepts or refuses, the footer's
// changes to the ticked rows, deletion, and the changed rows written as one
// undo step.
#include "../../commands/CommandTestDoc.h"

#include "app/sitemanager/WebSiteManagerHyperlinkRows.h"
#include "attributes/WebLightBoxInfo.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;
using Rows = WebSiteManagerHyperlinkRows;

namespace {

std::unique_ptr<Hyperlink> UrlLink(const wchar_t* url)
{
    auto link = std::make_unique<Hyperlink>();
    link->SetURL(url);
    return link;
}

// Page 1: a shape linked to a URL, a shape with a mail link and a frame
// whose word "there" is linked; page 2: a shape with an image link; the
// site tree: one off-site link.
struct LinkSite : CmdDoc {
    LinkSite() : CmdDoc(2)
    {
        RegisterSiteTreeClasses();
        web = AddShape(0, CRect(0, 0, 7200, 7200));
        web->SetHyperlink(UrlLink(L"https://example.org/").get());
        mail = AddShape(0, CRect(0, 9000, 7200, 16200));
        auto mailLink = std::make_unique<Hyperlink>();
        mailLink->SetEmail(L"someone@example.org");
        mail->SetHyperlink(mailLink.get());
        frame = AddFrame(0, CRect(9000, 0, 72000, 36000), L"go there now");
        Kernel::CPtr<HyperLinkAttProxy> att(new HyperLinkAttProxy(UrlLink(L"https://example.com/").get()));
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, att.get());
        frame->GetStory(0)->ApplyDelta(3, 8, delta);
        picture = AddShape(1, CRect(0, 0, 7200, 7200));
        auto image = std::make_unique<Hyperlink>();
        image->SetImage();
        picture->SetHyperlink(image.get());

        offsite = new WebTreeExternalLink(&doc);
        offsite->SetHyperlink(UrlLink(L"https://elsewhere.example/"));
        offsite->SetTitle(L"Elsewhere");
        WebSiteProperties::Ensure(doc)->GetRoot().AppendChild(offsite);
    }
    const HyperLinkAttProxy* TextLink() const
    {
        Kernel::CPtr<const Story::CGlyphAttsDelta> atts = frame->GetStory(0)->GetGlyphAtts(4);
        return atts ? dynamic_cast<const HyperLinkAttProxy*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink)) : nullptr;
    }
    QuickShape *web, *mail, *picture;
    Frame* frame;
    WebTreeExternalLink* offsite;
};

size_t RowOf(const Rows& rows, const DrawObject* object, int category = SiteHyperlinkRow::kObject)
{
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        if (rows.Row(i).object == object && rows.Row(i).category == category)
            return i;
    ADD_FAILURE() << "no row";
    return 0;
}

std::vector<int> Categories(const Rows& rows)
{
    std::vector<int> categories;
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        categories.push_back(rows.Row(i).category);
    return categories;
}

} // namespace

TEST(WebSiteManagerHyperlinkRows, LinksByPageAndType)
{
    LinkSite site;
    Rows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    // Text first, then objects, then the site tree's off-site links.
    EXPECT_EQ(Categories(rows), (std::vector<int> {2, 1, 1, 1, 4}));
    const size_t text = RowOf(rows, site.frame, SiteHyperlinkRow::kText);
    EXPECT_EQ(rows.CellText(text, Rows::kHyperlink), L"Text \"there\"");
    EXPECT_NE(rows.CellText(text, Rows::kLinkedTo).find(L"https://example.com/"), std::wstring::npos);
    EXPECT_EQ(rows.Row(4).location, (SiteTreeItemKey {SiteTreeItemKey::kOffsite, site.offsite->GetLinkIndex()}));
    EXPECT_EQ(rows.CellText(4, Rows::kPage), L"Elsewhere");
    EXPECT_EQ(rows.CellText(4, Rows::kHyperlink), L"Offsite Link");

    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kPage, 0});
    EXPECT_EQ(Categories(rows), (std::vector<int> {2, 1, 1}));
    rows.SetType(site.doc, Rows::kObjects, Rows::kTargetView);
    EXPECT_EQ(Categories(rows), (std::vector<int> {1, 1}));
    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kAllPages, 0});
    EXPECT_EQ(Categories(rows), (std::vector<int> {1, 1, 1}));
    rows.SetType(site.doc, Rows::kNavigationTree, Rows::kTargetView);
    EXPECT_EQ(Categories(rows), (std::vector<int> {4}));
    rows.SetType(site.doc, Rows::kDocumentFrames, Rows::kTargetView);
    EXPECT_EQ(rows.GetRowCount(), 0u);

    // Each type has its columns; text links two sets.
    EXPECT_EQ(Rows::Columns(Rows::kAllLinks, 0).size(), 3u);
    EXPECT_EQ(Rows::Columns(Rows::kObjects, 0).size(), 13u);
    EXPECT_EQ(Rows::Columns(Rows::kTextLinks, Rows::kTargetView).size(), 12u);
    EXPECT_EQ(Rows::Columns(Rows::kTextLinks, Rows::kPropertiesView)[4].field, Rows::kTitle);
    EXPECT_EQ(Rows::Columns(Rows::kNavigationTree, 0)[6].field, Rows::kNavigation);
    EXPECT_EQ(Rows::TargetKindChoices(Rows::kNavigationTree).front(), HyperlinkTarget::kDefault);
    EXPECT_EQ(Rows::TargetKindChoices(Rows::kObjects).front(), HyperlinkTarget::kSelf);
}

TEST(WebSiteManagerHyperlinkRows, CellEditsAcceptOrRefuse)
{
    LinkSite site;
    Rows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    const size_t web = RowOf(rows, site.web);
    // Lightbox cells wait for a lightbox target; names for a named window.
    EXPECT_FALSE(rows.IsEnabled(web, Rows::kWidth));
    EXPECT_FALSE(rows.IsEnabled(web, Rows::kTargetName));
    EXPECT_FALSE(rows.Edit(web, Rows::kTargetType, L"No Such Window"));
    ASSERT_TRUE(rows.Edit(web, Rows::kTargetType, L"Lightbox"));
    EXPECT_TRUE(rows.Row(web).changed);

    struct Case {
        Rows::Field field;
        const wchar_t* text;
        bool accepted;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {Rows::kWidth, L"0600", true, L"600"},
        {Rows::kWidth, L"49", false, L"600"},
        {Rows::kWidth, L"5001", false, L"600"},
        {Rows::kWidth, L"50", true, L"50"},
        {Rows::kHeight, L"5000", true, L"5000"},
        {Rows::kHeight, L"tall", false, L"5000"},
        {Rows::kAccessKey, L"ab", false, L"No Access Key"},
        {Rows::kAccessKey, L"", false, L"No Access Key"},
        {Rows::kAccessKey, L"k", true, L"K"},
        {Rows::kGallery, L"my big gallery one", true, L"mybiggalle"},
        {Rows::kCaption, L"A view", true, L"A view"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows.Edit(web, c.field, c.text), c.accepted) << c.text;
        EXPECT_EQ(rows.CellText(web, c.field), c.shown) << c.text;
    }
    EXPECT_EQ(rows.GetGalleryHistory(), (std::vector<std::wstring> {L"mybiggalle"}));

    // An image link's lightbox takes the picture's size.
    const size_t picture = RowOf(rows, site.picture);
    ASSERT_TRUE(rows.Edit(picture, Rows::kTargetType, L"Lightbox"));
    EXPECT_TRUE(rows.IsEnabled(picture, Rows::kCaption));
    EXPECT_FALSE(rows.IsEnabled(picture, Rows::kWidth));
    EXPECT_FALSE(rows.Edit(picture, Rows::kWidth, L"300"));

    // A named window wants a name in place; pop-ups only for new or named windows.
    ASSERT_TRUE(rows.Edit(web, Rows::kTargetType, L"Named Window"));
    EXPECT_FALSE(rows.Edit(web, Rows::kTargetName, L""));
    EXPECT_TRUE(rows.Edit(web, Rows::kTargetName, L"viewer"));
    EXPECT_EQ(rows.CellText(web, Rows::kTargetName), L"viewer");
    EXPECT_TRUE(rows.Edit(web, Rows::kUsePopUp, L"1"));
    EXPECT_EQ(rows.Row(web).link->GetPopupType(), Hyperlink::kPopupFixed);
    ASSERT_TRUE(rows.Edit(web, Rows::kTargetType, L"Same Window"));
    EXPECT_FALSE(rows.IsEnabled(web, Rows::kUsePopUp));
    // Nothing reached the document yet.
    EXPECT_EQ(site.web->GetHyperlink()->GetTarget().GetKind(), HyperlinkTarget::kSelf);
    EXPECT_EQ(site.web->GetHyperlink()->GetAccessKey(), 0);
}

TEST(WebSiteManagerHyperlinkRows, FooterSkipsCellsThatCannotChange)
{
    LinkSite site;
    Rows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kPage, 0});
    rows.SetType(site.doc, Rows::kObjects, Rows::kTargetView);
    const size_t web = RowOf(rows, site.web), mail = RowOf(rows, site.mail);
    // A mail link has no window to open in.
    for (Rows::Field field :
        {Rows::kTargetType, Rows::kTargetName, Rows::kActiveFrame, Rows::kUsePopUp, Rows::kPopUpSettings})
        EXPECT_FALSE(rows.IsEnabled(mail, field)) << field;
    rows.SetChecked(web, true);
    rows.SetChecked(mail, true);
    rows.EditTicked(Rows::kTargetType, L"New Window");
    EXPECT_EQ(rows.CellText(web, Rows::kTargetType), L"New Window");
    EXPECT_EQ(rows.CellText(mail, Rows::kTargetType), L"Same Window");
    EXPECT_FALSE(rows.Row(mail).changed);
    // The footer takes an empty window name as it stands.
    rows.EditTicked(Rows::kTargetType, L"Named Window");
    rows.EditTicked(Rows::kTargetName, L"");
    EXPECT_TRUE(rows.Row(web).link->GetTarget().GetFrameName().empty());

    // A refill keeps the ticks and drops the unwritten edits.
    rows.Populate(site.doc, false, {SiteTreeItemKey::kPage, 0});
    EXPECT_TRUE(rows.Row(RowOf(rows, site.web)).checked);
    EXPECT_EQ(rows.CellText(RowOf(rows, site.web), Rows::kTargetType), L"Same Window");
}

TEST(WebSiteManagerHyperlinkRows, TextLinkEditsAreOneUndoStep)
{
    LinkSite site;
    Rows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    rows.SetType(site.doc, Rows::kTextLinks, Rows::kTargetView);
    ASSERT_EQ(rows.GetRowCount(), 1u);
    // A named window without a name is given one.
    ASSERT_TRUE(rows.Edit(0, Rows::kTargetType, L"Named Window"));
    EXPECT_EQ(rows.CellText(0, Rows::kTargetName), L"Named");
    rows.SetType(site.doc, Rows::kTextLinks, Rows::kPropertiesView);
    EXPECT_TRUE(rows.Edit(0, Rows::kTitle, L"  Read on  "));
    EXPECT_EQ(rows.CellText(0, Rows::kTitle), L"Read on");
    EXPECT_TRUE(rows.Edit(0, Rows::kAccessKey, L" r "));
    ASSERT_NE(site.TextLink(), nullptr);
    EXPECT_TRUE(site.TextLink()->GetTitle().empty());

    const int before = site.Stack().GetSize();
    ASSERT_TRUE(rows.Apply(site.doc));
    EXPECT_FALSE(rows.Apply(site.doc)); // nothing changed since
    EXPECT_EQ(site.Stack().GetSize(), before + 1);
    ASSERT_NE(site.TextLink(), nullptr);
    EXPECT_EQ(site.TextLink()->GetTitle(), L"Read on");
    EXPECT_EQ(site.TextLink()->GetAccessKey(), L'R');
    EXPECT_EQ(site.TextLink()->GetTarget(), L"Named");
    // The row's copy is not the document's: a later edit stays in the row.
    EXPECT_TRUE(rows.Edit(0, Rows::kTitle, L"Later"));
    EXPECT_EQ(site.TextLink()->GetTitle(), L"Read on");
    site.Stack().Undo();
    ASSERT_NE(site.TextLink(), nullptr);
    EXPECT_TRUE(site.TextLink()->GetTitle().empty());
}

TEST(WebSiteManagerHyperlinkRows, DeletedLinksGoWhenWritten)
{
    LinkSite site;
    Rows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    const size_t count = rows.GetRowCount();
    rows.Remove(site.doc, RowOf(rows, site.web));
    rows.Remove(site.doc, RowOf(rows, site.frame, SiteHyperlinkRow::kText));
    EXPECT_EQ(rows.GetRowCount(), count - 2);
    EXPECT_NE(site.web->GetHyperlink(), nullptr);

    rows.SetType(site.doc, Rows::kNavigationTree, Rows::kTargetView);
    ASSERT_EQ(rows.GetRowCount(), 1u);
    const bool listed = site.offsite->IsInNavigation();
    EXPECT_TRUE(rows.Edit(0, Rows::kNavigation, listed ? L"" : L"1"));
    ASSERT_TRUE(rows.Edit(0, Rows::kTargetType, L"New Window"));

    ASSERT_TRUE(rows.Apply(site.doc));
    EXPECT_TRUE(site.web->GetHyperlink() == nullptr || site.web->GetHyperlink()->GetType() == Hyperlink::kNone);
    EXPECT_TRUE(site.TextLink() == nullptr || !site.TextLink()->HasLink());
    EXPECT_EQ(site.offsite->IsInNavigation(), !listed);
    EXPECT_EQ(site.offsite->GetHyperlink()->GetTarget().GetKind(), HyperlinkTarget::kNew);
    EXPECT_EQ(site.mail->GetHyperlink()->GetType(), Hyperlink::kEmail);

    site.Stack().Undo();
    ASSERT_NE(site.web->GetHyperlink(), nullptr);
    EXPECT_EQ(site.web->GetHyperlink()->GetURL(), L"https://example.org/");
    ASSERT_NE(site.TextLink(), nullptr);
    EXPECT_TRUE(site.TextLink()->HasLink());
    EXPECT_EQ(site.offsite->IsInNavigation(), listed);
    EXPECT_EQ(site.offsite->GetHyperlink()->GetTarget().GetKind(), HyperlinkTarget::kSelf);
}
