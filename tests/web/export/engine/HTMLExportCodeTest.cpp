// The user's own code attached to objects and pages lands where it belongs in
// the published page, as code, and document text in it never becomes code.
#include "SiteFixture.h"

#include "attributes/WebPageProperties.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/common/OCStringConv.h"
#include "support/TempDir.h"
#include "web/export/engine/SitePublisher.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "attributes/WebOutputFile.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class HTMLExportCodeTest : public ::testing::Test {
protected:
    SiteFixture site;
    vt::test::TempDir dir;
    fs::path Out() const { return dir.Path() / "site"; }

    std::string Publish()
    {
        const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
        EXPECT_TRUE(result.exported);
        return ReadText(Out() / "index.html");
    }
};

// Positions of the texts in the page, each after the one before.
void ExpectInOrder(const std::string& page, const std::vector<std::string>& texts)
{
    size_t at = 0;
    for (const std::string& text : texts) {
        const size_t found = page.find(text, at);
        ASSERT_NE(found, std::string::npos) << "\"" << text << "\" after offset " << at << " in\n" << page;
        at = found + text.size();
    }
}

TEST_F(HTMLExportCodeTest, AnObjectsCodeFramesItsElementAndItsHeadCodeGoesToTheHead)
{
    BitmapObject* picture = site.linkedPictures[0];
    picture->SetObjectID(L"hero");
    picture->SetFragment(6830, L"<script src=\"%object%.js\"></script>");
    picture->SetFragment(6831, L"<p class=\"before\">before</p>");
    picture->SetFragment(6832, L"<p class=\"after\">after %width%x%height%</p>");
    picture->SetFragment(6851, L"outline:1px solid red;font-family:\"A B\"");
    picture->SetFragment(6838, L"data-kind=\"main\"");
    picture->SetFragment(9792, L"<span class=\"inside\"></span>");
    const std::string page = Publish();

    ExpectInOrder(page, {"<head>", "<script src=\"hero.js\"></script>", "</head>", "<p class=\"before\">before</p>",
                         "<div id=\"hero\" class=\"vt-obj\" style=\"left:100px;top:100px;width:80px;height:60px;"
                         "outline:1px solid red;font-family:&quot;A B&quot;\" data-kind=\"main\">",
                         "<span class=\"inside\"></span>", "<img ", "</div>", "<p class=\"after\">after 80x60</p>"});
    EXPECT_EQ(RunHtmlChecker({Out() / "index.html"}), "");
}

TEST_F(HTMLExportCodeTest, MainDivCodeWrapsTheObjectAndPlaceholdersWriteNothing)
{
    BitmapObject* picture = site.linkedPictures[0];
    picture->SetFragment(6833, L"opacity:0.5");
    picture->SetFragment(6834, L"data-wrap=\"1\"");
    picture->SetFragment(6835, L"<!--start-->");
    picture->SetFragment(6836, L"<!--end-->");
    // A slot holding only its placeholder is empty.
    picture->SetFragment(6831, L"<!--Preamble-->");
    const std::string page = Publish();
    ExpectInOrder(page, {"<div style=\"opacity:0.5\" data-wrap=\"1\">", "<!--start-->", "class=\"vt-obj\"", "</div>",
                         "<!--end-->", "</div>"});
    EXPECT_EQ(page.find("<!--Preamble-->"), std::string::npos);
    EXPECT_EQ(RunHtmlChecker({Out() / "index.html"}), "");
}

TEST_F(HTMLExportCodeTest, PageAndMasterCodeTakeTheirPlacesMasterFirst)
{
    auto* master = new Spread;
    site.doc.InsertMasterSpread(master);
    auto* layer = new Layer(std::make_shared<LayerInfo>(), 1);
    site.pages[0]->AppendChild(layer);
    layer->SetPageItem(0, master);
    Spread* home = site.pages[0];
    master->SetFragment(6812, L"<meta name=\"author\" content=\"master\">");
    home->SetFragment(6811, L"<meta name=\"application-name\" content=\"%thisname%\">");
    home->GetWebPageProperties().SetPageName(L"Tom \"&\" <Jerry>");
    home->SetFragment(6813, L"background:#eee");
    home->SetFragment(6815, L"data-body=\"1\"");
    home->SetFragment(6817, L"<header>top</header>");
    home->SetFragment(6819, L"<p>page start</p>");
    home->SetFragment(6821, L"<p>page end</p>");
    home->SetFragment(6823, L"<footer>bottom</footer>");
    home->SetFragment(6827, L"p{color:red}");
    // Style code cannot end its style element.
    site.pages[1]->SetFragment(6827, L"p{color:red}</style><script>alert(1)</script>");
    const std::string page = Publish();

    const std::string second = ReadText(Out() / "page2.html");
    ExpectInOrder(second, {"<style>", "p{color:red}<\\/style><script>alert(1)<\\/script>", "</style>"});
    EXPECT_EQ(second.find("</style><script>"), std::string::npos);
    ExpectInOrder(page, {"<head>", "<style>", "p{color:red}", "</style>",
                         "<meta name=\"author\" content=\"master\">",
                         "<meta name=\"application-name\" content=\"Tom &quot;&amp;&quot; &lt;Jerry&gt;\">", "</head>",
                         "<body style=\"background:#eee\" data-body=\"1\">", "<header>top</header>",
                         "<div class=\"vt-page", "<p>page start</p>", "class=\"vt-obj\"", "<p>page end</p>", "</div>",
                         "<footer>bottom</footer>", "</body>"});
    // The other pages carry none of the home page's code.
    EXPECT_EQ(second.find("header"), std::string::npos);
    EXPECT_EQ(RunHtmlChecker({Out() / "index.html"}), "");
}

TEST_F(HTMLExportCodeTest, FilesTheCodeBringsArePublishedInsideTheSite)
{
    const fs::path source = dir / "menu.js";
    vt::test::WriteFileBytes(source, "var menu = 1;");
    Kernel::CPtr<FileResource> script(new FileResource);
    ASSERT_TRUE(script->Create(source, true));
    struct Brought {
        HTMLAnnotationListOwner* owner;
        const wchar_t* folder;
        const wchar_t* name;
    };
    for (const Brought& b : {Brought{site.linkedPictures[0], L"vtscripts/", nullptr},
                             Brought{site.pages[1], L"../../", L"page.js"}}) {
        WebOutputFile where;
        where.SetSavedPath(b.folder);
        if (b.name)
            where.SetFileName(b.name);
        b.owner->AddResourcePair(std::make_unique<ResourceOutputPair>(script, &where));
    }
    site.linkedPictures[0]->SetFragment(6830, L"<script src=\"vtscripts/menu.js\"></script>");
    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), site.settings);
    ASSERT_TRUE(result.exported);
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / "vtscripts" / "menu.js"), "var menu = 1;");
    // A page's code brings its file too; a folder outside the site falls back to the root.
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / "page.js"), "var menu = 1;");
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "page.js"));
    EXPECT_EQ(std::set<std::wstring>(result.writtenFiles.begin(), result.writtenFiles.end()), FilesBelow(Out()));
}

} // namespace
