#include "platform/classlib/CCommandLineInfo.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the walk hands over.
class RecordingInfo : public CCommandLineInfo {
public:
    struct Call {
        std::wstring param;
        bool flag;
        bool last;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    void ParseParam(const std::wstring& param, bool bFlag, bool bLast) override
    {
        calls.push_back({param, bFlag, bLast});
        CCommandLineInfo::ParseParam(param, bFlag, bLast);
    }
};

CCommandLineInfo Parse(const std::vector<std::wstring>& args)
{
    CCommandLineInfo info;
    ParseCommandLine(info, args);
    return info;
}

TEST(CommandLine, WalkMarksSwitchesAndTheLastParameter)
{
    vt::test::TempDir dir;
    const std::wstring file = (dir.Path() / "site.vtp").wstring();
    vt::test::WriteFileBytes(dir.Path() / "site.vtp", "x");

    RecordingInfo info;
    ParseCommandLine(info, {L"/dde", L"-Wizard", file, L"/nonexistent-folder/site.vtp", L"-"});
    const std::vector<RecordingInfo::Call> expected = {
        {L"dde", true, false},
        {L"Wizard", true, false},
        {file, false, false},                          // absolute paths stay file names
        {L"/nonexistent-folder/site.vtp", false, false},
        {L"-", false, true},
    };
    EXPECT_EQ(info.calls, expected);
}

TEST(CommandLine, AnExistingFileAtTheRootIsNotASwitch)
{
    // "/tmp" exists, so it cannot be taken for the switch "tmp".
    RecordingInfo info;
    ParseCommandLine(info, {L"/tmp"});
    ASSERT_EQ(info.calls.size(), 1u);
    EXPECT_FALSE(info.calls[0].flag);
}

TEST(CommandLine, ShellCommands)
{
    using C = CCommandLineInfo;
    struct Case {
        std::vector<std::wstring> args;
        C::ShellCommand command;
        std::wstring file;
        bool splash;
    };
    const Case cases[] = {
        {{}, C::FileNew, L"", true},
        {{L"a.vtp"}, C::FileOpen, L"a.vtp", true},
        {{L"a.vtp", L"b.vtp"}, C::FileOpen, L"a.vtp", true}, // the first file wins
        {{L"-p", L"a.vtp"}, C::FilePrint, L"a.vtp", true},
        {{L"-P", L"a.vtp"}, C::FilePrint, L"a.vtp", true},
        {{L"-dde"}, C::FileDDE, L"", true},
        {{L"-DDE"}, C::FileNew, L"", true}, // the DDE switch is exact
        {{L"-Register"}, C::AppRegister, L"", true},
        {{L"-regserver"}, C::AppRegister, L"", true},
        {{L"-Unregister"}, C::AppUnregister, L"", true},
        {{L"-UNREGSERVER"}, C::AppUnregister, L"", true},
        {{L"-Embedding"}, C::FileNew, L"", false},
        {{L"-automation", L"a.vtp"}, C::FileOpen, L"a.vtp", false},
        {{L"-unknown", L"a.vtp"}, C::FileOpen, L"a.vtp", true},
    };
    for (const Case& c : cases) {
        const CCommandLineInfo info = Parse(c.args);
        const std::wstring label = c.args.empty() ? L"(none)" : c.args[0];
        EXPECT_EQ(info.m_nShellCommand, c.command) << std::string(label.begin(), label.end());
        EXPECT_EQ(info.m_strFileName, c.file);
        EXPECT_EQ(info.m_bShowSplash, c.splash);
    }
}

TEST(CommandLine, PrintToTakesPrinterDriverAndPort)
{
    const CCommandLineInfo info = Parse({L"-pt", L"a.vtp", L"Office", L"drv", L"port", L"extra"});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FilePrintTo);
    EXPECT_EQ(info.m_strFileName, L"a.vtp");
    EXPECT_EQ(info.m_strPrinterName, L"Office");
    EXPECT_EQ(info.m_strDriverName, L"drv");
    EXPECT_EQ(info.m_strPortName, L"port");

    // Plain printing has no printer fields.
    const CCommandLineInfo print = Parse({L"-p", L"a.vtp", L"Office"});
    EXPECT_TRUE(print.m_strPrinterName.empty());
}

TEST(CommandLine, EmbeddingFlags)
{
    const CCommandLineInfo info = Parse({L"-Embedding", L"-Automation"});
    EXPECT_TRUE(info.m_bRunEmbedded);
    EXPECT_TRUE(info.m_bRunAutomated);
}

} // namespace
