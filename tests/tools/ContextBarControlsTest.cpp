// The context toolbar's lists and number boxes: what they show of the
// tool's state and what typed text or a choice passes on.
#include "tools/ContextBarCombo.h"
#include "tools/ContextBarEdit.h"
#include "tools/ContextToolBar.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ContextBarEdit, TypedTextIsReadLenientlyAndKeptInRange)
{
    const ContextBarEdit percent(-100, 100, 0, L"%", nullptr, nullptr);
    struct Case {
        const wchar_t* typed;
        std::optional<double> read;
    } cases[] = {
        {L"40", 40},        {L" 40 % ", 40}, {L"40%", 40},         {L"2,5", 2.5},     {L"-7.5", -7.5},
        {L"250", 100},      {L"-1e9", -100}, {L"abc", std::nullopt}, {L"", std::nullopt}, {L"40 px", std::nullopt},
        {L"%", std::nullopt}, {L"nan", std::nullopt}, {L"inf", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percent.Parse(c.typed), c.read) << c.typed;
}

TEST(ContextBarEdit, ItShowsTheToolsValueRoundedAndPassesOnWhatWasTyped)
{
    double value = 0;
    int commits = 0;
    ContextBarEdit box(0, 500, 1, L" px", [&value] { return value; }, [&](double v) {
        value = v;
        ++commits;
    });
    struct Case {
        double held;
        const wchar_t* shown;
    } shown[] = {{0, L"0.0 px"}, {2.25, L"2.3 px"}, {-0.01, L"0.0 px"}, {499.96, L"500.0 px"}};
    for (const Case& c : shown) {
        value = c.held;
        EXPECT_EQ(box.GetText(), c.shown) << c.held;
    }
    EXPECT_TRUE(box.Enter(L"12.5px"));
    EXPECT_EQ(value, 12.5);
    EXPECT_FALSE(box.Enter(L"twelve"));
    EXPECT_EQ(commits, 1) << "refused text reaches no tool";
}

TEST(ContextBarCombo, OnlyAnotherItemOfTheListIsPassedOn)
{
    int current = 1;
    std::vector<int> chosen;
    ContextBarCombo list({L"Centre", L"Left", L"Right"}, [&current] { return current; }, [&](int index) {
        chosen.push_back(index);
        return index != 2; // the tool refuses the last item
    });
    EXPECT_FALSE(list.Select(1)) << "shown already";
    EXPECT_FALSE(list.Select(-1));
    EXPECT_FALSE(list.Select(3));
    EXPECT_TRUE(list.Select(0));
    EXPECT_FALSE(list.Select(2));
    EXPECT_EQ(chosen, (std::vector<int>{0, 2}));
    current = 9;
    EXPECT_EQ(list.GetCurrent(), -1) << "a state outside the list shows nothing";
}

TEST(ContextToolBar, ControlsTheToolHasClearedReachItNoMore)
{
    int commits = 0, choices = 0;
    auto box = std::make_shared<ContextBarEdit>(0, 10, 0, L"", [] { return 4.0; }, [&commits](double) { ++commits; });
    auto list = std::make_shared<ContextBarCombo>(std::vector<std::wstring>{L"a", L"b"}, [] { return 0; },
                                                  [&choices](int) { return ++choices > 0; });
    {
        ContextToolBar bar;
        for (const auto& custom : {std::shared_ptr<ContextBarCustomControl>(box), std::shared_ptr<ContextBarCustomControl>(list)}) {
            ContextBarControl control;
            control.custom = custom;
            bar.Add(control);
        }
        EXPECT_TRUE(box->Enter(L"5"));
        EXPECT_TRUE(list->Select(1));
        bar.RemoveAll();
    }
    // A window not yet rebuilt still holds them: typing or choosing there does nothing.
    EXPECT_FALSE(box->Enter(L"6"));
    EXPECT_FALSE(list->Select(1));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(box->GetText(), L"0");
    EXPECT_EQ(list->GetCurrent(), -1);

    auto kept = std::make_shared<ContextBarEdit>(0, 10, 0, L"", nullptr, [&commits](double) { ++commits; });
    {
        ContextToolBar bar;
        ContextBarControl control;
        control.custom = kept;
        bar.Add(control);
    }
    EXPECT_FALSE(kept->Enter(L"3")) << "a bar that goes disarms what it held";
}
