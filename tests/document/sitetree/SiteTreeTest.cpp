#include "../DocumentFileSupport.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebPageProperties.h"
#include "document/RegisterDocumentClasses.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/SiteTreeNavSource.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "objects/AnchorInfo.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "support/SiteOutline.h"
#include "support/TempDir.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/WebTreeIterator.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

using vt::test::BuildSite;

namespace {

class SiteTree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterPictureClasses();
        RegisterSiteTreeClasses();
    }

    // A site of `pages` spreads named "P0", "P1", ...
    static WebSiteProperties& MakeSite(KendrelDoc& doc, int pages)
    {
        BuildSite(doc, pages, 1);
        for (int i = 0; i < pages; ++i)
            doc.GetSpread(i)->GetWebPageProperties().SetPageName(L"P" + std::to_wstring(i));
        return *WebSiteProperties::Ensure(doc);
    }

    static std::wstring Outline(const WebTree* first) { return vt::test::SiteOutline(first); }
    static std::wstring Outline(WebSiteProperties& site) { return Outline(site.GetRoot().GetFirstChildNode()); }

    static WebTree* Top(WebSiteProperties& site, int index)
    {
        WebTree* n = site.GetRoot().GetFirstChildNode();
        while (n && index-- > 0)
            n = n->GetNextSiblingNode();
        return n;
    }

    static WebTreeExternalLink* AddLink(KendrelDoc& doc, const std::wstring& title, const std::wstring& url)
    {
        auto* link = new WebTreeExternalLink(&doc);
        link->SetTitle(title);
        auto hyperlink = std::make_unique<Hyperlink>();
        hyperlink->SetURL(url);
        link->SetHyperlink(std::move(hyperlink));
        WebSiteProperties::Of(doc)->GetRoot().AppendChild(link);
        return link;
    }

    static std::string WriteXml(const IPropHandler& object)
    {
        auto out = OCClassPropertySession::Create();
        IClassProperty* node = out->CreateProperty(L"Site");
        EXPECT_TRUE(object.GetProperties(node));
        std::string xml;
        EXPECT_TRUE(WriteProperties(node, xml));
        return xml;
    }
};

TEST_F(SiteTree, BuildsOnePagePerSpreadInOrderWithTheFirstAsHome)
{
    KendrelDoc doc;
    WebSiteProperties& site = MakeSite(doc, 3);
    EXPECT_EQ(Outline(site), L"P0 P1 P2");
    for (int i = 0; i < 3; ++i) {
        auto* page = dynamic_cast<WebSiteDocPage*>(Top(site, i));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetPageProperties(), &doc.GetSpread(i)->GetWebPageProperties());
        EXPECT_EQ(site.FindPage(&doc.GetSpread(i)->GetWebPageProperties()), page);
    }
    EXPECT_EQ(site.GetHomePage(), Top(site, 0));
    EXPECT_EQ(WebSiteProperties::Ensure(doc), &site) << "built once";
    EXPECT_NE(Top(site, 0)->GetUid(), Top(site, 1)->GetUid());
}

TEST_F(SiteTree, RenamingAPageNodeRenamesThePage)
{
    KendrelDoc doc;
    WebSiteProperties& site = MakeSite(doc, 2);
    WebTree* page = Top(site, 1);
    page->SetTitle(L"Contact");
    EXPECT_EQ(page->GetTitle(), L"Contact");
    EXPECT_EQ(doc.GetSpread(1)->GetWebPageProperties().GetPageName(), L"Contact");
    EXPECT_EQ(Outline(site), L"P0 Contact");
    // A node read without its spread keeps the title it is given.
    WebSiteDocPage loose;
    loose.SetTitle(L"Alone");
    EXPECT_EQ(loose.GetTitle(), L"Alone");
}

TEST_F(SiteTree, KeepsItsOrderThroughPageInsertionDeletionAndMoves)
{
    KendrelDoc doc;
    WebSiteProperties& site = MakeSite(doc, 3);

    // A page inserted between P0 and P1, and one inserted first.
    auto* middle = new Spread(&doc, 1);
    doc.InsertSpread(middle, 1);
    middle->GetWebPageProperties().SetPageName(L"New");
    site.OnSpreadInserted(doc, *middle, 1);
    auto* first = new Spread(&doc, 0);
    doc.InsertSpread(first, 0);
    first->GetWebPageProperties().SetPageName(L"Front");
    site.OnSpreadInserted(doc, *first, 0);
    EXPECT_EQ(Outline(site), L"Front P0 New P1 P2");

    // Moves: P2 under P0 as its first child, New after P2, Front before P1.
    WebTree* p0 = Top(site, 1);
    WebTree* fresh = Top(site, 2);
    WebTree* p2 = Top(site, 4);
    site.InsertNode(p2, p0, true, false, false);
    site.InsertNode(fresh, p2, false, false, true);
    site.InsertNode(Top(site, 0), Top(site, 2), false, false, false);
    EXPECT_EQ(Outline(site), L"P0(P2 New) Front P1");
    // A node cannot be put into its own subtree.
    site.InsertNode(p0, p2, true, true, false);
    EXPECT_EQ(Outline(site), L"P0(P2 New) Front P1");

    // Deleting a spread takes its page and the pages below it.
    site.OnSpreadRemoving(*doc.GetSpread(1)); // P0
    EXPECT_EQ(Outline(site), L"Front P1");
}

TEST_F(SiteTree, APageTakenOutComesBackWithItsNodeButANewPageAtItsAddressGetsItsOwn)
{
    KendrelDoc doc;
    WebSiteProperties& site = MakeSite(doc, 2);
    // One storage for two spreads in turn: the second page record lies at
    // the address of the first, as after a deleted page's memory is reused.
    alignas(Spread) unsigned char storage[sizeof(Spread)];
    auto* old = new (storage) Spread(&doc, 2);
    old->GetWebPageProperties().SetPageName(L"Old");
    doc.InsertSpread(old, 2);
    WebTree* oldNode = Top(site, 2);
    ASSERT_NE(oldNode, nullptr);
    const uint64_t oldUid = oldNode->GetUid();
    site.SetHomePage(oldNode);

    // Taken out and put back (undo of a delete): the same node, still home.
    doc.RemoveSpreads(2, 1);
    EXPECT_EQ(Outline(site), L"P0 P1");
    doc.InsertSpread(old, 2);
    ASSERT_NE(Top(site, 2), nullptr);
    EXPECT_EQ(Top(site, 2)->GetUid(), oldUid);
    EXPECT_EQ(site.GetHomePage(), Top(site, 2));

    // Taken out for good, then a new page at the same address.
    doc.RemoveSpreads(2, 1);
    const WebPageProperties* oldProperties = &old->GetWebPageProperties();
    old->~Spread();
    auto* fresh = new (storage) Spread(&doc, 2);
    // With the usual allocator the page record reuses the old one's memory
    // (oldProperties); a checking allocator holds freed memory back, which
    // leaves the case easier but still to be met.
    (void)oldProperties;
    fresh->GetWebPageProperties().SetPageName(L"New");
    doc.InsertSpread(fresh, 2);
    EXPECT_EQ(Outline(site), L"P0 P1 New");
    ASSERT_NE(Top(site, 2), nullptr);
    EXPECT_NE(Top(site, 2)->GetUid(), oldUid);
    EXPECT_EQ(site.GetHomePage(), Top(site, 0)); // the old page's home flag is not inherited
    doc.RemoveSpreads(2, 1);
    fresh->~Spread();
}

TEST_F(SiteTree, DeletingAPageFromTheSiteViewKeepsItsChildrenAndPassesTheHomePageOn)
{
    KendrelDoc doc;
    WebSiteProperties& site = MakeSite(doc, 4);
    WebTree* p0 = Top(site, 0);
    site.InsertNode(Top(site, 2), p0, true, true, false);
    site.InsertNode(Top(site, 2), p0, true, true, false);
    ASSERT_EQ(Outline(site), L"P0(P2 P3) P1");
    ASSERT_EQ(site.GetHomePage(), p0);
    WebTree* p2 = p0->GetFirstChildNode();

    site.DeleteNodeKeepingChildren(p0);
    EXPECT_EQ(Outline(site), L"P2 P3 P1");
    EXPECT_EQ(site.GetHomePage(), p2);

    // A home page removed by other means: the first page stands in while
    // the stored identifier still names the lost node.
    const uint64_t stored = site.GetHomePageUid();
    site.RemoveNode(p2);
    delete p2;
    EXPECT_EQ(site.GetHomePage(), Top(site, 0));
    EXPECT_EQ(site.GetHomePageUid(), stored);

    // An off-site link never inherits the home page.
    KendrelDoc other;
    WebSiteProperties& small = MakeSite(other, 1);
    WebTreeExternalLink* link = AddLink(other, L"Out", L"https://example.org/");
    small.DeleteNodeKeepingChildren(Top(small, 0));
    EXPECT_EQ(small.GetHomePage(), link) << "first node stands in";
    EXPECT_EQ(small.FindNode(small.GetHomePageUid()), nullptr);
}

TEST_F(SiteTree, LinkIndicesNavigationVisibilityAndVisitOrder)
{
    KendrelDoc doc;
    WebSiteProperties& site = MakeSite(doc, 2);
    WebTreeExternalLink* one = AddLink(doc, L"One", L"https://one.example/");
    WebTreeExternalLink* two = AddLink(doc, L"Two", L"https://two.example/");
    EXPECT_EQ(one->GetLinkIndex(), 1);
    EXPECT_EQ(two->GetLinkIndex(), 2);
    site.RemoveNode(two);
    delete two;
    EXPECT_EQ(AddLink(doc, L"Three", L"https://three.example/")->GetLinkIndex(), 2);
    WebTreeExternalLink unplaced;
    EXPECT_EQ(unplaced.GetLinkIndex(), -1);
    EXPECT_EQ(unplaced.GetLinkIndex(&doc), 3);

    // P1 under P0, and a link under P1: hiding P0 hides the grandchild.
    WebTree* p0 = Top(site, 0);
    WebTree* p1 = Top(site, 1);
    site.InsertNode(p1, p0, true, true, false);
    site.InsertNode(one, p1, true, true, false);
    p0->SetInNavigation(false);
    EXPECT_FALSE(one->IsVisibleInNavigation());
    EXPECT_FALSE(p1->IsVisibleInNavigation());
    EXPECT_TRUE(p0->IsVisibleInNavigation());
    EXPECT_TRUE(p0->IsShownInNavigation(&doc)) << "the home page is always shown";
    p1->SetInNavigation(false);
    EXPECT_FALSE(p1->IsShownInNavigation(&doc));

    struct Kinds : WebTreeVisitor {
        using WebTreeVisitor::WebTreeVisitor;
        int VisitPage(WebSiteDocPage* p) override { seen += L"page:" + p->GetTitle() + L" "; return 0; }
        int VisitExternalLink(WebTreeExternalLink* l) override
        {
            seen += L"link:" + l->GetTitle() + L" ";
            return l->GetTitle() == L"Three" ? 7 : 0;
        }
        std::wstring seen;
    } kinds(&doc);
    EXPECT_EQ(kinds.VisitSite(), 7);
    EXPECT_EQ(kinds.seen, L"page:P0 page:P1 link:One link:Three ");
    KendrelDoc none;
    EXPECT_EQ(Kinds(&none).VisitSite(), 0);
}

TEST_F(SiteTree, HtmlPagesAreNamedAndGivenAFreeOutputFile)
{
    KendrelDoc doc;
    WebSiteProperties& site = MakeSite(doc, 1);
    EXPECT_EQ(site.NextHtmlPageId(), 1);
    auto taken = [](const std::wstring& name) { return name != L"htmlpage3.html" && name != L"htmlpage3_1.html"; };
    auto* page = new WebTreeHtmlPage(&doc, 3, taken);
    site.GetRoot().AppendChild(page);
    EXPECT_EQ(page->GetTitle(), L"HTML Page 3");
    EXPECT_EQ(page->GetOutputFile().GetFileName(), L"htmlpage3_2.html");
    EXPECT_NE(page->GetSource().find(L"%thistitle%"), std::wstring::npos) << "placeholders stay for the export";
    EXPECT_EQ(page->GetTarget().GetPageIndex(), -2);
    EXPECT_EQ(site.NextHtmlPageId(), 4);
    EXPECT_EQ(site.FindHtmlPageById(3), page);
    EXPECT_EQ(site.FindHtmlPageById(2), nullptr);
    // Nothing free: the last candidate is kept.
    EXPECT_EQ(WebTreeHtmlPage::ChooseOutputName(5, L"htm", [](const std::wstring&) { return false; }),
              L"htmlpage5_999.htm");
}

TEST_F(SiteTree, NamedPropertiesKeepEverythingArchivesKeepTheStructure)
{
    KendrelDoc doc;
    WebSiteProperties& site = MakeSite(doc, 2);
    WebTree* p1 = Top(site, 1);
    p1->SetSeparatorBefore(true);
    p1->SetNavDescription(L"about us");
    p1->SetInNavigation(false);
    p1->SetPublishAfterMerge(false);
    WebTreeExternalLink* link = AddLink(doc, L"Out", L"https://example.org/x?a=1&b=<2>");
    auto* html = new WebTreeHtmlPage(&doc, 1);
    html->SetSource(L"<p>mine</p>");
    html->SetSitemapPriority(8);
    site.InsertNode(html, p1, true, true, false);
    site.SetHomePage(p1);

    // Property form, standalone: the page properties travel with the nodes.
    const std::string xml = WriteXml(site);
    auto in = OCClassPropertySession::Create();
    IClassProperty* read = in->CreateProperty(L"Site");
    ASSERT_TRUE(XMLReadProperties(read, xml));
    WebSiteProperties back;
    ASSERT_TRUE(back.SetProperties(read));
    EXPECT_EQ(Outline(back), L"P0 P1(HTML Page 1) Out");
    WebTree* b1 = Top(back, 1);
    EXPECT_EQ(b1->GetUid(), p1->GetUid());
    EXPECT_EQ(back.GetHomePage(), b1);
    EXPECT_TRUE(b1->GetSeparatorBefore());
    EXPECT_EQ(b1->GetNavDescription(), L"about us");
    EXPECT_FALSE(b1->IsInNavigation());
    EXPECT_FALSE(b1->GetPublishAfterMerge());
    auto* backHtml = dynamic_cast<WebTreeHtmlPage*>(b1->GetFirstChildNode());
    ASSERT_NE(backHtml, nullptr);
    EXPECT_EQ(backHtml->GetSource(), L"<p>mine</p>");
    EXPECT_EQ(backHtml->GetSitemapPriority(), 8);
    EXPECT_EQ(backHtml->GetId(), 1);
    EXPECT_EQ(backHtml->GetOutputFile().GetFileName(), L"htmlpage1.html");
    auto* backLink = dynamic_cast<WebTreeExternalLink*>(Top(back, 2));
    ASSERT_NE(backLink, nullptr);
    ASSERT_NE(backLink->GetHyperlink(), nullptr);
    EXPECT_EQ(backLink->GetHyperlink()->GetLinkString(), link->GetHyperlink()->GetLinkString());
    EXPECT_EQ(backLink->GetLinkIndex(), 1);
    // A property the page did not store takes the property default, not the constructor's.
    auto* plain = new WebTreeHtmlPage(&doc, 2);
    EXPECT_EQ(plain->GetSitemapPriority(), 5);
    delete plain;

    // Archive form: structure, titles and flags; separators, descriptions,
    // identifiers and the home page do not travel.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&site);
        ar.Close();
    }
    CMemFile inFile(file.Detach());
    CArchive ar(&inFile, CArchive::load);
    std::unique_ptr<WebSiteProperties> archived(
        static_cast<WebSiteProperties*>(ar.ReadObject(RUNTIME_CLASS(WebSiteProperties))));
    ASSERT_NE(archived, nullptr);
    EXPECT_EQ(Outline(*archived), L"P0 P1(HTML Page 1) Out");
    WebTree* a1 = Top(*archived, 1);
    EXPECT_FALSE(a1->IsInNavigation());
    EXPECT_FALSE(a1->GetSeparatorBefore());
    EXPECT_TRUE(a1->GetNavDescription().empty());
    EXPECT_NE(a1->GetUid(), p1->GetUid());
    EXPECT_EQ(archived->GetHomePage(), Top(*archived, 0));
    EXPECT_EQ(dynamic_cast<WebTreeHtmlPage*>(a1->GetFirstChildNode())->GetSource(), L"<p>mine</p>");
    auto* archivedLink = dynamic_cast<WebTreeExternalLink*>(Top(*archived, 2));
    ASSERT_NE(archivedLink, nullptr);
    EXPECT_EQ(archivedLink->GetHyperlink()->GetLinkString(), link->GetHyperlink()->GetLinkString());
}

TEST_F(SiteTree, OlderRecordsLoadWithDefaults)
{
    // A node at record 0 (title only) holding an off-site link in the
    // oldest form: address, kind 1 (a web address), target text.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int linkSchema = 0, treeSchema = 0;
        OCFF::SerializeSchema(ar, linkSchema);
        OCFF::SerializeSchema(ar, treeSchema);
        Tree empty;
        empty.Serialize(ar);
        std::wstring title = L"Old", address = L"http://old.example/";
        std::wstring target;
        int32_t kind = 1;
        OCFF::Serialize(ar, title);
        OCFF::Serialize(ar, address);
        OCFF::SerializeAsDWord(ar, kind);
        OCFF::Serialize(ar, target);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    WebTreeExternalLink link;
    link.Serialize(ar);
    EXPECT_EQ(link.GetTitle(), L"Old");
    EXPECT_TRUE(link.IsInNavigation());
    EXPECT_TRUE(link.GetPublishAfterMerge());
    ASSERT_NE(link.GetHyperlink(), nullptr);
    EXPECT_EQ(link.GetHyperlink()->GetLinkString(), L"http://old.example/");
    EXPECT_EQ(link.GetLinkIndex(), -1);
}

TEST_F(SiteTree, SurvivesSaveAndReopenWithTheDocument)
{
    vt::test::RecordingPrompt prompt;
    vt::test::TempDir dir;
    const auto path = dir / "site.vtp";
    {
        KendrelDoc doc;
        WebSiteProperties& site = MakeSite(doc, 3);
        site.InsertNode(Top(site, 2), Top(site, 0), true, true, false);
        AddLink(doc, L"Partner", L"https://partner.example/");
        auto* html = new WebTreeHtmlPage(&doc, site.NextHtmlPageId());
        html->SetSource(L"<html><body>hand written</body></html>");
        site.InsertNode(html, Top(site, 0), false, false, true);
        site.SetHomePage(Top(site, 1));
        ASSERT_EQ(Outline(site), L"P0(P2) HTML Page 1 P1 Partner");
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    WebSiteProperties* site = WebSiteProperties::Of(back);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(Outline(*site), L"P0(P2) HTML Page 1 P1 Partner");
    // Page nodes are tied to the reopened spreads, not to copies.
    for (int i = 0; i < back.GetSpreadCount(); ++i)
        EXPECT_NE(site->FindPage(&back.GetSpread(i)->GetWebPageProperties()), nullptr) << i;
    EXPECT_EQ(site->GetHomePage()->GetTitle(), L"HTML Page 1");
    auto* html = site->FindHtmlPageById(1);
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->GetSource(), L"<html><body>hand written</body></html>");
    auto* link = dynamic_cast<WebTreeExternalLink*>(Top(*site, 3));
    ASSERT_NE(link, nullptr);
    ASSERT_NE(link->GetHyperlink(), nullptr);
    EXPECT_EQ(link->GetHyperlink()->GetLinkString(), L"https://partner.example/");

    // Emptying the document drops the structure with the spreads.
    back.DeleteContents();
    EXPECT_EQ(WebSiteProperties::Of(back), nullptr);
}

} // namespace

namespace {

// "title[type:target]" per entry, children in brackets.
std::wstring Menu(const HyperlinkTree* item)
{
    std::wstring out;
    for (; item; item = item->GetNextSibling()) {
        if (!out.empty())
            out += L' ';
        out += item->GetTitle();
        switch (item->GetType()) {
        case Hyperlink::kPage: out += L"=page" + std::to_wstring(item->GetPageId()); break;
        case Hyperlink::kHtmlPage: out += L"=html" + std::to_wstring(item->GetLinkPageId()); break;
        case Hyperlink::kURL: out += L"=" + item->GetURL(); break;
        case Hyperlink::kAnchor: out += L"=#" + item->GetAnchorText(); break;
        default: break;
        }
        if (item->IsOffSite())
            out += L"!";
        if (item->GetFirstChild())
            out += L"(" + Menu(item->GetFirstChild()) + L")";
    }
    return out;
}

} // namespace

// A navigation bar's whole-site menu, built through the tree's own entries:
// pages link to their spreads, HTML pages by identifier, off-site links keep
// their link and the node's title, anchors of a page's objects hang below it.
TEST_F(SiteTree, NavigationMenusAreMadeFromTheTreesOwnEntries)
{
    KendrelDoc doc;
    WebSiteProperties& site = MakeSite(doc, 3);
    site.InsertNode(Top(site, 2), Top(site, 0), true, true, false);
    auto* html = new WebTreeHtmlPage(&doc, 4);
    html->SetTitle(L"Raw");
    site.GetRoot().AppendChild(html);
    AddLink(doc, L"Away", L"https://example.org/");
    WebTree* second = Top(site, 1);
    second->SetSeparatorBefore(true);
    second->SetNavDescription(L"the second");

    DrawObject* anchored = dynamic_cast<DrawObject*>(doc.GetSpread(1)->GetTopLayer()->GetFirstChild());
    ASSERT_NE(anchored, nullptr);
    anchored->SetAnchorName(L"top");
    anchored->SetAnchorInfo(std::make_unique<AnchorInfo>(L"Top of P1", true));

    SiteTreeNavSource source(doc);
    ASSERT_TRUE(source.HasSiteTree());
    EXPECT_EQ(Menu(WebTreeIterator::WholeSiteTree(source, false).get()),
              L"P0=page0(P2=page2) P1=page1 Raw=html4 Away=https://example.org/!");
    EXPECT_EQ(Menu(WebTreeIterator::WholeSiteTree(source, true).get()),
              L"P0=page0(P2=page2) P1=page1(Top of P1=#1#top) Raw=html4 Away=https://example.org/!");

    std::unique_ptr<HyperlinkTree> entry = second->MakeHyperlinkTree(&doc);
    EXPECT_TRUE(entry->GetSeparatorBefore());
    EXPECT_FALSE(entry->GetSeparatorAfter());
    EXPECT_EQ(entry->GetNavDescription(), L"the second");
    EXPECT_EQ(entry->GetTarget().GetKind(), HyperlinkTarget::kDefault);
    EXPECT_EQ(source.GetNodeId(source.FindNode(second->GetUid())), second->GetUid());

    // A page node whose spread is gone has no link to give.
    WebSiteDocPage orphan;
    EXPECT_EQ(orphan.MakeHyperlinkTree(&doc)->GetType(), Hyperlink::kNone);
    EXPECT_EQ(source.GetPageId(&orphan), -1);

    KendrelDoc noSite;
    noSite.RemoveAllSpreads();
    EXPECT_FALSE(SiteTreeNavSource(noSite).HasSiteTree());
}
