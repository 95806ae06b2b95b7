// Template keys, copies of a page's objects onto another document's page,
// and page links re-aimed from the template's numbering to the site's.
#include "../CommandTestDoc.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "commands/pages/TemplatePages.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"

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

namespace {

// A template of four pages and a site of eight: template page 3 is the
// site's page 7; page 2 has no match; page 1 is page 1 in both.
struct TemplateAndSite {
    TemplateAndSite()
    {
        for (int i = 0; i < 4; ++i)
            templ.PageSpread(i)->GetWebPageProperties().SetFileName(L"t" + std::to_wstring(i) + L".html");
        for (int j = 0; j < 8; ++j)
            site.PageSpread(j)->GetWebPageProperties().SetFileName(L"s" + std::to_wstring(j) + L".html");
        site.PageSpread(7)->GetWebPageProperties().SetFileName(L"t3.html");
        site.PageSpread(1)->GetWebPageProperties().SetFileName(L"t1.html");
    }
    CmdDoc templ{4};
    CmdDoc site{8};
};

} // namespace

TEST(TemplatePages, CopiedPagesLinkToTheSitePagesOfTheSameFileName)
{
    TemplateAndSite sites;
    CmdDoc& templ = sites.templ;
    CmdDoc& site = sites.site;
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

TEST(TemplatePages, CopiedTextLinksFollowThePagesToo)
{
    TemplateAndSite sites;
    CmdDoc& templ = sites.templ;
    CmdDoc& site = sites.site;
    Frame* frame = templ.AddFrame(0, CRect(0, 0, 40000, 20000), L"three two one");
    Story::CStory* story = frame->GetStory(0);
    auto link = [](Story::CStory& s, size_t from, size_t to, const std::wstring& page) {
        Story::CGlyphAttsDelta change;
        Kernel::CPtr<Story::CHyperLinkAtt> att(new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kPage, page));
        change.AddAtt(Story::GlyphAttNo::kHyperlink, att.get());
        s.ApplyDelta(from, to, change);
    };
    link(*story, 0, 5, L"3");
    link(*story, 6, 9, L"2");
    link(*story, 10, 13, L"1");
    Spread* copy = site.PageSpread(0);
    TemplatePages::CopySpreadContent(templ.PageSpread(0), copy, false);
    auto* copied = dynamic_cast<Frame*>(copy->GetTopLayer()->GetFirstChild());
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->GetStory(0), story) << "the copy has a story of its own";
    TemplatePages::FixTemplateHyperlinks(templ.doc, site.doc, {{templ.PageSpread(0), copy}});
    auto at = [&](const Story::CStory& s, size_t pos) -> std::wstring {
        const auto* att =
            dynamic_cast<const Story::CHyperLinkAtt*>(s.GetGlyphAtts(pos)->GetAtt(Story::GlyphAttNo::kHyperlink));
        return !att ? L"none" : att->GetType() == Story::CHyperLinkAtt::kPage ? att->GetAddress() : L"cleared";
    };
    EXPECT_EQ(at(*copied->GetStory(0), 1), L"7");
    EXPECT_EQ(at(*copied->GetStory(0), 7), L"cleared") << "no site page of that name";
    EXPECT_EQ(at(*copied->GetStory(0), 11), L"1");
    EXPECT_EQ(at(*story, 1), L"3") << "the template's own text is left alone";
}
