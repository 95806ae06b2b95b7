#include "platform/common/OCFormatString.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(OCFormatString, FormatsEachConversion)
{
    const std::wstring wide = L"W\u00e9";
    const std::string narrow = "n\xC3\xA9";
    EXPECT_EQ(OCFormatString(L"%s|%ls|%S", wide, L"lit", narrow), L"W\u00e9|lit|n\u00e9");
    EXPECT_EQ(OCFormatString(L"%d %i %u %5d|%-4d|%03d", -7, 8, 9u, 42, 1, 5), L"-7 8 9    42|1   |005");
    EXPECT_EQ(OCFormatString(L"%08x %X %o", 0xBEEFu, 255, 8), L"0000beef FF 10");
    EXPECT_EQ(OCFormatString(L"%.2f %g %e", 19.994, 0.5, 1500.0), L"19.99 0.5 1.500000e+03");
    EXPECT_EQ(OCFormatString(L"%c%lc%%", L'a', L'\u00e9'), L"a\u00e9%");
    EXPECT_EQ(OCFormatString(L"%.3s|%6s|%-6s|", L"abcdef", L"ab", L"ab"), L"abc|    ab|ab    |");
    EXPECT_EQ(OCFormatString(L"%*d|%.*f", 4, 7, 1, 2.25), L"   7|2.2");
    EXPECT_EQ(OCFormatString(L"%ls%lc%d%lc%ls", L"{a}", L'|', -1, L'|', L"{b}"), L"{a}|-1|{b}");
    EXPECT_EQ(OCFormatString(L"%I64d %lld %zu", 1ll << 40, -3ll, size_t(4)), L"1099511627776 -3 4");
}

TEST(OCFormatString, MissingOrMismatchedArgumentsAreHarmless)
{
    EXPECT_EQ(OCFormatString(L"a%sb%dc"), L"abc");
    EXPECT_EQ(OCFormatString(L"%d", L"text"), L"text");
    EXPECT_EQ(OCFormatString(L"%s", 12), L"12");
    EXPECT_EQ(OCFormatString(L"%d", 2.9), L"2");
    EXPECT_EQ(OCFormatString(L"50%"), L"50%");
    EXPECT_EQ(OCFormatString(L"%y %s", L"x"), L"%y x");
    const wchar_t* null = nullptr;
    EXPECT_EQ(OCFormatString(L"%s", null), L"(null)");
}

TEST(OCFormatString, NumbersIgnoreTheProcessLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    // Any installed locale with a decimal comma will do; skip when none is.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::wstring text = OCFormatString(L"%.2f", 19.99);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, L"19.99");
}

TEST(OCFormatString, EnumerationsFormatAsNumbers)
{
    enum class Kind { A = 3 };
    enum Plain { P = 7 };
    EXPECT_EQ(OCFormatString(L"%d/%d", Kind::A, P), L"3/7");
}
