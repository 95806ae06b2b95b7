#include "app/CCustomCommandLineInfo.h"
#include "platform/common/OCTranslate.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CCustomCommandLineInfo Parse(const std::vector<std::wstring>& args)
{
    CCustomCommandLineInfo info;
    ParseCommandLine(info, args);
    return info;
}

TEST(CustomCommandLine, ProgramSwitches)
{
    struct Case {
        std::vector<std::wstring> args;
        bool wizard, templ, regression, metadata;
    };
    const Case cases[] = {
        {{L"/Wizard"}, true, false, false, false},
        {{L"-Wizard"}, true, false, false, false},
        {{L"-wizard"}, false, false, false, false}, // case matters
        {{L"-WizardX"}, false, false, false, false}, // whole text only
        {{L"-Template", L"-Regression"}, false, true, true, false},
        {{L"-Metadata", L"a.vtp"}, false, false, false, true},
    };
    for (const Case& c : cases) {
        const CCustomCommandLineInfo info = Parse(c.args);
        EXPECT_EQ(info.m_bWizard, c.wizard);
        EXPECT_EQ(info.m_bTemplate, c.templ);
        EXPECT_EQ(info.m_bRegression, c.regression);
        EXPECT_EQ(info.m_bMetadata, c.metadata);
        EXPECT_EQ(info.m_bMetadataAux, c.metadata);
    }
    // The program's switches leave the shell command to the file name.
    const CCustomCommandLineInfo open = Parse({L"-Wizard", L"a.vtp"});
    EXPECT_EQ(open.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(open.m_strFileName, L"a.vtp");
}

TEST(CustomCommandLine, ServerSwitch)
{
    struct Case {
        std::vector<std::wstring> args;
        std::wstring server;
    };
    const Case cases[] = {
        {{L"-wrServer=host.example:8080"}, L"host.example:8080"},
        {{L"-xwrServerx=a=b"}, L"a=b"},           // anywhere in the text; after the first "="
        {{L"-wrServer=first", L"-wrServer="}, L"first"}, // nothing after "=": unchanged
        {{L"-wrServer"}, L""},
        {{L"-server=host"}, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.args).m_strServer, c.server);
}

TEST(CustomCommandLine, RegisterOnlyClearsTheSplash)
{
    for (const wchar_t* sw : {L"-Register", L"-Unregister", L"/regserver"}) {
        const CCustomCommandLineInfo info = Parse({sw});
        EXPECT_TRUE(info.m_bRegisterOnly);
        EXPECT_FALSE(info.m_bShowSplash);
    }
    const CCustomCommandLineInfo plain = Parse({L"a.vtp"});
    EXPECT_FALSE(plain.m_bRegisterOnly);
    EXPECT_TRUE(plain.m_bShowSplash);
}

TEST(CustomCommandLine, TranslationSwitches)
{
    OCTranslate::Reset();
    const CCustomCommandLineInfo info = Parse({L"-TranslationExport"});
    EXPECT_TRUE(info.m_bTranslationExport);
    std::wstring text = L"Open";
    OCTranslate::Translate(3, text);
    ASSERT_TRUE(OCTranslate::ExportTranslation(OCTranslate::DefaultFolder()));

    // The exported file is what the import switch reads back.
    vt::test::WriteFileBytes(OCTranslate::FileIn(OCTranslate::DefaultFolder()), "3\tOpen\tOuvrir\n");
    OCTranslate::Reset();
    Parse({L"-TranslationImport"});
    text = L"Open";
    EXPECT_TRUE(OCTranslate::Translate(3, text));
    EXPECT_EQ(text, L"Ouvrir");
    OCTranslate::Reset();
}

} // namespace
