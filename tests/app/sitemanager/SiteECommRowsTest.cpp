// The E-Commerce tab's rows: the site's shopping-cart links by page and
// kind, and Modify and Delete each one undo step.
#include "../../commands/CommandTestDoc.h"

#include "app/sitemanager/WebSiteManagerECommRows.h"
#include "attributes/Hyperlink.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/HyperLinkAttProxy.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;
using Rows = WebSiteManagerECommRows;

namespace {

std::unique_ptr<Hyperlink> CartLink()
{
    auto link = std::make_unique<Hyperlink>();
    link->SetECommerce(nullptr, nullptr);
    return link;
}

// Page 1: a shape with a cart link, one with a plain link, a frame whose
// word "buy" has a cart link; the site tree: an off-site cart page.
struct ShopSite : CmdDoc {
    ShopSite() : CmdDoc(2)
    {
        RegisterSiteTreeClasses();
        cart = AddShape(0, CRect(0, 0, 7200, 7200));
        cart->SetHyperlink(CartLink().get());
        plain = AddShape(0, CRect(0, 9000, 7200, 16200));
        Hyperlink url;
        url.SetURL(L"https://example.org/");
        plain->SetHyperlink(&url);
        frame = AddFrame(0, CRect(9000, 0, 72000, 36000), L"buy now");
        Kernel::CPtr<HyperLinkAttProxy> att(new HyperLinkAttProxy(CartLink().get()));
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, att.get());
        frame->GetStory(0)->ApplyDelta(0, 3, delta);
        offsite = new WebTreeExternalLink(&doc);
        offsite->SetHyperlink(CartLink());
        offsite->SetTitle(L"Checkout");
        WebSiteProperties::Ensure(doc)->GetRoot().AppendChild(offsite);
    }
    int TextLinkType() const
    {
        const auto atts = frame->GetStory(0)->GetGlyphAtts(1);
        const auto* link = atts ? dynamic_cast<const HyperLinkAttProxy*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink))
                                : nullptr;
        return link ? link->GetType() : Hyperlink::kNone;
    }
    bool OffsiteListed()
    {
        return offsite->GetParent() == &WebSiteProperties::Ensure(doc)->GetRoot();
    }
    QuickShape *cart, *plain;
    Frame* frame;
    WebTreeExternalLink* offsite;
};

std::vector<std::wstring> Types(const Rows& rows)
{
    std::vector<std::wstring> types;
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        types.push_back(rows.Row(i).typeName);
    return types;
}

size_t RowOfKind(const Rows& rows, int kind)
{
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        if (rows.Row(i).kind == kind)
            return i;
    ADD_FAILURE() << "no row of kind " << kind;
    return 0;
}

} // namespace

TEST(WebSiteManagerECommRows, CartLinksByPageAndKind)
{
    ShopSite site;
    Rows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    EXPECT_EQ(Types(rows), (std::vector<std::wstring>{L"Text Link", L"Link", L"Offsite Page"}));
    EXPECT_EQ(rows.Row(2).item.pageText, L"Checkout");
    EXPECT_EQ(rows.Row(0).dataSourceName, L"None");
    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kPage, 1});
    EXPECT_EQ(rows.GetRowCount(), 0u);
    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kPage, 0});
    EXPECT_EQ(Types(rows), (std::vector<std::wstring>{L"Text Link", L"Link"}));
    rows.Sort(Rows::kTypeCol, true);
    EXPECT_EQ(Types(rows), (std::vector<std::wstring>{L"Link", L"Text Link"}));
}

TEST(WebSiteManagerECommRows, DeleteAndModifyAreOneUndoStepEach)
{
    ShopSite site;
    Rows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    const int steps = site.Stack().GetSize();

    // A "Link" row loses its link; the object stays.
    ASSERT_TRUE(rows.Delete(site.doc, RowOfKind(rows, SiteECommRow::kLink)));
    EXPECT_TRUE(!site.cart->GetHyperlink() || site.cart->GetHyperlink()->GetType() == Hyperlink::kNone);
    EXPECT_NE(site.cart->GetParent(), nullptr);
    ASSERT_TRUE(rows.Delete(site.doc, RowOfKind(rows, SiteECommRow::kTextLink)));
    EXPECT_EQ(site.TextLinkType(), Hyperlink::kNone);
    EXPECT_EQ(site.frame->GetStory(0)->GetText(), L"buy now");
    ASSERT_TRUE(rows.Delete(site.doc, RowOfKind(rows, SiteECommRow::kOffsitePage)));
    EXPECT_FALSE(site.OffsiteListed());
    EXPECT_EQ(rows.GetRowCount(), 0u);
    EXPECT_EQ(site.Stack().GetSize(), steps + 3);
    EXPECT_EQ(site.plain->GetHyperlink()->GetType(), Hyperlink::kURL); // not a cart link

    site.Stack().Undo();
    site.Stack().Undo();
    site.Stack().Undo();
    EXPECT_TRUE(site.OffsiteListed());
    EXPECT_EQ(site.TextLinkType(), Hyperlink::kECommerce);
    ASSERT_NE(site.cart->GetHyperlink(), nullptr);
    EXPECT_EQ(site.cart->GetHyperlink()->GetType(), Hyperlink::kECommerce);

    // A link changed into another kind leaves the list.
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    ASSERT_EQ(rows.GetRowCount(), 3u);
    const size_t text = RowOfKind(rows, SiteECommRow::kTextLink);
    std::unique_ptr<Hyperlink> current = rows.LinkOf(text);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetType(), Hyperlink::kECommerce);
    auto page = std::make_unique<Hyperlink>();
    page->SetPage(1);
    ASSERT_TRUE(rows.Modify(site.doc, text, std::move(page)));
    EXPECT_EQ(site.TextLinkType(), Hyperlink::kPage);
    EXPECT_EQ(rows.GetRowCount(), 2u);
    EXPECT_EQ(site.Stack().GetSize(), steps + 1);
}
