#include "web/site/actions/WebActionCustomEvents.h"

#include <gtest/gtest.h>

TEST(WebActionCustomEvents, EntriesShowNameAndDescriptionAndStoreTheName)
{
    WebActionCustomEvents events;
    ASSERT_EQ(events.GetItems().size(), 16u);
    EXPECT_EQ(events.GetItems()[0].label, L"blur (An element loses focus)");

    const int focus = events.FindEvent(L"focus");
    ASSERT_GE(focus, 0);
    EXPECT_EQ(events.GetItems()[static_cast<size_t>(focus)].label, L"focus (An element gets focus=)");
    EXPECT_EQ(events.ChooseEvent(focus, L"ignored"), L"focus");
    EXPECT_EQ(events.GetEventName(events.FindEvent(L"keydown")), L"keydown") << "the entry after the stray \"=\"";

    EXPECT_EQ(events.FindEvent(L"Click"), -1) << "names match case-sensitively";
    EXPECT_EQ(events.ChooseEvent(-1, L"touchstart"), L"touchstart");
}

TEST(WebActionCustomEvents, LeadingDelimitersOfANameAreSkipped)
{
    WebActionCustomEvents events(L"==a=first|=b=second=|c");
    ASSERT_EQ(events.GetItems().size(), 3u);
    EXPECT_EQ(events.GetItems()[0].label, L"a (first)");
    EXPECT_EQ(events.GetItems()[1].label, L"b (second=)");
    EXPECT_EQ(events.GetItems()[2].label, L"c ()");
    EXPECT_EQ(events.GetEventName(1), L"b");
    EXPECT_EQ(events.GetEventName(7), L"");
}

TEST(WebActionCustomEvents, OkNeedsAnEventThenCode)
{
    EXPECT_EQ(WebActionCustomEvents::Validate(L"", L""), WebActionCustomEvents::kNoEventMessageId);
    EXPECT_EQ(WebActionCustomEvents::Validate(L"click", L""), WebActionCustomEvents::kNoCodeMessageId);
    EXPECT_EQ(WebActionCustomEvents::Validate(L"click", L"go()"), 0u);
}
