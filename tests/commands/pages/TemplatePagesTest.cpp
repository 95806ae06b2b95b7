// Template keys, copies of a page's objects onto another document's page,
// and page links re-aimed from the template's numbering to the site's.
#include "../CommandTestDoc.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "commands/pages/TemplatePages.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

TEST(TemplatePages, KeysNameTheTemplatePathWithoutItsRoot)
{
    CmdDoc d(1);
    d.doc.SetPathName(L"C:\\T\\Shop\\shop.vtx");
    const struct {
        const wchar_t* root;
        const wchar_t* site;
    } rows[] = {
        {L"c:\\t\\", L"USER_TEMPL%Shop\\shop.vtx"},
        // Elsewhere: no folder of the user's in a key that a shared site carries.
        {L"D:\\other\\", L"USER_TEMPL%shop.vtx"},
        {L"", L"USER_TEMPL%shop.vtx"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TemplatePages::SiteKey(d.doc, row.root, TemplatePages::UserTemplateKeyPrefix()), row.site)
            << std::wstring(row.root).size();
    d.doc.SetPathName(L"/home/ann/Templates/Shop/shop.vtx");
    EXPECT_EQ(TemplatePages::SiteKey(d.doc, L"/home/ann/Templates/", L"K"), L"K%Shop/shop.vtx");
    EXPECT_EQ(TemplatePages::SiteKey(d.doc, L"/srv/", L"K"), L"K%shop.vtx");
    d.doc.SetPathName(L"C:\\T\\Shop\\shop.vtx");
    // A second master, and a spread of no document.
    d.doc.InsertMasterSpread(static_cast<Spread*>(d.doc.GetMasterSpread(0)->Clone(false).release()), -1);
    EXPECT_EQ(TemplatePages::MasterKey(d.doc, *d.doc.GetMasterSpread(1), L"c:\\t\\", L"USER_TEMPL"),
              L"USER_TEMPL%Shop\\shop.vtx_1_m");
    EXPECT_EQ(TemplatePages::MasterKey(d.doc, *d.doc.GetSpread(0), L"c:\\t\\", L"USER_TEMPL"),
              L"USER_TEMPL%Shop\\shop.vtx_0_s");
    std::unique_ptr<DrawObject> loose = d.doc.GetSpread(0)->Clone(false);
    EXPECT_EQ(TemplatePages::MasterKey(d.doc, *static_cast<Spread*>(loose.get()), L"", L"K"), L"K%");
}

TEST(TemplatePages, CopiedPagesLinkToTheSitePagesOfTheSameFileName)
{
    CmdDoc templ(4);
    CmdDoc site(8);
    for (int i = 0; i < 4; ++i)
        templ.PageSpread(i)->GetWebPageProperties().SetFileName(L"t" + std::to_wstring(i) + L".html");
    for (int j = 0; j < 8; ++j)
        site.PageSpread(j)->GetWebPageProperties().SetFileName(L"s" + std::to_wstring(j) + L".html");
    // Template page 3 is the site's page 7; page 2 has no match; page 1 is
    // page 1 in both.
    site.PageSpread(7)->GetWebPageProperties().SetFileName(L"t3.html");
    site.PageSpread(1)->GetWebPageProperties().SetFileName(L"t1.html");
    // The template page's objects, copied onto site page 0.
    for (int target : {3, 2, 1}) {
        QuickShape* shape = templ.AddShape(0, CRect(0, 0, 1000, 1000));
        Hyperlink link;
        link.SetPage(target);
        shape->SetHyperlink(&link);
    }
    Spread* copy = site.PageSpread(0);
    TemplatePages::CopySpreadContent(templ.PageSpread(0), copy, false);
    std::vector<DrawObject*> copies;
    for (Tree* t = copy->GetTopLayer()->GetFirstChild(); t; t = t->GetNextSibling())
        copies.push_back(DrawObject::AsDrawObject(t));
    ASSERT_EQ(copies.size(), 3u);
    TemplatePages::FixTemplateHyperlinks(templ.doc, site.doc, {{templ.PageSpread(0), copy}});
    auto page = [](DrawObject* o) {
        const Hyperlink* l = o->GetHyperlink();
        return l && l->GetType() == Hyperlink::kPage ? l->GetLinkPageId() : -1;
    };
    EXPECT_EQ(page(copies[0]), 7);
    EXPECT_EQ(page(copies[1]), -1) << "no site page of that name: the link goes";
    EXPECT_EQ(page(copies[2]), 1);
}
