// Start-up gives the anchor and page commands the site's link rewriting:
// without it a renamed anchor or a deleted page leaves links pointing at
// what is no longer there.
#include "../../commands/CommandTestDoc.h"

#include "app/startup/StartupRegistrations.h"
#include "objects/AnchorInfo.h"
#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "commands/objects/ObjectAnchorCmd.h"
#include "commands/site/DeleteWebPageCmd.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"

#include <gtest/gtest.h>

TEST(SiteLinkUpdates, AnchorRenamesAndPageDeletionsRewriteTheLinksOnceStartUpRan)
{
    RegisterAllClasses();
    vt::test::CmdDoc d(4);
    for (int i = 0; i < 4; ++i)
        d.PageSpread(i)->GetWebPageProperties().SetPageName(L"P" + std::to_wstring(i));
    WebSiteProperties* site = WebSiteProperties::Ensure(d.doc);
    site->SetHomePage(site->FindPage(&d.PageSpread(0)->GetWebPageProperties()));

    // An anchor on page 0 and a link to it from page 1.
    QuickShape* anchored = d.AddShape(0, CRect(0, 0, 1000, 1000));
    anchored->SetAnchorName(L"offer");
    QuickShape* toAnchor = d.AddShape(1, CRect(0, 0, 1000, 1000));
    Hyperlink link;
    link.SetAnchorOnPage(0, L"offer");
    toAnchor->SetHyperlink(&link);
    Selection one = d.Select({anchored});
    d.Run(Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(L"deal", std::make_unique<AnchorInfo>(L"Deal", true))), one);
    int32_t page = -1;
    std::wstring name;
    ASSERT_TRUE(toAnchor->GetHyperlink() && toAnchor->GetHyperlink()->ParseAnchor(page, name));
    EXPECT_EQ(name, L"deal");

    // A link to the last page moves up when the page before it goes.
    QuickShape* toLast = d.AddShape(0, CRect(2000, 0, 3000, 1000));
    Hyperlink pageLink;
    pageLink.SetPage(3);
    toLast->SetHyperlink(&pageLink);
    d.Run(Kernel::CPtr<DocumentCmd>(
        new DeleteWebPageCmd(&d.doc, site->FindPage(&d.PageSpread(2)->GetWebPageProperties()), nullptr, false)));
    ASSERT_NE(toLast->GetHyperlink(), nullptr);
    EXPECT_EQ(toLast->GetHyperlink()->GetLinkPageId(), 2);
}
