#include "SiteFixture.h"

#include "attributes/WebOutputFile.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "platform/common/OCStringConv.h"
#include "support/TempDir.h"
#include "web/export/engine/DocumentExportSettings.h"
#include "web/export/engine/SitePublisher.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/site/walk/WebFileUpdateVisitor.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class PageSoundTest : public ::testing::Test {
protected:
    // Gives the page a sound read from a new file `source`, published at
    // `folder` + `name` ("" for the file's own name made web-safe).
    void GiveSound(Spread* page, const char* source, const std::string& bytes, const wchar_t* folder,
                   const wchar_t* name, bool loop)
    {
        const fs::path file = dir.Path() / source;
        vt::test::WriteFileBytes(file, bytes);
        Kernel::CPtr<FileResource> resource(new FileResource);
        ASSERT_TRUE(resource->Create(file, true));
        WebOutputFile output;
        output.SetSavedPath(folder);
        output.SetFileName(name);
        WebPageProperties& properties = page->GetWebPageProperties();
        properties.SetSound(std::make_unique<ResourceOutputPair>(resource, &output));
        properties.SetSoundLoop(loop);
    }

    SiteFixture site;
    vt::test::TempDir dir;
    fs::path Out() const { return dir.Path() / "site"; }
};

TEST_F(PageSoundTest, PagesPlayTheirSoundFromACopyInsideTheSiteThatTheFileWalkLists)
{
    SiteSettings& naming = site.doc.GetSiteSettings();
    naming.removeSpacesFromResFileNames = true;
    naming.makeResFileNamesLowerCase = true;
    // The first page's sound loops and keeps its own name, made web-safe;
    // the second's was cleared (a pair without a file); the third's stored
    // folder tries to leave the site.
    GiveSound(site.pages[0], "Theme Song.mp3", std::string("ID3\0\1mp3", 8), L"sounds/", L"", true);
    site.pages[1]->GetWebPageProperties().SetSound(std::make_unique<ResourceOutputPair>());
    site.pages[1]->GetWebPageProperties().SetSoundLoop(true);
    GiveSound(site.pages[2], "chime.wav", "RIFF....WAVE", L"../../etc/", L"chime.wav", false);

    HTMLExportSettings settings = MakeDocumentExportSettings(site.doc);
    settings.pictures = site.settings.pictures;
    const PublishResult result = PublishSiteToFolder(&site.doc, Out(), settings);
    ASSERT_TRUE(result.exported);
    ASSERT_EQ(result.pagePaths.size(), 3u);
    const std::set<std::wstring> written(result.writtenFiles.begin(), result.writtenFiles.end());
    EXPECT_EQ(written, FilesBelow(Out()));
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / "sounds" / "themesong.mp3"), std::string("ID3\0\1mp3", 8));
    EXPECT_EQ(vt::test::ReadFileBytes(Out() / "chime.wav"), "RIFF....WAVE");
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "etc" / "chime.wav"));
    bool told = false;
    for (const WebExportWarning& warning : result.warnings.GetWarnings())
        told |= warning.text.find(L"../../etc/chime.wav") != std::wstring::npos;
    EXPECT_TRUE(told);

    std::vector<fs::path> pages;
    for (const std::wstring& page : result.pagePaths)
        pages.push_back(Out() / OCToPath(page));
    const std::string first = ReadText(pages[0]), second = ReadText(pages[1]), third = ReadText(pages[2]);
    EXPECT_NE(first.find("<audio src=\"sounds/themesong.mp3\" autoplay loop></audio>"), std::string::npos) << first;
    EXPECT_EQ(second.find("<audio"), std::string::npos) << second;
    EXPECT_NE(third.find("<audio src=\"chime.wav\" autoplay></audio>"), std::string::npos) << third;
    EXPECT_EQ(RunHtmlChecker(pages), "");

    // The walk lists each sound where the user's settings put it, for the
    // whole site and for the page alone.
    WebFileUpdateVisitor walk(&site.doc);
    ASSERT_EQ(walk.Run(), 0);
    ASSERT_EQ(walk.VisitSinglePage(site.pages[0]), 0);
    std::vector<std::pair<Spread*, std::wstring>> listed;
    for (const auto& entry : walk.GetItems())
        if (entry.item->GetKind() == WebFileTreeItem::Kind::kBkSound)
            listed.emplace_back(entry.item->GetSpread(), entry.folder + entry.item->GetDisplayText());
    const std::vector<std::pair<Spread*, std::wstring>> expected{{site.pages[0], L"sounds/themesong.mp3"},
                                                                 {site.pages[2], L"../../etc/chime.wav"},
                                                                 {site.pages[0], L"sounds/themesong.mp3"}};
    EXPECT_EQ(listed, expected);
}

} // namespace
