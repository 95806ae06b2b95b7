#include "platform/common/OCStringConv.h"
#include "support/TempDir.h"
#include "web/site/urls/WebBrowsers.h"
#include "web/site/urls/WebUrls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A web server on 127.0.0.1 for one test, serving a folder; "/moved"
// redirects to "/page.html".
class LocalWebServer {
public:
    explicit LocalWebServer(const fs::path& root)
    {
        static const char* kScript =
            "import functools,http.server,sys\n"
            "class H(http.server.SimpleHTTPRequestHandler):\n"
            "  def log_message(self,*a): pass\n"
            "  def do_GET(self):\n"
            "    if self.path=='/moved':\n"
            "      self.send_response(302); self.send_header('Location','/page.html'); self.end_headers(); return\n"
            "    super().do_GET()\n"
            "s=http.server.ThreadingHTTPServer(('127.0.0.1',0),functools.partial(H,directory=sys.argv[1]))\n"
            "print(s.server_address[1],flush=True)\n"
            "s.serve_forever()\n";
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string dir = root.string();
        const char* argv[] = {"python3", "-c", kScript, dir.c_str(), nullptr};
        if (posix_spawnp(&m_pid, "python3", &actions, nullptr, const_cast<char* const*>(argv), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (m_pid > 0) {
            FILE* in = fdopen(out[0], "r");
            if (in && fscanf(in, "%d", &m_port) != 1)
                m_port = 0;
            if (in)
                fclose(in);
        } else {
            close(out[0]);
        }
    }
    ~LocalWebServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    std::wstring Url(const std::wstring& path) const
    {
        return L"http://127.0.0.1:" + std::to_wstring(m_port) + path;
    }
    bool IsRunning() const { return m_port > 0; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

TEST(WebAddressTools, AddressesAreEscapedAndFileAddressesBecomePaths)
{
    EXPECT_EQ(CanonicalizeUrl(L"http://h/a b.html?x=1 2"), L"http://h/a%20b.html?x=1%202");
    EXPECT_EQ(EscapeUrl(L"http://h/a b\"<é>.html"), L"http://h/a%20b%22%3C%C3%A9%3E.html");
    EXPECT_EQ(PathFromUrl(L"file:///srv/my%20site/a.html"), L"/srv/my site/a.html");
    EXPECT_EQ(PathFromUrl(L"file://localhost/srv/a.html"), L"/srv/a.html");
    // Another computer's file, a NUL and plain addresses stay as they are.
    EXPECT_EQ(PathFromUrl(L"file://server/share/a.html"), L"file://server/share/a.html");
    EXPECT_EQ(PathFromUrl(L"file:///etc%00.html"), L"file:///etc%00.html");
    EXPECT_EQ(PathFromUrl(L"https://example.org/a"), L"https://example.org/a");
    EXPECT_EQ(Utf8ToText(std::string("caf\xC3\xA9\0rest", 9)), L"café");
}

TEST(WebAddressTools, SitePathsSplitAtTheirLastSeparator)
{
    std::wstring folder, name;
    const std::tuple<std::wstring, std::wstring, std::wstring> cases[] = {
        {L"media/video/clip.mp4", L"media/video/", L"clip.mp4"},
        {L"a\\b/c.txt", L"a\\b/", L"c.txt"},
        {L"c.txt", L"", L"c.txt"},
        {L"dir/", L"dir/", L""},
    };
    for (const auto& [path, wantFolder, wantName] : cases) {
        SplitSitePath(path, folder, name);
        EXPECT_EQ(folder, wantFolder) << OCToUtf8(path);
        EXPECT_EQ(name, wantName) << OCToUtf8(path);
    }
}

TEST(WebAddressTools, UpperCaseNamesAreOfferedInLowerCase)
{
    int asked = 0;
    auto answer = [&](int reply) {
        return [&asked, reply](const std::wstring& question) {
            ++asked;
            EXPECT_NE(question.find(L"Index.html"), std::wstring::npos);
            return reply;
        };
    };
    std::wstring name = L"Index.html";
    bool upper = false;
    EXPECT_TRUE(ConfirmLowerCaseName(true, name, answer(1), &upper));
    EXPECT_EQ(name, L"index.html");
    EXPECT_TRUE(upper);
    name = L"Index.html";
    EXPECT_FALSE(ConfirmLowerCaseName(true, name, answer(-1)));
    EXPECT_EQ(name, L"Index.html");
    EXPECT_TRUE(ConfirmLowerCaseName(true, name, answer(0)));
    EXPECT_EQ(name, L"Index.html");
    EXPECT_EQ(asked, 3);
    // Off, or nothing to change: nobody is asked.
    EXPECT_TRUE(ConfirmLowerCaseName(false, name, answer(1)));
    std::wstring lower = L"index.html";
    EXPECT_TRUE(ConfirmLowerCaseName(true, lower, answer(1)));
    EXPECT_EQ(asked, 3);
}

TEST(WebAddressTools, NewAnchorsTakeTheFirstFreeNumber)
{
    EXPECT_EQ(MakeUniqueAnchorName({}), L"Anchor1");
    EXPECT_EQ(MakeUniqueAnchorName({L"Anchor1", L"Anchor2"}), L"Anchor3");
    EXPECT_EQ(MakeUniqueAnchorName({L"Anchor2"}), L"Anchor1");
}

TEST(WebAddressTools, ProbingAsksTheServerOnlyForPages)
{
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir / "page.html", "<p>hi</p>");
    vt::test::WriteFileBytes(dir / "empty.html", "");
    LocalWebServer server(dir.Path());
    ASSERT_TRUE(server.IsRunning());
    int kind = -1;
    std::wstring final;
    EXPECT_EQ(ProbeUrl(server.Url(L"/page.html"), kind, &final), 200);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(ProbeUrl(server.Url(L"/moved"), kind, &final), 200);
    EXPECT_EQ(final, server.Url(L"/page.html"));
    EXPECT_EQ(ProbeUrl(server.Url(L"/none.html"), kind), 404);
    // A picture is no page: nothing is asked.
    EXPECT_EQ(ProbeUrl(server.Url(L"/photo.jpg"), kind), 0);
    EXPECT_EQ(kind, 0);
    // Local files.
    EXPECT_EQ(ProbeUrl(OCFromPath(dir / "page.html"), kind, &final), 200);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(ProbeUrl(OCFromPath(dir / "missing.html"), kind), 0);

    fs::path local;
    ASSERT_TRUE(DownloadUrlToCache(server.Url(L"/page.html"), local));
    EXPECT_EQ(vt::test::ReadFileBytes(local), "<p>hi</p>");
    EXPECT_FALSE(DownloadUrlToCache(server.Url(L"/empty.html"), local));
    EXPECT_TRUE(DownloadUrlToCache(server.Url(L"/empty.html"), local, true));
    EXPECT_FALSE(DownloadUrlToCache(server.Url(L"/none.html"), local));
    EXPECT_FALSE(DownloadUrlToCache(L"file:///etc/passwd", local)) << "only web addresses are fetched";
}

TEST(WebAddressTools, BrowsersAreTheDesktopsHandlersOfWebAddresses)
{
    vt::test::TempDir dir;
    const fs::path user = dir / "user", system = dir / "system";
    fs::create_directories(user);
    fs::create_directories(system);
    auto entry = [](const fs::path& path, const std::string& body) {
        vt::test::WriteFileBytes(path, "[Desktop Entry]\nType=Application\n" + body);
    };
    entry(system / "a-browser.desktop", "Name=Alpha\nExec=/usr/bin/alpha %u\nMimeType=text/html;x-scheme-handler/http;\n");
    entry(system / "editor.desktop", "Name=Editor\nExec=edit %F\nMimeType=text/plain;\n");
    entry(system / "hidden.desktop", "Name=Hidden\nExec=hid %u\nNoDisplay=true\nMimeType=x-scheme-handler/http;\n");
    // The user's entry of the same file hides the system's.
    entry(system / "b.desktop", "Name=Beta old\nExec=beta-old %U\nMimeType=x-scheme-handler/http;\n");
    entry(user / "b.desktop", "Name=Beta\nExec=\"/opt/beta/beta\" --new-window %U\nMimeType=x-scheme-handler/http;\n");
    std::vector<std::wstring> names, commands;
    ListInstalledBrowsers({user, system}, names, commands);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Beta", L"Alpha"}));
    EXPECT_EQ(commands, (std::vector<std::wstring>{L"/opt/beta/beta --new-window", L"/usr/bin/alpha"}));
}

TEST(WebAddressTools, ABrowserGetsTheTargetAsOneArgument)
{
    vt::test::TempDir dir;
    const fs::path script = dir / "browser.sh";
    const fs::path record = dir / "args.txt";
    // Written aside and moved into place, so a half-written record is never read.
    vt::test::WriteFileBytes(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                         record.string() + ".tmp' && mv '" + record.string() + ".tmp' '" +
                                         record.string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
    const std::wstring target = L"/tmp/my site/index.html; rm -rf x";
    ASSERT_TRUE(OpenInBrowser(target, OCFromPath(script) + L" --private"));
    for (int i = 0; i < 200 && vt::test::ReadFileBytes(record).empty(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(vt::test::ReadFileBytes(record), "--private\n/tmp/my site/index.html; rm -rf x\n");

    std::wstring warning;
    EXPECT_FALSE(OpenInBrowser(L"x", OCFromPath(dir / "no-such-browser"), [&](const std::wstring& w) { warning = w; }));
    EXPECT_NE(warning.find(L"no-such-browser"), std::wstring::npos);
}

} // namespace
