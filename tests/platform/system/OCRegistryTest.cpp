#include "platform/system/OCRegistry.h"

#include "platform/common/OCAtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<OCRegistry> Open(const fs::path& file)
{
    return std::make_unique<OCRegistry>(L"Software\\Test", std::vector<fs::path>{file}, false);
}

} // namespace

TEST(OCRegistry, ValuesSurviveARestart)
{
    vt::test::TempDir tmp;
    const fs::path file = tmp / "deep/folder/settings.conf";
    const std::vector<std::uint8_t> placement = {0x2c, 0, 0, 0, 0xff, 0x10};
    {
        auto reg = Open(file);
        EXPECT_TRUE(reg->Set(L"Misc", L"OvwUri", L"https://example.invalid/a=b"));
        EXPECT_TRUE(reg->Set(L"Misc", L"Count", -12));
        EXPECT_TRUE(reg->SetBool(L"Settings", L"Flag", true));
        EXPECT_TRUE(reg->SetBinary(L"MainWindow", L"Placement", placement.data(), placement.size()));
        EXPECT_TRUE(reg->Set(L"Odd\\Na=me/[x]", L"#we=ird/name\n", L"line1\nline2\t\\end "));
        EXPECT_TRUE(reg->Set(L"Shell\\open", L"", L"default value"));
        EXPECT_TRUE(reg->Set(L"Unicode", L"Caf\u00e9", L"\u6587\U0001F600"));
        EXPECT_TRUE(reg->Set(L"Misc", L"Nul", std::wstring(L"a\0b", 3)));
        EXPECT_TRUE(reg->CreateKey(L"Empty\\Key"));
    }
    auto reg = Open(file); // a new process would see the same
    EXPECT_EQ(reg->GetString(L"Misc", L"OvwUri"), L"https://example.invalid/a=b");
    EXPECT_EQ(reg->GetInt(L"Misc", L"Count"), -12);
    EXPECT_TRUE(reg->GetBool(L"Settings", L"Flag"));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(reg->Get(L"MainWindow", L"Placement", bytes));
    EXPECT_EQ(bytes, placement);
    EXPECT_EQ(reg->GetString(L"Odd\\Na=me/[x]", L"#we=ird/name\n"), L"line1\nline2\t\\end ");
    EXPECT_EQ(reg->GetString(L"Shell\\open", L""), L"default value");
    EXPECT_EQ(reg->GetString(L"Unicode", L"Caf\u00e9"), L"\u6587\U0001F600");
    EXPECT_EQ(reg->GetString(L"Misc", L"Nul"), std::wstring(L"a\0b", 3));
    EXPECT_TRUE(reg->HasKey(L"Empty\\Key"));
}

TEST(OCRegistry, NamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    vt::test::TempDir tmp;
    auto reg = Open(tmp / "s.conf");
    reg->Set(L"Directories", L"Templates", L"/a/");
    reg->Set(L"DIRECTORIES", L"templates", L"/b/");
    EXPECT_EQ(reg->GetString(L"\\directories\\", L"TEMPLATES"), L"/b/");
    std::vector<std::wstring> names;
    ASSERT_TRUE(reg->GetValueNameList(L"Directories", names));
    EXPECT_EQ(names, std::vector<std::wstring>{L"Templates"});
    std::vector<std::wstring> keys;
    ASSERT_TRUE(reg->GetKeyList(L"", keys));
    EXPECT_EQ(keys, std::vector<std::wstring>{L"Directories"});
}

TEST(OCRegistry, ReadsLeaveTheDefaultWhenMissingOrUnreadable)
{
    vt::test::TempDir tmp;
    auto reg = Open(tmp / "s.conf");
    reg->Set(L"S", L"Text", L"abc");
    reg->Set(L"S", L"Number", L"42");
    reg->Set(L"S", L"Int", 7);
    int n = 5;
    EXPECT_FALSE(reg->Get(L"S", L"Text", n));
    EXPECT_EQ(n, 5);
    EXPECT_FALSE(reg->Get(L"S", L"Missing", n));
    EXPECT_FALSE(reg->Get(L"Nope", L"Int", n));
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(reg->Get(L"S", L"Number", n));
    EXPECT_EQ(n, 42);
    std::wstring text = L"keep";
    EXPECT_TRUE(reg->Get(L"S", L"Int", text));
    EXPECT_EQ(text, L"7");
    std::vector<std::uint8_t> bytes{1};
    EXPECT_FALSE(reg->Get(L"S", L"Text", bytes));
    EXPECT_EQ(bytes, std::vector<std::uint8_t>{1});
    EXPECT_EQ(reg->GetString(L"S", L"Missing", L"def"), L"def");
    EXPECT_EQ(reg->LocalGet(L"S", L"Missing"), L"");
    EXPECT_EQ(reg->GetInt(L"S", L"Missing", -1), -1);
    EXPECT_TRUE(reg->GetBool(L"S", L"Missing", true));
}

TEST(OCRegistry, EnumeratesAndDeletesWholeTrees)
{
    vt::test::TempDir tmp;
    const fs::path file = tmp / "s.conf";
    auto reg = Open(file);
    reg->Set(L"Default Events\\New Year", L"Day", 1);
    reg->Set(L"Default Events\\New Year\\Extra", L"X", 1);
    reg->Set(L"Default Events\\Christmas", L"Day", 25);
    reg->Set(L"Default Events\\Christmas", L"Month", 12);
    reg->Set(L"Default EventsX", L"Other", 1);
    reg->Set(L"Web", L"Keep", 1);

    std::vector<std::wstring> keys;
    ASSERT_TRUE(reg->GetKeyList(L"Default Events", keys));
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"Christmas", L"New Year"}));
    std::vector<std::wstring> names, values;
    ASSERT_TRUE(reg->GetValueNameList(L"Default Events\\Christmas", names, &values));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Day", L"Month"}));
    EXPECT_EQ(values, (std::vector<std::wstring>{L"25", L"12"}));
    EXPECT_FALSE(reg->GetKeyList(L"No Such Key", keys));

    EXPECT_TRUE(reg->DeleteKey(L"default events"));
    EXPECT_FALSE(reg->HasKey(L"Default Events"));
    EXPECT_FALSE(reg->HasKey(L"Default Events\\New Year\\Extra"));
    EXPECT_TRUE(reg->HasValue(L"Default EventsX", L"Other")); // a name that only starts alike stays
    EXPECT_TRUE(reg->DeleteValue(L"Web", L"keep"));
    EXPECT_FALSE(reg->DeleteValue(L"Web", L"keep"));
    EXPECT_FALSE(Open(file)->HasKey(L"Default Events\\Christmas"));
}

TEST(OCRegistry, BatchWritesOnceAtTheEnd)
{
    vt::test::TempDir tmp;
    const fs::path file = tmp / "s.conf";
    auto reg = Open(file);
    reg->Set(L"A", L"v", 1);
    const std::string before = vt::test::ReadFileBytes(file);
    reg->BeginBatch();
    reg->BeginBatch();
    for (int i = 0; i < 100; ++i)
        reg->Set(L"B", L"v" + std::to_wstring(i), i);
    EXPECT_TRUE(reg->EndBatch());
    EXPECT_EQ(vt::test::ReadFileBytes(file), before); // inner batch: nothing written yet
    EXPECT_TRUE(reg->EndBatch());
    EXPECT_EQ(Open(file)->GetInt(L"B", L"v99"), 99);
    {
        OCRegistry::Batch batch(*reg);
        reg->Set(L"C", L"v", 1);
        EXPECT_FALSE(Open(file)->HasValue(L"C", L"v"));
    }
    EXPECT_TRUE(Open(file)->HasValue(L"C", L"v"));
}

TEST(OCRegistry, ReadOnlyLayersOverrideAndSubstitute)
{
    vt::test::TempDir tmp;
    vt::test::WriteFileBytes(tmp / "shipped.conf",
                             "[Install]\nTarget=s:${DataDir}/\n[Misc]\nA=i:1\nB=i:2\n[Directories]\nX=s:${Nope}\n");
    vt::test::WriteFileBytes(tmp / "system.conf", "[misc]\nb=i:3\n");
    OCRegistry reg(L"install", {tmp / "shipped.conf", tmp / "missing.conf", tmp / "system.conf"}, true,
                   {{L"DataDir", L"/usr/share/veltora"}});
    EXPECT_EQ(reg.GetString(L"Install", L"Target"), L"/usr/share/veltora/");
    EXPECT_EQ(reg.GetString(L"Directories", L"X"), L"${Nope}");
    EXPECT_EQ(reg.GetInt(L"Misc", L"A"), 1);
    EXPECT_EQ(reg.GetInt(L"Misc", L"B"), 3);
    EXPECT_FALSE(reg.Set(L"Misc", L"A", 9));
    EXPECT_FALSE(reg.DeleteKey(L"Misc"));
    EXPECT_EQ(reg.GetInt(L"Misc", L"A"), 1);
    EXPECT_EQ(vt::test::ReadFileBytes(tmp / "system.conf"), "[misc]\nb=i:3\n");
}

TEST(OCRegistry, UnreadableLinesAreKeptAsideBeforeRewriting)
{
    vt::test::TempDir tmp;
    const fs::path file = tmp / "s.conf";
    const std::string original = "[Misc]\nGood=i:1\nBad=i:notanumber\nNoType\n[Broken\n";
    vt::test::WriteFileBytes(file, original);
    auto reg = Open(file);
    EXPECT_EQ(reg->GetInt(L"Misc", L"Good"), 1);
    EXPECT_FALSE(reg->HasValue(L"Misc", L"Bad"));
    EXPECT_TRUE(reg->Set(L"Misc", L"New", 2));
    EXPECT_EQ(vt::test::ReadFileBytes(fs::path(file).concat(".bad")), original);
    EXPECT_EQ(Open(file)->GetInt(L"Misc", L"Good"), 1);
}

namespace {

void DieBeforeRename(const fs::path&)
{
    ::kill(::getpid(), SIGKILL);
}

} // namespace

TEST(OCRegistry, ACrashDuringAWriteKeepsTheOldValues)
{
    vt::test::TempDir tmp;
    const fs::path file = tmp / "s.conf";
    {
        auto reg = Open(file);
        reg->Set(L"Misc", L"Value", L"old");
        reg->Set(L"Misc", L"Other", 1);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        OCAtomicFile::SetBeforeRenameHook(&DieBeforeRename);
        auto reg = Open(file);
        reg->Set(L"Misc", L"Value", L"new");
        ::_exit(0); // not reached: the hook kills the process first
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    auto reg = Open(file);
    EXPECT_EQ(reg->GetString(L"Misc", L"Value"), L"old");
    EXPECT_EQ(reg->GetInt(L"Misc", L"Other"), 1);
    // The next write still works and replaces the file whole.
    EXPECT_TRUE(reg->Set(L"Misc", L"Value", L"newer"));
    EXPECT_EQ(Open(file)->GetString(L"Misc", L"Value"), L"newer");
}
