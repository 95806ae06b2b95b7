#include "platform/common/OCAutoSave.h"

#include "support/TempDir.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(OCAutoSave, ACopyIsDueOneIntervalAfterTheFirstChange)
{
    vt::test::TempDir dir;
    OCAutoSave autoSave;
    autoSave.SetBackupFolder(dir.Path());
    autoSave.SetInterval(1000ms);
    const auto t0 = OCAutoSave::Clock::now();
    EXPECT_FALSE(autoSave.IsDue(t0 + 1h)) << "nothing changed";
    autoSave.SetModified(true, t0);
    autoSave.SetModified(true, t0 + 900ms); // a later change does not restart the wait
    EXPECT_FALSE(autoSave.IsDue(t0 + 999ms));
    EXPECT_TRUE(autoSave.IsDue(t0 + 1000ms));

    autoSave.Pause();
    EXPECT_FALSE(autoSave.IsDue(t0 + 1h));
    autoSave.Resume();
    autoSave.Enable(false);
    EXPECT_FALSE(autoSave.IsDue(t0 + 1h));
    autoSave.Enable(true);

    autoSave.BeginSave();
    EXPECT_FALSE(autoSave.IsDue(t0 + 1h)) << "one copy at a time";
    autoSave.EndSave(false, {}, L"t", t0 + 1100ms);
    EXPECT_TRUE(autoSave.IsDue(t0 + 1100ms)) << "a failed copy is tried again";
    autoSave.BeginSave();
    autoSave.EndSave(true, {}, L"t", t0 + 1100ms);
    EXPECT_FALSE(autoSave.IsDue(t0 + 2000ms));
    EXPECT_TRUE(autoSave.IsDue(t0 + 2100ms));
}

TEST(OCAutoSave, CopiesWithTheirRecordAreFoundUntilSavedOrClosed)
{
    vt::test::TempDir dir;
    const auto document = dir / "My Site.vtp";
    std::filesystem::path kept;
    {
        OCAutoSave a, b;
        a.SetBackupFolder(dir / "copies");
        b.SetBackupFolder(dir / "copies");
        const auto copyA = a.GetBackupName();
        ASSERT_FALSE(copyA.empty());
        EXPECT_NE(copyA, b.GetBackupName()) << "each document has its own copy";
        EXPECT_EQ(copyA, a.GetBackupName());
        EXPECT_TRUE(OCAutoSave::FindRecoverable(dir / "copies").empty()) << "no copy written yet";

        vt::test::WriteFileBytes(copyA, "package");
        a.BeginSave();
        a.EndSave(true, document, L"My Site ü");
        vt::test::WriteFileBytes(b.GetBackupName(), "package");
        b.BeginSave();
        b.EndSave(true, {}, L"Untitled");
        b.DocumentSaved();

        const auto found = OCAutoSave::FindRecoverable(dir / "copies");
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].copy, copyA);
        EXPECT_EQ(found[0].documentPath, document);
        EXPECT_EQ(found[0].title, L"My Site ü");
        kept = copyA;
    }
    EXPECT_FALSE(std::filesystem::exists(kept)) << "a closed document leaves no copy";
    EXPECT_TRUE(OCAutoSave::FindRecoverable(dir / "copies").empty());
}

TEST(OCAutoSave, DeleteAllTakesCompleteAndCutShortCopiesAndLeavesOtherFiles)
{
    vt::test::TempDir dir;
    {
        OCAutoSave complete;
        complete.SetBackupFolder(dir.Path());
        const std::filesystem::path copy = complete.GetBackupName();
        std::ofstream(copy) << "copy";
        complete.BeginSave();
        complete.EndSave(true, dir.Path() / "site.vtp", L"Site");
        OCAutoSave cutShort; // its name taken, nothing written
        cutShort.SetBackupFolder(dir.Path());
        ASSERT_FALSE(cutShort.GetBackupName().empty());
        std::ofstream(dir.Path() / "notes.txt") << "mine";
        ASSERT_EQ(OCAutoSave::FindRecoverable(dir.Path()).size(), 1u);

        OCAutoSave::DeleteAll(dir.Path());
        EXPECT_TRUE(OCAutoSave::FindRecoverable(dir.Path()).empty());
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"notes.txt"});
}
