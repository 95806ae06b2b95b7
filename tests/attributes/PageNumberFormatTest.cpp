#include "attributes/DetachedPageNumberFmtsArray.h"
#include "attributes/PageNumberFormat.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/story/CNumberFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Formats named by their first number; 0 for an empty position.
DetachedPageNumberFmtsArray Make(const std::vector<int>& firsts)
{
    DetachedPageNumberFmtsArray list;
    for (int first : firsts) {
        PageNumberFormat f(0, first, false, false, 1);
        list.Append(first ? &f : nullptr);
    }
    return list;
}

std::vector<int> Firsts(const DetachedPageNumberFmtsArray& list)
{
    std::vector<int> firsts;
    for (int i = 0; i < list.GetSize(); ++i)
        firsts.push_back(list.GetItem(i) ? list.GetItem(i)->First : 0);
    return firsts;
}

} // namespace

TEST(DetachedPageNumberFmts, RemovalCarriesTheLastRemovedFormatForward)
{
    struct Case {
        std::vector<int> before;
        int index, count;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{1, 2, 0, 4}, 1, 2, {1, 4}}, // 2 is pending, then dropped: 4 has its own
        {{1, 2, 0}, 1, 1, {1, 2}},    // 2 moves into the empty position after it
        {{1, 2, 3}, 2, 1, {1, 2}},    // pending at the end: not kept
        {{1, 0, 0}, 0, 1, {1, 0}},
    };
    for (const Case& c : cases) {
        DetachedPageNumberFmtsArray list = Make(c.before);
        list.RemovePages(c.index, c.count);
        EXPECT_EQ(Firsts(list), c.after) << "remove " << c.count << " at " << c.index;
    }
}

TEST(DetachedPageNumberFmts, InsertionKeepsTheFirstPageFormat)
{
    DetachedPageNumberFmtsArray list = Make({1, 2});
    list.InsertPages(0, 2);
    EXPECT_EQ(Firsts(list), (std::vector<int>{1, 0, 0, 2}));
    list.InsertPages(4, 3);
    EXPECT_EQ(list.GetSize(), 4) << "at the end nothing is added";
    EXPECT_EQ(list.GetItem(4), nullptr);
    DetachedPageNumberFmtsArray copy;
    copy.AppendAll(list);
    EXPECT_EQ(Firsts(copy), Firsts(list));
    EXPECT_NE(copy.GetItem(0), list.GetItem(0)) << "copies, not shares";
}

TEST(PageNumberFormat, PropertiesKeepNonDefaultsAndReadDefaults)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* fresh = session->CreateProperty(L"Fresh");
    PageNumberFormat().GetProperties(fresh);
    EXPECT_TRUE(fresh->GetAttributes().empty());

    const PageNumberFormat source(Story::NumberFormat::kLowerRoman, 5, false, true, 3);
    IClassProperty* node = session->CreateProperty(L"Format");
    source.GetProperties(node);
    EXPECT_EQ(node->GetAttributeStr(L"Format"), L"LowerRoman");
    PageNumberFormat read;
    read.SetProperties(node);
    EXPECT_EQ(read, source);

    session->SetLoadDefaults(true);
    PageNumberFormat defaults(source);
    defaults.SetProperties(session->CreateProperty(L"Empty"));
    EXPECT_EQ(defaults, PageNumberFormat());
}

TEST(NumberFormatter, EachStyle)
{
    struct Case {
        int type, number, pad;
        const wchar_t* text;
    };
    const Case cases[] = {
        {Story::NumberFormat::kArabic, 42, 0, L"42"},      {Story::NumberFormat::kArabic, 7, 3, L"007"},
        {Story::NumberFormat::kUpperRoman, 1994, 0, L"MCMXCIV"}, {Story::NumberFormat::kLowerRoman, 4, 0, L"iv"},
        {Story::NumberFormat::kUpperLetter, 1, 0, L"A"},   {Story::NumberFormat::kUpperLetter, 27, 0, L"AA"},
        {Story::NumberFormat::kLowerLetter, 52, 0, L"az"}, {Story::NumberFormat::kUpperRoman, 0, 0, L"0"},
        {Story::NumberFormat::kUpperRoman, 4000, 0, L"4000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Story::CNumberFormatter::Get(c.type, c.number, c.pad), c.text) << c.type << " " << c.number;
}
