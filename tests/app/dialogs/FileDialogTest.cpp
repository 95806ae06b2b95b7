#include "app/dialogs/DocPreviewGetter.h"
#include "app/dialogs/FileDialogRules.h"
#include "app/preview/PreviewPixels.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace FileDialogRules;

TEST(FileDialogRules, FilterExtensionsAndNames)
{
    EXPECT_EQ(OpenFilterExtension(L"*.vtt"), L"vtt");
    EXPECT_EQ(OpenFilterExtension(L"*.vtp;*.kdp"), L"vtp");
    EXPECT_EQ(OpenFilterExtension(L"*.*"), L"");
    EXPECT_EQ(SaveFilterExtension(L"*.vtp"), L".vtp");
    EXPECT_EQ(SaveFilterExtension(L"*.vtt "), L".vtt");
    EXPECT_EQ(SaveFilterExtension(L"*.*"), L".");
    EXPECT_TRUE(IsTemplateExtension(L".VTT", L"vtt"));
    EXPECT_FALSE(IsTemplateExtension(L"", L"vtt"));
    EXPECT_FALSE(IsTemplateExtension(L".vtp", L"vtt"));

    struct Case {
        const wchar_t* name;
        const wchar_t* extension;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"My Site.vtp", L".vtt", L"My Site.vtt"},
        {L"My Site", L".vtt", L"My Site.vtt"},
        {L"My Site", L".", L"My Site"},
        {L"a.b.vtp", L".vtt", L"a.b.vtt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceExtension(c.name, c.extension), c.expected);
}

TEST(FileDialogRules, TheOpenDialogMovesToTemplatesAndBackAndRemembersTheBox)
{
    vt::test::TempDir dir;
    OCRegistry settings(L"Test", {dir / "user.conf"}, false);
    settings.Set(L"", L"File Open Template Untitled", 1);
    OpenDialogFolders folders("/home/u/templates", &settings);

    EXPECT_EQ(folders.OnTypeChange(false, "/home/u/sites"), fs::path()) << "no remembered folder: stay";
    EXPECT_EQ(folders.OnTypeChange(true, "/home/u/sites"), fs::path("/home/u/templates"));
    EXPECT_TRUE(folders.GetOpenAsUntitled()) << "the box takes the value stored for templates";
    EXPECT_EQ(folders.OnTypeChange(false, "/home/u/templates"), fs::path("/home/u/sites"));
    EXPECT_FALSE(folders.GetOpenAsUntitled());

    folders.OnTypeChange(true, "/home/u/sites");
    folders.SetOpenAsUntitled(false, true);
    EXPECT_EQ(settings.GetInt(L"", L"File Open Template Untitled", 9), 0) << "a click on the box for templates is kept at once";
    folders.Remember("/home/u/templates/blue.vtt", 1, true, L"");
    EXPECT_EQ(settings.GetString(L"", L"File Load Location"), L"/home/u/templates/");
    EXPECT_EQ(settings.GetInt(L"", L"File Open Filter"), 1);
    folders.Remember("/srv/x/a.vtp", 0, false, L"Book Load Location");
    EXPECT_EQ(settings.GetString(L"", L"Book Load Location"), L"/srv/x/");
    EXPECT_EQ(settings.GetString(L"", L"File Load Location"), L"/home/u/templates/");
}

TEST(FileDialogRules, TheSaveDialogSwapsBetweenItsTwoFolders)
{
    SaveDialogFolders folders("/home/u/sites", "", "/home/u/My Templates");
    EXPECT_EQ(folders.OnTypeChange(true, "/home/u/sites"), fs::path("/home/u/My Templates"));
    EXPECT_EQ(folders.OnTypeChange(false, "/home/u/My Templates/blue"), fs::path("/home/u/sites"));
    EXPECT_EQ(folders.OnTypeChange(true, "/home/u/sites/new"), fs::path("/home/u/My Templates/blue"))
        << "the templates folder left last is where the next switch goes";
}

namespace {

// A maker that waits at a gate so the test decides when each job ends.
struct Gate {
    std::mutex lock;
    std::condition_variable cv;
    int open = 0;
    std::vector<fs::path> made;
    void Pass()
    {
        std::unique_lock guard(lock);
        cv.wait(guard, [this] { return open > 0; });
        --open;
    }
    void Open()
    {
        std::lock_guard guard(lock);
        ++open;
        cv.notify_all();
    }
};

template <class Pred>
bool WaitFor(Pred pred)
{
    for (int i = 0; i < 500; ++i) {
        if (pred())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

} // namespace

TEST(DocPreviewGetter, OnlyTheLastOfQuickRequestsIsAnnounced)
{
    Gate gate;
    std::atomic<int> announced{0};
    std::atomic<int> entered{0};
    DocPreviewGetter getter(
        [&gate, &entered](const fs::path& path, const DocPreviewGetter::CancelToken&) {
            ++entered;
            gate.Pass();
            std::lock_guard guard(gate.lock);
            gate.made.push_back(path);
            auto preview = std::make_shared<PreviewPixels>(1, 1);
            preview->pixels[0] = static_cast<uint32_t>(path.string().size());
            return std::shared_ptr<const PreviewPixels>(preview);
        },
        [&announced] { ++announced; });

    getter.Request("a.vtp");
    ASSERT_TRUE(WaitFor([&] { return entered == 1; }));
    getter.Request("bb.vtp");
    getter.Request("ccc.vtp");
    gate.Open(); // a.vtp ends after newer requests: not announced
    gate.Open();
    ASSERT_TRUE(WaitFor([&] { return announced > 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(announced, 1);
    auto preview = getter.TakePreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->pixels[0], 7u) << "the preview is of the last file";
    EXPECT_EQ(gate.made, (std::vector<fs::path>{"a.vtp", "ccc.vtp"})) << "a request overtaken while waiting is never made";
    EXPECT_EQ(getter.TakePreview(), nullptr) << "taken once";
}

TEST(DocPreviewGetter, PatternsGiveNoPreviewAndStopEndsARunningJob)
{
    std::atomic<bool> called{false};
    std::atomic<int> announced{0};
    std::atomic<bool> sawAbort{false};
    {
        DocPreviewGetter getter(
            [&](const fs::path& path, const DocPreviewGetter::CancelToken& token) {
                called = true;
                if (path == "slow.pdf") {
                    while (!token.Cancelled())
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    sawAbort = true;
                }
                return std::shared_ptr<const PreviewPixels>();
            },
            [&announced] { ++announced; });
        getter.Request("*.vtp");
        ASSERT_TRUE(WaitFor([&] { return announced == 1; }));
        EXPECT_FALSE(called) << "a pattern is never opened";
        EXPECT_EQ(getter.TakePreview(), nullptr);
        getter.Request("slow.pdf");
        ASSERT_TRUE(WaitFor([&] { return called.load(); }));
        getter.Stop();
    }
    EXPECT_TRUE(sawAbort);
}
