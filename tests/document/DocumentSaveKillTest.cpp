// A save killed at any moment leaves the old document or the new one.
#include "DocumentFileSupport.h"

#include "document/RegisterDocumentClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

TEST(DocumentSaveKill, AKilledSaveLeavesTheOldOrTheNewDocument)
{
    RegisterDocumentClasses();
    RegisterPictureClasses();
    vt::test::RecordingPrompt prompt;
    vt::test::TempDir dir;
    const auto path = dir / "site.vtp";
    constexpr int kOld = 3, kNew = 40;
    {
        KendrelDoc doc;
        vt::test::BuildSite(doc, kOld, 2);
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }

    std::mt19937 random(1234);
    int killedMidSave = 0;
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves the two documents in turn until it is killed.
            KendrelDoc a, b;
            vt::test::BuildSite(a, kOld, 2);
            vt::test::BuildSite(b, kNew, 20);
            ::close(ready[0]);
            (void)!::write(ready[1], "r", 1);
            for (int i = 0;; ++i)
                (i % 2 ? a : b).OnSaveDocument(path);
        }
        ::close(ready[1]);
        char c;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // Temporary files of the killed save may stay; the document is whole.
        int files = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
            if (e.path() != path) {
                ++files;
                std::filesystem::remove(e.path());
            }
        killedMidSave += files > 0;
        KendrelDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path)) << "round " << round;
        EXPECT_TRUE(doc.GetSpreadCount() == kOld || doc.GetSpreadCount() == kNew) << doc.GetSpreadCount();
    }
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_GT(killedMidSave, 0) << "no kill fell inside a save: the test proved nothing";
}
