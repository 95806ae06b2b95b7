#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"
#include "web/browsers/BrowserPreviewList.h"
#include "platform/system/DesktopEntry.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Entry(const std::string& name, const std::string& exec, const std::string& extra)
{
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nName[de]=Anders\nExec=" + exec + "\n" + extra +
           "\n[Desktop Action new-window]\nName=New Window\nExec=other --new-window\n";
}

struct Desktop {
    vt::test::TempDir dir;
    fs::path user = dir / "home/applications";
    fs::path system = dir / "usr/applications";
    fs::path mimeapps = dir / "config/mimeapps.list";
    Desktop()
    {
        Write(system / "firefox.desktop", Entry("Firefox", "firefox %u", "Categories=Network;WebBrowser;"));
        Write(system / "chromium.desktop",
              Entry("Chromium", "/usr/bin/chromium --flag %U", "MimeType=text/html;x-scheme-handler/http;"));
        Write(system / "editor.desktop", Entry("Editor", "editor %f", "Categories=Utility;"));
        Write(system / "hidden.desktop", Entry("Hidden", "hidden %u", "Categories=WebBrowser;\nNoDisplay=true"));
        Write(system / "epiphany.desktop", Entry("Web", "epiphany", "Categories=WebBrowser;"));
        // The user's own entry of the same id wins, here hiding the browser.
        Write(user / "epiphany.desktop", Entry("Web", "epiphany", "Categories=WebBrowser;\nHidden=true"));
        Write(mimeapps, "[Added Associations]\nx-scheme-handler/http=firefox.desktop;\n"
                        "[Default Applications]\nx-scheme-handler/http=chromium.desktop;firefox.desktop;\n");
    }
};

} // namespace

TEST(DesktopEntries, FindTheInstalledBrowsersAndTheDefault)
{
    Desktop d;
    const auto browsers = FindWebBrowsers({d.user, d.system});
    ASSERT_EQ(browsers.size(), 2u);
    EXPECT_EQ(browsers[0].name, "Chromium");
    EXPECT_EQ(browsers[1].name, "Firefox");
    EXPECT_EQ(browsers[1].exec, "firefox %u") << "the main group's Exec, not an action's";
    EXPECT_EQ(DefaultBrowserId({d.dir / "missing.list", d.mimeapps}), "chromium.desktop");
    EXPECT_EQ(DefaultBrowserId({d.dir / "missing.list"}), "");
}

TEST(DesktopEntries, ExecLinesBecomeArgumentsWithoutAShell)
{
    using Args = std::vector<std::string>;
    const std::string page = "file:///tmp/a b/index.html";
    EXPECT_EQ(DesktopEntry::ExpandExec("firefox %u", page), (Args{"firefox", page}));
    EXPECT_EQ(DesktopEntry::ExpandExec("\"/opt/my browser/run\" --new %U", page),
              (Args{"/opt/my browser/run", "--new", page}));
    EXPECT_EQ(DesktopEntry::ExpandExec("browser %i --x", page), (Args{"browser", "--x", page})) << "no code: appended";
    EXPECT_EQ(DesktopEntry::ExpandExec("browser --ratio=50%% %u", page), (Args{"browser", "--ratio=50%", page}));
    EXPECT_EQ(DesktopEntry::ExpandExec("sh -c \"echo \\\"hi\\\"\" %u", "x;rm -rf /"),
              (Args{"sh", "-c", "echo \"hi\"", "x;rm -rf /"})) << "the address stays one argument";
}

TEST(BrowserList, DetectsSavesAndReadsBackInOrder)
{
    Desktop d;
    OCRegistry registry(L"settings", {d.dir / "settings.ini"}, false);
    BrowserPreviewList list(&registry);
    list.SetSearchFolders({d.user, d.system}, {d.mimeapps});
    EXPECT_FALSE(list.Load()) << "nothing stored yet";
    list.Detect();
    ASSERT_EQ(list.GetEntries().size(), 2u);
    EXPECT_EQ(list.GetEntries()[0].name, L"Chromium") << "the default browser first";
    list.SetLastCommand(BrowserPreviewList::kPreviewSite + 1);
    list.Save();

    BrowserPreviewList back(&registry);
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetEntries(), list.GetEntries());
    EXPECT_EQ(back.GetLastCommand(), BrowserPreviewList::kPreviewSite + 1);
    EXPECT_EQ(back.GetLastBrowserIndex(), 1);
    EXPECT_EQ(back.GetLaunchArguments("file:///x.html", 1), (std::vector<std::string>{"firefox", "file:///x.html"}));
    EXPECT_TRUE(back.GetLaunchArguments("file:///x.html", 2).empty()) << "outside the list: the default browser";
}

TEST(BrowserList, KeepsNineEntriesAndOnlyAValidLastCommand)
{
    vt::test::TempDir dir;
    OCRegistry registry(L"settings", {dir / "settings.ini"}, false);
    BrowserPreviewList list(&registry);
    std::vector<BrowserPreviewList::Entry> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back({L"Browser " + std::to_wstring(i), L"browser" + std::to_wstring(i) + L" %u"});
    list.Replace(twelve);
    EXPECT_EQ(list.GetEntries().size(), 9u);
    registry.Set(L"Browser Preview List", L"Extra 1", L"x");
    registry.Set(L"Browser Preview List", L"Extra 2", L"y");
    registry.Set(L"Browser Preview List", L"Extra 3", L"z");
    BrowserPreviewList read(&registry);
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.GetEntries().size(), 9u);
    EXPECT_EQ(read.GetEntries()[8].name, L"Browser 8");

    std::vector<BrowserPreviewList::Entry> five(twelve.begin(), twelve.begin() + 5);
    list.Replace(five);
    registry.Set(L"Browser Preview List", L"", L"34530");
    BrowserPreviewList stale(&registry);
    ASSERT_TRUE(stale.Load());
    EXPECT_EQ(stale.GetLastCommand(), 0) << "34530 names a sixth browser of five";
    registry.Set(L"Browser Preview List", L"", L"34525");
    ASSERT_TRUE(stale.Load());
    EXPECT_EQ(stale.GetLastCommand(), 34525);
    EXPECT_FALSE(stale.RepeatLastPreview(nullptr, 0, {})) << "no document: nothing previewed";
}
