#include "platform/common/OCAppPaths.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringTable.h"
#include "platform/common/OCVersionString.h"

#include <gtest/gtest.h>

TEST(OCStringTable, ParsesEntriesEscapesAndReportsBadLines)
{
    OCStringTable table;
    std::vector<std::string> problems;
    table.Parse("\xEF\xBB\xBF# comment\n"
                "\n"
                "7 \"a \\\"b\\\" \\\\ c\\r\\nd\"\r\n"
                "8\t\"caf\xC3\xA9\"\n"
                "9 no quotes\n"
                "10 \"unterminated\n"
                "7 \"again\"\n"
                "11 \"x\" trailing\n",
                "t.txt", problems);
    ASSERT_NE(table.Find(7), nullptr);
    EXPECT_EQ(*table.Find(7), L"a \"b\" \\ c\r\nd");
    EXPECT_EQ(*table.Find(8), L"caf\u00e9");
    EXPECT_EQ(table.Find(9), nullptr);
    EXPECT_EQ(table.Find(11), nullptr);
    EXPECT_EQ(table.Size(), 2u);
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].rfind("t.txt:5:", 0), 0u) << problems[0];
    EXPECT_NE(problems[2].find("defined twice"), std::string::npos);
}

TEST(OCStringTable, ShippedFilesLoadCleanly)
{
    const auto folder = OCAppPaths::GetDataFolder();
    ASSERT_FALSE(folder.empty());
    OCStringTable table;
    std::vector<std::string> problems;
    table.LoadFolder(folder / "strings", problems);
    for (const auto& p : problems)
        ADD_FAILURE() << p;
    EXPECT_GT(table.Size(), 100u);
}

TEST(OCResString, ExpandsVersionPlaceholdersOnRequest)
{
    EXPECT_EQ(OCResString(35000).AsCString(), L"Veltora");
    EXPECT_EQ(OCResString(35001).AsCString(), L"1.0");
    EXPECT_EQ(OCResString(100).AsCString(false), L"%=ProductName% %=VersionName%");
    EXPECT_EQ(std::wstring(OCResString(6874)), L"Root");
    EXPECT_EQ(OCResString(4000000000u).AsCString(), L"");
    std::wstring untouched = L"keep";
    EXPECT_FALSE(OCResString::Lookup(4000000000u, untouched));
    EXPECT_EQ(untouched, L"keep");
}

TEST(OCVersionString, ReplacesKnownKeysAndKeepsUnknownOnes)
{
    struct Case { const wchar_t* in; const wchar_t* out; };
    const Case cases[] = {
        {L"%=ProductName% %=VersionName%", L"Veltora 1.0"},
        {L"x.%=FileExtensionDocument%,%=FileExtensionTemplate%", L"x.vtp,vtx"},
        {L"%=Nope% and %=ProductName%", L"%=Nope% and Veltora"},
        {L"100% sure %=ProductName", L"100% sure %=ProductName"},
        {L"%=%", L"%=%"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OCVersionString::Expand(c.in), c.out) << c.in;
    EXPECT_EQ(OCVersionString(35003).Str(), OCVersionString(L"%=ShortCompanyName%").Str());
}
