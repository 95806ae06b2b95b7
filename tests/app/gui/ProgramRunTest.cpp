// Starts the real program under the test's display, as a user would, and
// closes its main window the way a window manager does.

#include "app/gui/CMainFrame.h"
#include "app/startup/StartupRegistrations.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCAutoSave.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The main window's title with the new document a plain start makes.
const char* const kNewDocumentTitle = "Site1 - Veltora";

class Program {
public:
    Program(const std::filesystem::path& home, std::vector<std::string> args)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string var = *e;
            if (var.rfind("XDG_", 0) != 0 && var.rfind("HOME=", 0) != 0)
                env.push_back(var);
        }
        for (const char* sub : {"config", "data", "cache", "runtime", "home"})
            std::filesystem::create_directories(home / sub);
        std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
        env.push_back("XDG_DATA_HOME=" + (home / "data").string());
        env.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
        env.push_back("XDG_RUNTIME_DIR=" + (home / "runtime").string());
        env.push_back("HOME=" + (home / "home").string());

        args.insert(args.begin(), VT_PROGRAM);
        std::vector<char*> argv, envp;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&m_pid, VT_PROGRAM, nullptr, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
    }
    ~Program()
    {
        if (m_pid > 0 && !m_status) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }

    // The exit status, or nothing when it is still running after `limit`.
    std::optional<int> Wait(std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!m_status && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else
                std::this_thread::sleep_for(20ms);
        }
        return m_status;
    }

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

class Display {
public:
    Display() : m_display(XOpenDisplay(nullptr)) {}
    ~Display()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool IsOpen() const { return m_display != nullptr; }

    // Shown top-level windows of one process titled `title` (tests may run
    // side by side on one display).
    std::vector<Window> Find(const std::string& title, pid_t pid)
    {
        std::vector<Window> found;
        Search(DefaultRootWindow(m_display), title, pid, 0, found);
        return found;
    }
    std::vector<Window> WaitFor(const std::string& title, pid_t pid, std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            auto found = Find(title, pid);
            if (!found.empty() || std::chrono::steady_clock::now() > end)
                return found;
            std::this_thread::sleep_for(50ms);
        }
    }
    // What a window manager sends when the user clicks the close box.
    void Close(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

private:
    pid_t WindowPid(Window window)
    {
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), 0, 1, False,
                               XA_CARDINAL, &type, &format, &items, &after, &data) == Success
            && data && items == 1 && format == 32)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pid;
    }

    void Search(Window window, const std::string& title, pid_t pid, int depth, std::vector<Window>& found)
    {
        XWindowAttributes attrs;
        char* name = nullptr;
        if (depth > 0 && XGetWindowAttributes(m_display, window, &attrs) && attrs.map_state == IsViewable
            && XFetchName(m_display, window, &name) && name) {
            if (title == name && WindowPid(window) == pid)
                found.push_back(window);
        }
        if (name)
            XFree(name);
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (depth < 2 && XQueryTree(m_display, window, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i)
                Search(children[i], title, pid, depth + 1, found);
        }
        if (children)
            XFree(children);
    }

    ::Display* m_display;
};

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!display.IsOpen())
            GTEST_SKIP() << "no display";
    }
    vt::test::TempDir home;
    Display display;
};

TEST_F(ProgramRunTest, ShowsItsMainWindowAndEndsWellWhenItIsClosed)
{
    Program program(home.Path(), {});
    ASSERT_TRUE(program.Started());
    const auto windows = display.WaitFor(kNewDocumentTitle, program.Pid(), 20s);
    ASSERT_EQ(windows.size(), 1u) << "the main window did not appear";
    EXPECT_FALSE(program.Wait(200ms)) << "ended on its own";

    display.Close(windows[0]);
    EXPECT_EQ(program.Wait(20s), 0);
    // Start-up registered the document types for this user.
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "data" / "applications" / "veltora.desktop"));
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "data" / "icons" / "hicolor" / "scalable" / "apps" / "veltora.svg"));
}

TEST_F(ProgramRunTest, EndingBySignalSavesLikeClosing)
{
    Program program(home.Path(), {});
    ASSERT_TRUE(program.Started());
    ASSERT_EQ(display.WaitFor(kNewDocumentTitle, program.Pid(), 20s).size(), 1u);
    ASSERT_EQ(::kill(program.Pid(), SIGTERM), 0); // as at the end of a desktop session
    EXPECT_EQ(program.Wait(20s), 0);
    bool saved = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path() / "data"))
        saved = saved || entry.path().filename() == "Attributes.zip";
    EXPECT_TRUE(saved) << "the settings were not saved";
}

TEST_F(ProgramRunTest, ALaterStartHandsOverToTheRunningOne)
{
    Program first(home.Path(), {});
    ASSERT_TRUE(first.Started());
    const auto windows = display.WaitFor(kNewDocumentTitle, first.Pid(), 20s);
    ASSERT_EQ(windows.size(), 1u);

    // The running instance's work in its export folder must survive the later start.
    std::filesystem::path exportFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path() / "cache")) {
        if (entry.is_directory() && entry.path().filename() == "export")
            exportFolder = entry.path();
    }
    ASSERT_FALSE(exportFolder.empty()) << "start-up made no export folder";
    vt::test::WriteFileBytes(exportFolder / "page.html", "<p>");

    // The later start's document opens in the running instance.
    {
        RegisterAllClasses();
        KendrelDoc doc;
        doc.OnNewDocument();
        ASSERT_TRUE(doc.OnSaveDocument(home.Path() / "site.vtp"));
    }
    Program second(home.Path(), {(home.Path() / "site.vtp").string()});
    EXPECT_EQ(second.Wait(20s), 0);
    EXPECT_TRUE(std::filesystem::exists(exportFolder / "page.html"));
    EXPECT_FALSE(first.Wait(200ms)) << "the running instance ended";
    EXPECT_EQ(display.WaitFor("site.vtp - Veltora", first.Pid(), 20s).size(), 1u);
    EXPECT_TRUE(display.Find("site.vtp - Veltora", second.Pid()).empty());

    display.Close(windows[0]);
    EXPECT_EQ(first.Wait(20s), 0);
    EXPECT_FALSE(std::filesystem::exists(exportFolder)); // emptied at the end
}

// The answers a user would give, for the main window's document commands.
class AnsweringPrompt : public IDocumentPrompt {
public:
    AnsweringPrompt() { SetDocumentPrompt(this); }
    ~AnsweringPrompt() override { SetDocumentPrompt(nullptr); }
    void ShowMessage(const std::wstring& text, Icon) override { messages.push_back(text); }
    bool AskRetry(const std::wstring&) override { return false; }
    bool AskYesNo(const std::wstring&) override { return true; }
    int AskYesNoCancel(const std::wstring&) override { return 0; }
    int AskOverwriteVersion(const std::wstring&) override { return 2; }
    bool AskSaveFileName(std::filesystem::path& path, bool) override
    {
        path = saveAs;
        return !saveAs.empty();
    }
    std::vector<std::wstring> messages;
    std::filesystem::path saveAs;
};

TEST_F(ProgramRunTest, ASavedDocumentOpensFromTheCommandLineInTheNextStart)
{
    RegisterAllClasses();
    AnsweringPrompt prompt;
    const auto path = home.Path() / "My Site.vtp";
    {
        // The main window's File commands, as the menu runs them.
        auto* frame = new CMainFrame("Veltora");
        ASSERT_TRUE(frame->NewDocument());
        EXPECT_EQ(frame->GetTitle(), kNewDocumentTitle);
        prompt.saveAs = path;
        ASSERT_TRUE(frame->SaveDocumentAs());
        EXPECT_EQ(frame->GetTitle(), "My Site.vtp - Veltora");
        ASSERT_FALSE(frame->GetRecentFiles().GetPaths().empty());
        EXPECT_EQ(frame->GetRecentFiles().GetPaths().front(), path);
        EXPECT_FALSE(frame->OpenDocument(home.Path() / "missing.vtp"));
        EXPECT_EQ(frame->GetTitle(), "My Site.vtp - Veltora") << "a failed open keeps the document";
        ASSERT_TRUE(frame->CloseDocument());
        frame->Destroy();
    }
    ASSERT_TRUE(std::filesystem::exists(path));

    Program program(home.Path(), {path.string()});
    ASSERT_TRUE(program.Started());
    const auto windows = display.WaitFor("My Site.vtp - Veltora", program.Pid(), 20s);
    ASSERT_EQ(windows.size(), 1u) << "the document did not open";
    display.Close(windows[0]);
    EXPECT_EQ(program.Wait(20s), 0);
    EXPECT_TRUE(prompt.messages.size() == 1) << "only the missing file was reported";
}

TEST_F(ProgramRunTest, WorkLeftInAnAutomaticCopyIsOfferedAndRecovered)
{
    RegisterAllClasses();
    AnsweringPrompt prompt;
    const auto path = home.Path() / "work.vtp";
    {
        KendrelDoc doc;
        doc.OnNewDocument();
        ASSERT_TRUE(doc.DoSave(path, true));
        doc.SetModifiedFlag();
        ASSERT_TRUE(doc.AutoSaveNow());
        // A crash would leave the copy; closing the document deletes it.
        std::filesystem::copy(KendrelDoc::GetAutoSaveFolder(), home.Path() / "kept");
    }
    ASSERT_TRUE(OCAutoSave::FindRecoverable(KendrelDoc::GetAutoSaveFolder()).empty());
    std::filesystem::copy(home.Path() / "kept", KendrelDoc::GetAutoSaveFolder());

    auto* frame = new CMainFrame("Veltora");
    ASSERT_TRUE(frame->OfferRecovery());
    ASSERT_NE(frame->GetDocument(), nullptr);
    EXPECT_EQ(frame->GetDocument()->GetPathName(), path);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    EXPECT_EQ(frame->GetTitle(), "work.vtp * - Veltora");
    EXPECT_EQ(OCAutoSave::FindRecoverable(KendrelDoc::GetAutoSaveFolder()).size(), 1u)
        << "the old copy goes; the recovered work has its own";
    frame->GetDocument()->SetModifiedFlag(false);
    frame->Destroy();
}

TEST_F(ProgramRunTest, RegistrationAndEmbeddedRunsEndWithoutAWindow)
{
    struct Case {
        const char* sw;
        bool registered;
    };
    // Embedded and automation starts have no server to serve here: they end
    // at once, before registering anything.
    for (const Case& c : {Case{"-Embedding", false}, Case{"-Register", true}, Case{"-Automation", true},
                          Case{"/Unregister", false}}) {
        Program run(home.Path(), {c.sw});
        ASSERT_TRUE(run.Started());
        EXPECT_EQ(run.Wait(20s), 0) << c.sw;
        EXPECT_EQ(std::filesystem::exists(home.Path() / "data" / "applications" / "veltora.desktop"), c.registered)
            << c.sw;
        EXPECT_TRUE(display.Find(kNewDocumentTitle, run.Pid()).empty());
    }
}

} // namespace
