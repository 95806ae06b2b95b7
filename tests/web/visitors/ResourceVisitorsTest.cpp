#include "WebSite.h"
#include "support/InlineGlyph.h"
#include "attributes/Hyperlink.h"
#include "document/LayerInfo.h"
#include "document/rss/CRSSFeeds.h"
#include "document/Selection.h"
#include "document/core/IDocumentPrompt.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CRGBColour.h"
#include "web/export/resources/VideoResource.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/objects/video/VideoObject.h"
#include "web/visitors/AdjustedImageSizeVisitor.h"
#include "web/visitors/LargeAssetVisitor.h"
#include "web/visitors/MissingResourceVisitor.h"
#include "web/visitors/ResourceFixVisitor.h"
#include "web/visitors/ResourceVisitor.h"
#include "web/visitors/SelectionVisitors.h"
#include "web/visitors/ValidAssetVisitor.h"

using namespace vt::test;
using OrvelGDI::BitmapResource;
using OrvelGDI::DocResource;

namespace {

Kernel::CPtr<DocResource> FileAt(const wchar_t* name)
{
    Kernel::CPtr<DocResource> file(new FileResource);
    file->SetFileName(name);
    return file;
}

// Pictures: two sharing one resource on two pages, one in a group, one on
// the master, one on a layer that does not print; a file link on a shape
// and another inside a navigation menu's sub-menu.
struct ResourceSite : WebSite {
    Kernel::CPtr<BitmapResource> shared = Picture(10);
    Kernel::CPtr<BitmapResource> grouped = Picture(20);
    Kernel::CPtr<BitmapResource> onMaster = Picture(30);
    Kernel::CPtr<BitmapResource> hidden = Picture(40);
    Kernel::CPtr<DocResource> linked = FileAt(L"/tmp/brochure.pdf");
    Kernel::CPtr<DocResource> inMenu = FileAt(L"/tmp/price-list.pdf");

    ResourceSite()
    {
        PictureIn(home->GetTopLayer(), L"home picture", shared.get());
        auto* group = Put(home->GetTopLayer(), new GroupObject, L"group");
        PictureIn(group, L"grouped picture", grouped.get());
        QuickShape* button = ShapeIn(home->GetTopLayer(), L"button");
        Hyperlink link;
        link.SetFile(linked.get(), L"files/");
        button->SetHyperlink(&link);
        PictureIn(about->GetTopLayer(), L"about picture", shared.get());
        PictureIn(master->GetTopLayer(), L"master picture", onMaster.get());
        auto* draft = new Layer;
        draft->GetInfo()->SetPrintable(false);
        about->AppendChild(draft);
        PictureIn(draft, L"draft picture", hidden.get());

        // On the top layer, which is now the one that does not print.
        QuickShape* menuOwner = ShapeIn(about->GetTopLayer(), L"menu");
        NavTreeOptions* menu = menuOwner->GetNavTreeOptions(true);
        menu->SetFactoryType(NavFactoryType::Custom);
        auto top = std::make_unique<HyperlinkTree>();
        top->SetURL(L"https://example.org/");
        auto sub = std::make_unique<HyperlinkTree>();
        sub->SetFile(inMenu.get(), L"files/");
        top->AppendChild(std::move(sub));
        menu->SetCustomTree(std::move(top), true);
    }
};

std::vector<std::wstring> Owners(const ResourceVisitor& v)
{
    std::vector<std::wstring> out;
    for (const ResourceLink& l : v.GetLinks())
        out.push_back(l.object ? l.object->GetLabel() : L"(document)");
    return out;
}

} // namespace

TEST(ResourceVisitor, CollectsEveryReferenceInWalkOrder)
{
    ResourceSite site;
    ResourceVisitor v(false, false, 0);
    EXPECT_EQ(v.VisitDocument(&site.doc), WALK_CONTINUE);
    const std::vector<std::wstring> expected = {L"master picture", L"home picture", L"grouped picture", L"button",
                                                L"about picture",  L"draft picture", L"menu"};
    EXPECT_EQ(Owners(v), expected);
    EXPECT_EQ(v.GetLinks()[3].resource, site.linked.get());
    EXPECT_EQ(v.GetLinks()[6].resource, site.inMenu.get());
    for (const ResourceLink& l : v.GetLinks()) {
        EXPECT_EQ(l.useCount, 1);
        EXPECT_EQ(l.anchor, nullptr); // none is anchored in text
    }
    EXPECT_EQ(v.CountLinks(site.shared.get()), 2);
    EXPECT_EQ(v.FindObjectLink(Find(site.about, L"about picture")), std::optional<size_t>(4));
    EXPECT_EQ(v.FindObjectLink(Find(site.home, L"group")), std::nullopt);
    // Embedded pictures, and two linked files that do not exist.
    EXPECT_TRUE(v.HasLinkedResources());
    EXPECT_TRUE(v.HasMissingLinkedResources());
    v.ClearLinks();
    EXPECT_TRUE(v.GetLinks().empty());
}

// The document's own references come first when asked for: here the file
// links of a feed (a channel's image, an item's enclosure); page links in the
// feed name no resource.
TEST(ResourceVisitor, TheFeedsFileLinksCountWithTheDocumentsReferences)
{
    ResourceSite site;
    Kernel::CPtr<DocResource> logo = FileAt(L"/tmp/logo.png");
    Kernel::CPtr<DocResource> episode = FileAt(L"/tmp/episode.mp3");
    auto feeds = std::make_unique<CRSSFeeds>();
    CRSSChannel* channel = feeds->AddFeed()->AddChannel();
    auto image = std::make_unique<Hyperlink>();
    image->SetFile(logo.get(), L"files/");
    channel->ExchangeImageLink(std::move(image));
    auto page = std::make_unique<Hyperlink>();
    page->SetPage(1);
    channel->ExchangeSiteLink(std::move(page));
    auto enclosure = std::make_unique<Hyperlink>();
    enclosure->SetFile(episode.get(), L"files/");
    channel->AddItem()->ExchangeEnclosure(std::move(enclosure));
    site.doc.SetRSSFeeds(std::move(feeds));

    ResourceVisitor objectsOnly(false, false, 0);
    objectsOnly.VisitDocument(&site.doc);
    ResourceVisitor withDocument(false, true, 0);
    withDocument.VisitDocument(&site.doc);
    ASSERT_EQ(withDocument.GetLinks().size(), objectsOnly.GetLinks().size() + 2);
    EXPECT_EQ(withDocument.GetLinks()[0].resource, logo.get());
    EXPECT_EQ(withDocument.GetLinks()[1].resource, episode.get());
    EXPECT_EQ(Owners(withDocument)[0], L"(document)");
    EXPECT_EQ(Owners(withDocument)[2], L"master picture");
}

TEST(ResourceVisitor, ASelectionHasABrokenLinkWhenAFileOfItsObjectsCannotBeReached)
{
    ResourceSite site;
    Selection selection(&site.doc);
    EXPECT_FALSE(ResourceVisitor::HasBrokenLink(selection));
    selection.Add(Find(site.home, L"home picture"));
    EXPECT_FALSE(ResourceVisitor::HasBrokenLink(selection)) << "an embedded picture with its data";
    selection.Add(Find(site.home, L"button"));
    EXPECT_TRUE(ResourceVisitor::HasBrokenLink(selection)) << "its file link names a file that is not there";

    // The selection asks the same of the visitors start-up installs.
    EXPECT_FALSE(selection.HasBrokenResourceLink()) << "none installed";
    SelectionVisitors::Install();
    const bool broken = selection.HasBrokenResourceLink();
    selection.Remove(Find(site.home, L"button"));
    const bool afterRemoval = selection.HasBrokenResourceLink();
    Selection::SetVisitors(nullptr);
    EXPECT_TRUE(broken);
    EXPECT_FALSE(afterRemoval);
}

TEST(ResourceVisitor, CountsUsesOfSharedResources)
{
    ResourceSite site;
    PictureIn(site.about->GetTopLayer(), L"third use", site.shared.get());
    ResourceVisitor v(true, false, 0);
    v.VisitDocument(&site.doc);
    for (const ResourceLink& l : v.GetLinks())
        EXPECT_EQ(l.useCount, l.resource == site.shared.get() ? 3 : 1);
}

TEST(ResourceVisitor, AStopFromTheResourceOperationEndsTheWalk)
{
    ResourceSite site;
    struct FirstOnly : ResourceVisitor {
        FirstOnly() : ResourceVisitor(false, false, 0) {}
        int AddResource(DrawObject* object, DocResource* resource) override
        {
            ResourceVisitor::AddResource(object, resource);
            return WALK_STOP;
        }
    } v;
    EXPECT_EQ(v.VisitDocument(&site.doc), WALK_STOP);
    ASSERT_EQ(v.GetLinks().size(), 1u);
    EXPECT_EQ(v.GetLinks()[0].object->GetLabel(), L"master picture");
}

TEST(ResourceFixVisitor, MediaResourcesOfOldDocumentsBecomeFilesOnce)
{
    WebSite site;
    auto* video = Put(site.home->GetTopLayer(), new VideoObject, L"video");
    Kernel::CPtr<DocResource> media(new VideoResource);
    media->SetFileName(L"/tmp/clip.mp4");
    Hyperlink link;
    link.SetFile(media.get(), L"media/");
    video->SetHyperlink(&link);

    ResourceFixVisitor fix;
    fix.VisitDocument(&site.doc);
    DocResource* file = video->GetHyperlink()->GetFileResource();
    ASSERT_NE(file, nullptr);
    EXPECT_NE(file, media.get());
    EXPECT_EQ(file->GetRuntimeClass(), FileResource::GetThisClass());
    EXPECT_EQ(file->GetFileName(), media->GetFileName());
    fix.VisitDocument(&site.doc);
    EXPECT_EQ(video->GetHyperlink()->GetFileResource(), file);
}

TEST(MissingResourceVisitor, EmbeddedResourcesWithoutDataBecomeLinks)
{
    ResourceSite site;
    Kernel::CPtr<BitmapResource> empty(new BitmapResource(nullptr, true));
    empty->SetFileName(L"/tmp/lost.png");
    PictureIn(site.about->GetTopLayer(), L"lost", empty.get());
    MissingResourceVisitor repair;
    repair.VisitDocument(&site.doc);
    EXPECT_EQ(repair.GetRepairedCount(), 1);
    EXPECT_FALSE(empty->IsEmbedded());
    EXPECT_EQ(empty->GetFileName(), L"/tmp/lost.png");
    EXPECT_TRUE(site.shared->IsEmbedded());
}

namespace {

class CountingPrompt : public IDocumentPrompt {
public:
    explicit CountingPrompt(bool yes) : m_yes(yes) { SetDocumentPrompt(this); }
    ~CountingPrompt() override { SetDocumentPrompt(nullptr); }
    void ShowMessage(const std::wstring&, Icon) override {}
    bool AskRetry(const std::wstring&) override { return false; }
    bool AskYesNo(const std::wstring& text) override
    {
        ++asked;
        lastText = text;
        return m_yes;
    }
    int AskYesNoCancel(const std::wstring&) override { return -1; }
    int AskOverwriteVersion(const std::wstring&) override { return 0; }
    bool AskSaveFileName(std::filesystem::path&, bool) override { return false; }
    int asked = 0;
    std::wstring lastText;

private:
    bool m_yes;
};

} // namespace

TEST(AssetQueryVisitors, LargeResourcesAskOnceAndNoDeclines)
{
    struct Case {
        int width;
        bool yes;
        bool asked, declined;
    } const cases[] = {{800, false, false, false}, {801, false, true, true}, {801, true, true, false}};
    for (const Case& c : cases) {
        WebSite site;
        auto big = Picture(50, 1);
        OrvelGDI::CLtBitmap pixels;
        ASSERT_TRUE(pixels.Create(c.width, 600, 24, OrvelGDI::CLtBitmap::kOrderRGB));
        ASSERT_TRUE(big->CreateFromBitmap(pixels));
        PictureIn(site.home->GetTopLayer(), L"big", big.get());
        PictureIn(site.home->GetTopLayer(), L"big again", big.get());
        CountingPrompt prompt(c.yes);
        LargeAssetVisitor v;
        v.VisitPageContent(site.home);
        EXPECT_EQ(prompt.asked, c.asked ? 1 : 0) << c.width;
        EXPECT_EQ(v.IsDeclined(), c.declined) << c.width;
        if (c.asked) {
            EXPECT_NE(prompt.lastText.find(L"large resource"), std::wstring::npos);
        }
    }
}

TEST(AssetQueryVisitors, MediaAndRecolouredPicturesAreNotValidAssets)
{
    WebSite site;
    auto* group = Put(site.home->GetTopLayer(), new GroupObject, L"group");
    Put(group, new VideoObject, L"video");
    BitmapObject* recoloured = PictureIn(site.about->GetTopLayer(), L"recoloured", Picture(60).get());
    OrvelGDI::CColourMapper map;
    map.Add(OrvelGDI::CRGBColour(0x000000), OrvelGDI::CRGBColour(0x0000FF));
    recoloured->SetColourMapper(&map);
    for (const int mode : {1, 2, 3}) {
        Selection withVideo(&site.doc, group);
        ValidAssetVisitor video(mode);
        EXPECT_EQ(video.VisitSelection(&withVideo), WALK_STOP);
        EXPECT_FALSE(video.IsValid());
        Selection withPicture(&site.doc, recoloured);
        ValidAssetVisitor picture(mode);
        picture.VisitSelection(&withPicture);
        EXPECT_EQ(picture.IsValid(), mode != 3) << mode;
    }
}

TEST(AdjustedImageSizeVisitor, AddsTheAdjustedCopiesOfBitmaps)
{
    ResourceSite site;
    auto* picture = static_cast<BitmapObject*>(Find(site.home, L"home picture"));
    auto adjusted = Picture(70, 8);
    picture->SetAdjustedResource(adjusted.get());
    AdjustedImageSizeVisitor v;
    v.VisitDocument(&site.doc);
    EXPECT_EQ(v.GetTotal(), static_cast<int64_t>(adjusted->GetDataSize()));
    EXPECT_GT(v.GetTotal(), 0);
}


TEST(ResourceVisitor, APictureAnchoredInTextCarriesItsGlyph)
{
    ResourceSite site;
    InlineGlyph glyph;
    // Held by a story only: not in the object tree.
    BitmapObject inText(Picture(80).get());
    inText.SetInlineHolder(&glyph);
    ResourceVisitor v(false, false, 0);
    v.VisitDocument(&site.doc);
    // What a story walk hands over (Visitor::VisitStory).
    v.VisitAnchoredObject(&inText);
    ASSERT_FALSE(v.GetLinks().empty());
    EXPECT_EQ(v.GetLinks().back().object, &inText);
    EXPECT_EQ(v.GetLinks().back().anchor, &glyph);
    EXPECT_EQ(v.GetLinks().front().anchor, nullptr);
    inText.SetInlineHolder(nullptr);
}
