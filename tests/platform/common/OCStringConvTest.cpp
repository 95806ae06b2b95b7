#include "platform/common/OCStringConv.h"

#include <gtest/gtest.h>

TEST(OCStringConv, RoundTripsEveryPlane)
{
    const std::wstring text = L"a\u00e9\u20ac\U0001F600z";
    const std::string utf8 = OCToUtf8(text);
    EXPECT_EQ(utf8, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z");
    EXPECT_EQ(OCFromUtf8(utf8), text);
}

TEST(OCStringConv, MalformedBytesBecomeReplacementCharacters)
{
    struct Case { const char* bytes; std::wstring expected; };
    const Case cases[] = {
        {"\xC3", L"\uFFFD"},                    // truncated sequence
        {"\xC0\xAF", L"\uFFFD\uFFFD"},          // overlong encoding
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"}, // encoded surrogate
        {"a\xFF" "b", L"a\uFFFDb"},              // invalid lead byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(OCFromUtf8(c.bytes), c.expected) << c.bytes;
}

TEST(OCStringConv, PathsKeepNonAsciiNames)
{
    const std::wstring name = L"/tmp/S\u00e9ance \u6587.vtp";
    EXPECT_EQ(OCFromPath(OCToPath(name)), name);
}

TEST(OCStringConv, AsciiCaseFolding)
{
    EXPECT_TRUE(OCAsciiEqualNoCase(L"Index.HTML", L"index.html"));
    EXPECT_FALSE(OCAsciiEqualNoCase(L"index.htm", L"index.html"));
    EXPECT_EQ(OCAsciiLower(L"AbC\u00c9"), L"abc\u00c9");
}
