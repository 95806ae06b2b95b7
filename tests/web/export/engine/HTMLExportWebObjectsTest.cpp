#include "SiteFixture.h"

#include "attributes/Hyperlink.h"
#include "document/Spread.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebTree.h"
#include "attributes/WebPageProperties.h"
#include "objects/pictures/BitmapObject.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "attributes/WebExportInfo.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/PathTextObject.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "text/TransparencyAtt.h"
#include "text/render/TextRenderer.h"
#include "objects/web/AnimatedMarqueeObject.h"
#include "objects/web/DiggShareButton.h"
#include "web/objects/navbars/ComboboxNavBarObject.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "support/TempDir.h"
#include "web/export/engine/SitePublisher.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/AnimatedGIFResource.h"
#include "web/objects/java/JavaAppletObject.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "web/site/walk/WebFileUpdateVisitor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <regex>

namespace fs = std::filesystem;

namespace {

class HTMLExportWebObjectsTest : public ::testing::Test {
protected:
    HTMLExportWebObjectsTest() { RegisterWebObjectClasses(); }

    // A marquee on the first page: a hostile first message linking to the
    // third page, a plain second one.
    AnimatedMarqueeObject* AddMarquee()
    {
        auto* marquee = new AnimatedMarqueeObject;
        marquee->InitialiseInRect(CRect(0, 0, 216000, 72000));
        marquee->Transform(O2DLtTranslate(150000, 300000));
        marquee->SetColour(std::make_unique<OrvelGDI::CRGBColour>(0x000080));
        auto first = std::make_unique<AnimatedMarqueeParam>();
        first->SetText(L"<b>Sale</b> \"today\"; & more");
        first->SetColour(std::make_unique<OrvelGDI::CRGBColour>(0x0000FF));
        auto link = std::make_unique<Hyperlink>();
        link->SetPage(2);
        first->SetHyperlink(std::move(link));
        marquee->AddMessage(std::move(first));
        auto second = std::make_unique<AnimatedMarqueeParam>();
        second->SetText(L"Second");
        marquee->AddMessage(std::move(second));
        site.pages[0]->AppendChild(marquee);
        return marquee;
    }

    std::string Checked(const PublishResult& result)
    {
        std::vector<fs::path> pages;
        for (const auto& page : result.pagePaths)
            pages.push_back(Out() / OCToPath(page));
        return RunHtmlChecker(pages);
    }

    static bool HasWarning(const PublishResult& result, int kind, const std::wstring& part)
    {
        for (const auto& warning : result.warnings.GetWarnings())
            if (warning.kind == kind && warning.text.find(part) != std::wstring::npos)
                return true;
        return false;
    }

    // The top-level nodes of the site structure, in order.
    std::vector<WebTree*> TopNodes()
    {
        std::vector<WebTree*> nodes;
        if (WebSiteProperties* structure = WebSiteProperties::Ensure(site.doc))
            for (WebTree* node = structure->GetRoot().GetFirstChildNode(); node; node = node->GetNextSiblingNode())
                nodes.push_back(node);
        return nodes;
    }

    SiteFixture site;
    vt::test::TempDir dir;
    fs::path Out() const { return dir.Path() / "site"; }
};

TEST_F(HTMLExportWebObjectsTest, AMarqueeIsPublishedAsItsAppletWithItsMessagesEscaped)
{
    AnimatedMarqueeObject* marquee = AddMarquee();
    const fs::path jar = dir.Path() / "OrvelMarquee.jar";
    std::ofstream(jar, std::ios::binary) << "PK\x03\x04 applet";
    Kernel::CPtr<FileResource> file(new FileResource);
    ASSERT_TRUE(file->Create(jar, true));
    marquee->SetClassResource(file.get());
    marquee->SetClassName(L"OrvelMarquee.class");

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    EXPECT_TRUE(fs::exists(Out() / "OrvelMarquee.jar"));
    EXPECT_NE(std::find(result.writtenFiles.begin(), result.writtenFiles.end(), L"OrvelMarquee.jar"),
              result.writtenFiles.end());

    const std::string home = ReadText(Out() / "index.html");
    // Drawn as markup: the page has no picture of it.
    EXPECT_NE(home.find("class=\"vt-obj vt-marquee\""), std::string::npos) << home;
    EXPECT_NE(home.find("background-color:#800000"), std::string::npos) << home;
    EXPECT_NE(home.find("<object type=\"application/x-java-applet\" data=\"OrvelMarquee.jar\" width=\"288\" "
                        "height=\"96\" data-code=\"OrvelMarquee.class\" data-global=\"FPS:60;BACKGROUND:128,0,0;\""),
              std::string::npos)
        << home;
    // The parameter's own escapes, then the attribute's: the text cannot
    // end the value early nor leave the attribute.
    EXPECT_NE(home.find("TEXT:&amp;lt;b&amp;gt;Sale&amp;lt;/b&amp;gt; &amp;quot;today&amp;quot;&amp;#59; &amp;amp; "
                        "more;"),
              std::string::npos)
        << home;
    EXPECT_NE(home.find("URL:page3.html;"), std::string::npos) << home;
    // The messages as text for browsers without the applet.
    EXPECT_NE(home.find("<p style=\"margin:0;color:#ff0000\"><a href=\"page3.html\" style=\"color:inherit\">"
                        "&lt;b&gt;Sale&lt;/b&gt; &quot;today&quot;; &amp; more</a></p>"),
              std::string::npos)
        << home;
    EXPECT_NE(home.find(">Second</p>"), std::string::npos);
    EXPECT_EQ(home.find("<b>"), std::string::npos);
    // The object keeps the parameters it was published with.
    ASSERT_EQ(marquee->GetParams().size(), 3u);
    EXPECT_EQ(marquee->GetParams()[2]->GetName(), L"Event2");
    EXPECT_EQ(Checked(result), "");
}

TEST_F(HTMLExportWebObjectsTest, AMarqueeWithoutItsAppletFileShowsItsMessagesAndWarns)
{
    AddMarquee();
    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string home = ReadText(Out() / "index.html");
    EXPECT_EQ(home.find("<object"), std::string::npos);
    EXPECT_NE(home.find(">Second</p>"), std::string::npos) << home;
    EXPECT_TRUE(HasWarning(result, 4, L"applet file"));
    EXPECT_EQ(Checked(result), "");
}

TEST_F(HTMLExportWebObjectsTest, AnAppletPublishesItsClassAndFurtherFilesWhereTheFileWalkListsThem)
{
    auto makeFile = [this](const char* name, const char* bytes) {
        std::ofstream(dir.Path() / name, std::ios::binary) << bytes;
        Kernel::CPtr<FileResource> file(new FileResource);
        EXPECT_TRUE(file->Create(dir.Path() / name, true));
        return file;
    };
    const auto classFile = makeFile("Hello.class", "\xCA\xFE\xBA\xBE hello");
    const auto sound = makeFile("ding.au", ".snd ding");
    const auto brochure = makeFile("brochure.pdf", "%PDF-1.4 brochure");
    auto* applet = new JavaAppletObject;
    applet->InitialiseInRect(CRect(0, 0, 150000, 75000));
    applet->Transform(O2DLtTranslate(75000, 150000));
    applet->SetClassResource(classFile.get());
    applet->GetClassOutput().GetOutputFile().SetSavedPath(L"applets/");
    applet->SetClassName(L"Hello");
    applet->AddJavaResource(sound.get());
    applet->AddParam(L"greeting", L"\"hi\" <there>");
    site.pages[1]->AppendChild(applet);
    // An applet without its class file: the box only stands for it.
    auto* empty = new JavaAppletObject;
    empty->InitialiseInRect(CRect(0, 0, 75000, 75000));
    empty->AddJavaResource(sound.get());
    site.pages[2]->AppendChild(empty);
    // A marquee message that links to a file.
    AnimatedMarqueeObject* marquee = AddMarquee();
    auto link = std::make_unique<Hyperlink>();
    link->SetFile(brochure.get(), L"docs/");
    marquee->GetMessages()[1]->SetHyperlink(std::move(link));

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::set<std::wstring> written(result.writtenFiles.begin(), result.writtenFiles.end());
    EXPECT_EQ(written, FilesBelow(Out()));
    EXPECT_EQ(ReadText(Out() / "applets" / "ding.au"), ".snd ding");
    const std::string page = ReadText(Out() / OCToPath(result.pagePaths[1]));
    EXPECT_NE(page.find("<object type=\"application/x-java-applet\" data=\"applets/Hello.class\" width=\"200\" "
                        "height=\"100\" data-code=\"Hello\""),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("&quot;hi&quot; &lt;there&gt;"), std::string::npos) << page;
    EXPECT_TRUE(HasWarning(result, 4, L"no class file"));
    EXPECT_EQ(ReadText(Out() / OCToPath(result.pagePaths[2])).find("<object"), std::string::npos);

    using Kind = WebFileTreeItem::Kind;
    WebFileUpdateVisitor walk(&site.doc);
    ASSERT_EQ(walk.Run(), 0);
    std::vector<std::pair<Kind, std::wstring>> listed;
    for (const auto& entry : walk.GetItems())
        if (entry.item->GetObject() == applet || entry.item->GetObject() == empty ||
            entry.item->GetObject() == marquee)
            listed.emplace_back(entry.item->GetKind(), entry.folder + entry.item->GetDisplayText());
    const std::vector<std::pair<Kind, std::wstring>> expected{
        {Kind::kAnimMarqueeHyperlinkedFile, L"docs/brochure.pdf"},  // on the home page
        {Kind::kJavaAppletClass, L"applets/Hello.class"},
        {Kind::kJavaAppletResource, L"applets/ding.au"},
    };
    EXPECT_EQ(listed, expected);
    for (const auto& [kind, path] : listed)
        EXPECT_TRUE(written.count(path)) << OCToUtf8(path);
    EXPECT_EQ(Checked(result), "");
}

TEST_F(HTMLExportWebObjectsTest, AnimatedGifsAreCopiedAsTheyAreSoTheyStillMove)
{
    const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                          "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02" "D\x01\x00;",
                          43);
    std::ofstream(dir.Path() / "spinner.gif", std::ios::binary) << gif;
    auto addGif = [this](Spread& page) {
        Kernel::CPtr<AnimatedGIFResource> resource(new AnimatedGIFResource);
        EXPECT_TRUE(resource->Create(dir.Path() / "spinner.gif", true));
        auto* object = new AnimatedGIFObject(resource.get());
        object->Transform(O2DLtTranslate(75000, 300000));
        page.AppendChild(object);
        return object;
    };
    addGif(*site.pages[0]);
    // The user names and places the second one.
    AnimatedGIFObject* placed = addGif(*site.pages[1]);
    WebExportInfo* own = placed->GetWebExportInfo(true);
    own->webPictureOption = WebExportInfo::kUserName;
    own->GetOutputFile().SetSavedPath(L"anim/");
    own->GetOutputFile().SetFileName(L"moving.gif");

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::set<std::wstring> written(result.writtenFiles.begin(), result.writtenFiles.end());
    EXPECT_EQ(written, FilesBelow(Out()));
    std::smatch src;
    const std::string home = ReadText(Out() / "index.html");
    ASSERT_TRUE(std::regex_search(home, src, std::regex("<img src=\"(vtimages/[^\"]+\\.gif)\"")));
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / src[1].str()), gif);
    EXPECT_NE(ReadText(Out() / OCToPath(result.pagePaths[1])).find("<img src=\"anim/moving.gif\""), std::string::npos);
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / "anim" / "moving.gif"), gif);

    // The file walk lists the placed one where it was written (as the GIF
    // and as the object's picture).
    WebFileUpdateVisitor walk(&site.doc);
    ASSERT_EQ(walk.Run(), 0);
    std::vector<std::wstring> listed;
    for (const auto& entry : walk.GetItems())
        if (entry.item->GetObject() == placed)
            listed.push_back(entry.folder + entry.item->GetDisplayText());
    EXPECT_EQ(listed, (std::vector<std::wstring>{L"anim/moving.gif", L"anim/moving.gif"}));
    EXPECT_EQ(Checked(result), "");
}

TEST_F(HTMLExportWebObjectsTest, AShareButtonLinksToItsServiceWithThePageAddressAroundItsIcon)
{
    auto* button = new DiggShareButton;
    button->InitialiseInRect(CRect(0, 0, 12000, 12000));
    button->Transform(O2DLtTranslate(30000, 30000));
    button->SetShareType(SocialNetworkingButton::kSharePage);
    site.pages[1]->AppendChild(button);

    PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string second = ReadText(Out() / "page2.html");
    EXPECT_NE(second.find("class=\"vt-obj vt-share\""), std::string::npos) << second;
    EXPECT_NE(second.find("<a href=\"http://digg.com/submit?url=https%3A%2F%2Fexample.org%2Fsite%2Fpage2.html\">"
                          "<img width=\"16\" height=\"16\" src=\"vtimages/"),
              std::string::npos)
        << second;
    EXPECT_FALSE(HasWarning(result, 1, L"share button"));
    EXPECT_EQ(Checked(result), "");

    // Without the site's address there is nothing to share: said so.
    site.settings.baseUrl.clear();
    result = PublishSiteToFolder(&site.doc, dir.Path() / "again", site.settings);
    ASSERT_TRUE(result.exported);
    EXPECT_TRUE(HasWarning(result, 1, L"share button"));
}

TEST_F(HTMLExportWebObjectsTest, LinksInTextAlongAPathGetAClickAreaOverTheirGlyphs)
{
    O2DPolyCurve path;
    O2DCurve& curve = path.AddNew();
    curve.StartCurve(CPoint(0, 0));
    curve.AddLine(CPoint(150000, 0));
    curve.AddLine(CPoint(150000, 150000));
    auto* text = new PathTextObject(path);
    text->Transform(O2DLtTranslate(75000, 225000));
    site.pages[0]->AppendChild(text);
    Story::CStory& story = *text->GetOrCreateCurve(0)->GetStory();
    story.SetText(L"see link here and run this");
    const auto link = [&](size_t from, size_t to, const wchar_t* address) {
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, address));
        story.ApplyDelta(from, to, delta);
    };
    link(4, 8, L"https://example.org/\"x");
    link(22, 26, L"javascript:alert(1)");
    text->RefreshCurves();

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string home = ReadText(Out() / "index.html");
    // The text itself is a picture; the link an area with one piece a glyph.
    const std::regex area("<a class=\"vt-obj vt-textlink\" style=\"[^\"]*\" href=\"([^\"]*)\">((\\s*<span style=\"clip-path:"
                          "polygon\\([^\"]*\\)\"></span>)+)\\s*</a>");
    std::vector<std::string> hrefs;
    for (auto it = std::sregex_iterator(home.begin(), home.end(), area); it != std::sregex_iterator(); ++it) {
        hrefs.push_back((*it)[1]);
        const std::string pieces = (*it)[2];
        size_t count = 0;
        for (size_t at = pieces.find("<span"); at != std::string::npos; at = pieces.find("<span", at + 1))
            ++count;
        EXPECT_EQ(count, 4u) << "one piece for each glyph of \"link\"";
    }
    EXPECT_EQ(hrefs, (std::vector<std::string>{"https://example.org/%22x"})) << home;
    EXPECT_EQ(home.find("javascript:"), std::string::npos);
    EXPECT_EQ(Checked(result), "");
}

TEST_F(HTMLExportWebObjectsTest, APicturesPopUpMenuListsTheSitesPagesFromTheSiteTree)
{
    WebSiteProperties* structure = WebSiteProperties::Ensure(site.doc);
    ASSERT_NE(structure, nullptr);
    std::vector<WebTree*> nodes;
    for (WebTree* node = structure->GetRoot().GetFirstChildNode(); node; node = node->GetNextSiblingNode())
        nodes.push_back(node);
    ASSERT_EQ(nodes.size(), 3u);
    // Pages are listed by their names; one without a name by its address.
    const auto name = [](WebTree* node, const wchar_t* text) {
        static_cast<WebSiteDocPage*>(node)->GetPageProperties()->SetPageName(text);
    };
    name(nodes[1], L"<b>News</b> & more");
    name(nodes[2], L"Contact");
    // The third page below the second.
    structure->InsertNode(nodes[2], nodes[1], true, true, false);
    site.linkedPictures[1]->GetNavTreeOptions(true);

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string second = ReadText(Out() / "page2.html");
    const std::regex spaces("\\s+");
    const std::string flat = std::regex_replace(second, spaces, " ");
    EXPECT_NE(flat.find("<ul class=\"vt-navpopup\"> <li><a href=\"index.html\">index.html</a></li> <li><a "
                        "href=\"page2.html\">&lt;b&gt;News&lt;/b&gt; &amp; more</a> <ul> <li><a "
                        "href=\"page3.html\">Contact</a></li> </ul></li> </ul>"),
              std::string::npos)
        << second;
    // Only the picture with a menu has one.
    EXPECT_EQ(ReadText(Out() / "index.html").find("vt-navpopup"), std::string::npos);
    EXPECT_EQ(Checked(result), "");
}

TEST_F(HTMLExportWebObjectsTest, SeeThroughArtisticTextStaysPngWhereItsSettingsAskForJpeg)
{
    const struct {
        const char* what;
        bool transparent;
        const char* extension;
    } cases[] = {{"plain", false, "jpg"}, {"see-through", true, "png"}};
    for (const auto& c : cases) {
        auto* art = new ArtTextObject;
        art->InitialiseInRect(CRect(0, 0, 0, 0));
        art->CreateStory(nullptr);
        art->SetText(L"Headline");
        art->Transform(O2DLtTranslate(75000, 300000));
        if (c.transparent) {
            Kernel::CPtr<TransparencyAtt> see(new TransparencyAtt(OrvelGDI::CTransparencyFlat(128)));
            Story::CGlyphAttsDelta change;
            change.AddAtt(TextRenderer::kTextTransparencyAtt, see.get());
            art->ApplyGlyphDelta(change);
        }
        auto settings = std::make_unique<WebExportInfo>();
        settings->webPictureOption = WebExportInfo::kUserFormat;
        settings->webPicType = WebExportInfo::kPicJpg;
        settings->useDefaultAltText = false;
        settings->altText = L"Headline";
        art->SetWebExportInfo(std::move(settings));
        site.pages[2]->AppendChild(art);

        const fs::path out = dir.Path() / c.what;
        const PublishResult result = PublishSiteToFolder(&site.doc, out, site.settings);
        ASSERT_TRUE(result.exported) << c.what;
        const std::string third = ReadText(out / "page3.html");
        const std::regex picture(std::string("<img src=\"vtimages/img_[0-9a-f]{16}\\.") + c.extension +
                                 "\" alt=\"Headline\">");
        EXPECT_TRUE(std::regex_search(third, picture)) << c.what << "\n" << third;
        Tree::RemoveFromTree(art);
    }
}

} // namespace

TEST_F(HTMLExportWebObjectsTest, AComboNavigationBarIsASelectOfThePagesWithItsScript)
{
    const std::vector<WebTree*> nodes = TopNodes();
    ASSERT_EQ(nodes.size(), 3u);
    WebSiteProperties* structure = WebSiteProperties::Ensure(site.doc);
    static_cast<WebSiteDocPage*>(nodes[0])->GetPageProperties()->SetPageName(L"Home");
    static_cast<WebSiteDocPage*>(nodes[1])->GetPageProperties()->SetPageName(L"</script><b>News</b>");
    static_cast<WebSiteDocPage*>(nodes[2])->GetPageProperties()->SetPageName(L"Contact");
    structure->InsertNode(nodes[2], nodes[1], true, true, false);

    auto* bar = new ComboboxNavBarObject;
    site.pages[1]->AppendChild(bar);
    bar->Transform(O2DLtTranslate(72000, 72000));
    bar->SetObjectID(L"menu");

    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string page = ReadText(Out() / "page2.html");
    const std::string flat = std::regex_replace(page, std::regex("\\s+"), " ");
    EXPECT_NE(flat.find("<select id=\"menu_combo\" size=\"1\"> <option value=\"index.html\">Home</option> "
                        "<option value=\"page2.html\" SELECTED>&lt;/script&gt;&lt;b&gt;News&lt;/b&gt;</option> "
                        "<option value=\"page3.html\">&nbsp;&nbsp;Contact</option> </select> "
                        "<input type=\"button\" id=\"menu_btn\" value=\"Go\" onclick=\"menu_Go()\">"),
              std::string::npos)
        << page;
    EXPECT_NE(flat.find("function menu_Go() {"), std::string::npos);
    EXPECT_EQ(Checked(result), "");
}
