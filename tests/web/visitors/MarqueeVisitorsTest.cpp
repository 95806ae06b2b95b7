// The whole-document passes meeting marquees: their messages' links, their
// applet files, and their place among assets.
#include "WebSite.h"
#include "attributes/Hyperlink.h"
#include "objects/web/AnimatedMarqueeObject.h"
#include "objects/web/AnimatedMarqueeParam.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "web/export/resources/JavaClassResource.h"
#include "web/objects/java/JavaAppletObject.h"
#include "web/objects/java/RegisterJavaClasses.h"
#include "platform/graphics/CRGBColour.h"
#include "visitors/InternalHyperlinkVisitor.h"
#include "visitors/KDColourReplaceVisitor.h"
#include "web/visitors/CompleteHyperlinkVisitor.h"
#include "web/visitors/HyperlinkUpdateVisitor.h"
#include "web/visitors/ResourceFixVisitor.h"
#include "web/visitors/ResourceVisitor.h"
#include "web/visitors/ValidAssetVisitor.h"

#include <utility>
#include <vector>

using namespace vt::test;

namespace {

// A marquee on the home page whose messages link to page 1, to nowhere and
// to a web address.
struct MarqueeSite : WebSite {
    AnimatedMarqueeObject* marquee = new AnimatedMarqueeObject;

    MarqueeSite()
    {
        RegisterJavaClasses();
        RegisterWebObjectClasses();
        Put(home->GetTopLayer(), marquee, L"news");
        for (int i = 0; i < 3; ++i)
            marquee->AddMessage(std::make_unique<AnimatedMarqueeParam>());
        auto toAbout = std::make_unique<Hyperlink>();
        toAbout->SetPage(1);
        marquee->SetHyperlinkAt(0, std::move(toAbout));
        auto web = std::make_unique<Hyperlink>();
        web->SetURL(L"https://example.org/");
        marquee->SetHyperlinkAt(2, std::move(web));
    }
};

struct IndexedLinks : CompleteHyperlinkVisitor {
    using CompleteHyperlinkVisitor::CompleteHyperlinkVisitor;
    int OnIndexedHyperlink(DrawObject* object, int index, const Hyperlink* link) override
    {
        found.push_back({object, index});
        (void)link;
        return index == stopAt ? WALK_STOP : WALK_CONTINUE;
    }
    std::vector<std::pair<DrawObject*, int>> found;
    int stopAt = -1;
};

Kernel::CPtr<FileResource> File()
{
    return Kernel::CPtr<FileResource>(new FileResource);
}

} // namespace

TEST(MarqueeVisitors, MessageLinksAreReportedByIndexWhenAsked)
{
    MarqueeSite site;
    IndexedLinks without(&site.doc, 0);
    without.Run();
    EXPECT_TRUE(without.found.empty()) << "not asked for";

    IndexedLinks with(&site.doc, 0x4);
    with.Run();
    const std::vector<std::pair<DrawObject*, int>> expected{{site.marquee, 0}, {site.marquee, 2}};
    EXPECT_EQ(with.found, expected) << "the message without a link is not reported";

    IndexedLinks stopping(&site.doc, 0x4);
    stopping.stopAt = 0;
    EXPECT_EQ(stopping.Run(), WALK_STOP);
    EXPECT_EQ(stopping.found.size(), 1u) << "the first non-zero result ends it";
}

TEST(MarqueeVisitors, DeletingAPageReaimsMessageLinksAndUndoRestoresThem)
{
    MarqueeSite site;
    HyperlinkUpdateVisitor update(&site.doc);
    update.SetPageCount(2);
    // Page 0 goes; the about page becomes page 0 and the link follows it.
    update.RecordDeletePages(HyperlinkUpdateVisitor::SCOPE_PAGES, 0, 1, 0, -1);
    update.Prepare();
    ASSERT_NE(site.marquee->GetHyperlinkAt(0), nullptr);
    EXPECT_EQ(site.marquee->GetHyperlinkAt(0)->GetLinkPageId(), 0);
    EXPECT_EQ(site.marquee->GetHyperlinkAt(2)->GetType(), Hyperlink::kURL) << "not affected";
    update.Revert();
    EXPECT_EQ(site.marquee->GetHyperlinkAt(0)->GetLinkPageId(), 1);
    update.Apply();
    EXPECT_EQ(site.marquee->GetHyperlinkAt(0)->GetLinkPageId(), 0);
}

TEST(MarqueeVisitors, AppletFilesAreListedRepairedAndKeepMarqueesOutOfAssets)
{
    MarqueeSite site;
    Kernel::CPtr<JavaClassResource> oldClass(new JavaClassResource);
    site.marquee->SetClassResource(oldClass.get());
    const Kernel::CPtr<FileResource> extra = File();
    site.marquee->AddJavaResource(extra.get());

    // The class file, then the further files.
    ResourceVisitor resources(false, false, 0);
    resources.VisitDocument(&site.doc);
    std::vector<const OrvelGDI::DocResource*> listed;
    for (const ResourceLink& link : resources.GetLinks())
        if (link.object == site.marquee)
            listed.push_back(link.resource);
    const std::vector<const OrvelGDI::DocResource*> expected{oldClass.get(), extra.get()};
    EXPECT_EQ(listed, expected);

    // After a load: an applet's old class record becomes a plain file, and
    // a marquee's further files go.
    auto* applet = Put(site.about->GetTopLayer(), new JavaAppletObject, L"applet");
    Kernel::CPtr<JavaClassResource> appletClass(new JavaClassResource);
    applet->SetClassResource(appletClass.get());
    ResourceFixVisitor fix;
    fix.VisitDocument(&site.doc);
    ASSERT_NE(applet->GetClassResource(), nullptr);
    EXPECT_EQ(dynamic_cast<JavaClassResource*>(applet->GetClassResource()), nullptr);
    EXPECT_TRUE(site.marquee->GetJavaResources().empty());

    // A marquee is never an asset.
    ValidAssetVisitor asset(0);
    asset.VisitDocument(&site.doc);
    EXPECT_FALSE(asset.IsValid());
}

TEST(MarqueeVisitors, MessageLinksAreInternalLinksAndItsColoursAreReplaced)
{
    MarqueeSite site;
    InternalHyperlinkVisitor internal(0);
    internal.Run(&site.doc);
    std::vector<int> indices;
    for (const InternalHyperlinkData& entry : internal.GetLinks()) {
        EXPECT_EQ(entry.owner, site.marquee);
        EXPECT_EQ(entry.link, site.marquee->GetHyperlinkAt(entry.index));
        indices.push_back(entry.index);
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 2})) << "the message without a link is left out";

    const OrvelGDI::CRGBColour red(0x0000FF), blue(0xFF0000), green(0x00FF00);
    site.marquee->SetColour(red.Clone());
    site.marquee->GetMessages()[1]->SetColour(red.Clone());
    site.marquee->GetMessages()[2]->SetColour(green.Clone());
    KDColourReplaceVisitor replace;
    replace.AddMapping(&red, &blue);
    replace.VisitDocument(&site.doc);
    EXPECT_EQ(site.marquee->GetColour().GetUntintedRGB(), 0xFF0000u);
    EXPECT_EQ(site.marquee->GetMessages()[1]->GetColour().GetUntintedRGB(), 0xFF0000u);
    EXPECT_EQ(site.marquee->GetMessages()[2]->GetColour().GetUntintedRGB(), 0x00FF00u) << "no mapping of its own";
    EXPECT_EQ(replace.GetReplacementCount(), 2);
}
