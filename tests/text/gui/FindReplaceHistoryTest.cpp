#include "text/gui/FindReplaceHistory.h"

#include "platform/system/OCRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

using Strings = std::vector<std::wstring>;

TEST(FindReplaceHistoryTest, NewTextsGoFirstOnceEachIgnoringCaseAndTheOldestGoesWhenFull)
{
    struct Case {
        Strings before;
        std::wstring text;
        Strings after;
    };
    Strings full;
    for (int i = 0; i < 20; ++i)
        full.push_back(L"t" + std::to_wstring(i));
    Strings fullAfter = {L"new"};
    fullAfter.insert(fullAfter.end(), full.begin(), full.end() - 1);
    Strings fullMoved = {L"T5"};
    for (const auto& t : full)
        if (t != L"t5")
            fullMoved.push_back(t);
    for (const Case& c : {Case{{}, L"", {}}, Case{{L"x"}, L"", {L"x"}}, Case{{L"ABC", L"x"}, L"abc", {L"abc", L"x"}},
                          Case{{L"a", L"b"}, L"b", {L"b", L"a"}}, Case{full, L"new", fullAfter},
                          Case{full, L"T5", fullMoved}}) {
        Strings history = c.before;
        FindReplaceHistory::Add(history, c.text);
        EXPECT_EQ(history, c.after) << c.text;
    }
}

TEST(FindReplaceHistoryTest, StoredListsKeepOrderAndContentAndACutTailIsDropped)
{
    const Strings list = {L"caf\u00e9 ^p", L"x", std::wstring(300, L'z'), L"\u4e2d\u6587"};
    const std::vector<std::uint8_t> bytes = FindReplaceHistory::Encode(list);
    EXPECT_EQ(FindReplaceHistory::Decode(bytes), list);
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(FindReplaceHistory::Decode(cut), (Strings {L"caf\u00e9 ^p", L"x", std::wstring(300, L'z')}));
    // A length beyond the data, or bytes that are no list, give what was whole.
    EXPECT_EQ(FindReplaceHistory::Decode({0xff, 0xff, 0xff, 0x7f, 'a'}), Strings());
    EXPECT_EQ(FindReplaceHistory::Decode({1, 0}), Strings());
}

TEST(FindReplaceHistoryTest, TheHistoryAndOptionsOfOneRunComeBackInTheNext)
{
    const auto dir = std::filesystem::temp_directory_path() / ("vt_findhistory_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "settings.conf";
    std::filesystem::remove(file);
    {
        OCRegistry settings(L"Test", {file}, false);
        FindReplaceHistory run;
        run.AddFind(L"old");
        // Never loaded: the stored history is left alone.
        EXPECT_FALSE(run.Save(settings, L"Misc"));
        EXPECT_FALSE(settings.HasValue(L"Misc", L"FindStrings"));
        run.Load(settings, L"Misc");
        EXPECT_TRUE(run.TakeLoadedOptions());
        EXPECT_FALSE(run.TakeLoadedOptions()); // only the first dialog takes them
        EXPECT_EQ(run.GetFind(), Strings());
        EXPECT_EQ(run.GetOptions().range, FindReplaceHistory::kRangeCurrentStory);
        run.AddFind(L"beta");
        run.AddFind(L"alpha");
        run.AddReplace(L"gamma");
        FindReplaceHistory::Options& options = run.GetOptions();
        options.matchCase = true;
        options.pattern = true;
        options.find = L"alpha";
        options.findSel = 0;
        options.replace = L"typed";
        options.range = FindReplaceHistory::kRangeSelection;
        EXPECT_TRUE(run.Save(settings, L"Misc"));
    }
    OCRegistry settings(L"Test", {file}, false);
    FindReplaceHistory next;
    next.Load(settings, L"Misc");
    EXPECT_EQ(next.GetFind(), (Strings {L"alpha", L"beta"}));
    EXPECT_EQ(next.GetReplace(), (Strings {L"gamma"}));
    const FindReplaceHistory::Options& options = next.GetOptions();
    EXPECT_TRUE(options.matchCase);
    EXPECT_FALSE(options.wholeWord);
    EXPECT_TRUE(options.pattern);
    EXPECT_EQ(options.find, L"alpha");
    EXPECT_EQ(options.findSel, 0);
    EXPECT_EQ(options.replace, L"typed");
    EXPECT_EQ(options.replaceSel, -1);
    EXPECT_EQ(options.range, FindReplaceHistory::kRangeSelection);

    // Values edited by hand that name no entry or no range fall back.
    settings.Set(L"Misc", L"iFindComboSel", 7);
    settings.Set(L"Misc", L"iRangeSel", 5);
    next.Load(settings, L"Misc");
    EXPECT_EQ(next.GetOptions().findSel, -1);
    EXPECT_EQ(next.GetOptions().range, FindReplaceHistory::kRangeCurrentStory);
    std::filesystem::remove_all(dir);
}

} // namespace
