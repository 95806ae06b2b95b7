#include "platform/story/CFactory.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/RecommendedTextStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Story;

class RecommendedTextStylesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.GetStyleSheet()->AddStyle(L"Body", CStyleSheet::Kind::Paragraph);
        root.GetStyleSheet()->AddStyle(L"Heading", CStyleSheet::Kind::Paragraph);
        root.GetStyleSheet()->AddStyle(L"Strong", CStyleSheet::Kind::Character);
        for (const wchar_t* text : {L"title\nbody", L"more"}) {
            Kernel::CPtr<CStory> story(new CStory);
            story->SetText(text);
            root.Append(story.get());
        }
        CStory& first = *root.GetStory(0);
        first.ApplyDelta(0, 5, *CParaAttsDelta::ApplyStyle(L"Heading"));
        first.ApplyDelta(6, 10, *CParaAttsDelta::ApplyStyle(L"Ghost"));
        CGlyphAttsDelta strong;
        strong.SetStyleName(L"Strong");
        first.ApplyDelta(6, 8, strong);
        // The second story names a style the first already brought.
        root.GetStory(1)->ApplyDelta(0, 4, *CParaAttsDelta::ApplyStyle(L"Heading"));
        styles.SetRoot(&root);
        styles.Connect([this](RecommendedTextStyles::Event event, RecommendedTextStyles&) { events.push_back(event); });
    }

    CFactory factory;
    CRoot root{&factory, 72000};
    RecommendedTextStyles styles;
    std::vector<RecommendedTextStyles::Event> events;
};

TEST_F(RecommendedTextStylesTest, RebuildingListsEachStyleTheTextUsesOnceAndOnlyThoseTheSheetHas)
{
    styles.RebuildUsed();
    EXPECT_EQ(styles.GetUsed(), (std::vector<std::wstring>{L"Heading", L"Strong"}));
    EXPECT_EQ(events, std::vector<RecommendedTextStyles::Event>{RecommendedTextStyles::kRebuilt});

    // A new root starts an empty list.
    CRoot other(&factory, 72000);
    styles.SetRoot(&other);
    EXPECT_TRUE(styles.GetUsed().empty());
}

TEST_F(RecommendedTextStylesTest, AddingRefusesWhatTheListCannotTake)
{
    styles.RebuildUsed();
    events.clear();
    struct Case {
        const wchar_t* name;
        bool added;
    };
    for (const Case& c : {Case{L"", false}, Case{L"Ghost", false}, Case{L"Heading", false}, Case{L"Body", true}})
        EXPECT_EQ(styles.AddUsedStyle(c.name), c.added) << std::wstring(c.name).size();
    EXPECT_EQ(styles.GetUsed().back(), L"Body");
    EXPECT_EQ(events, std::vector<RecommendedTextStyles::Event>{RecommendedTextStyles::kAdded});

    RecommendedTextStyles rootless;
    EXPECT_FALSE(rootless.AddUsedStyle(L"Body"));
}

TEST_F(RecommendedTextStylesTest, AListenerMayLeaveWhileItIsCalled)
{
    int calls = 0;
    uint64_t id = 0;
    id = styles.Connect([&](RecommendedTextStyles::Event, RecommendedTextStyles& source) {
        ++calls;
        EXPECT_TRUE(source.Disconnect(id));
    });
    styles.RebuildUsed();
    styles.RebuildUsed();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(styles.Disconnect(id));
}

} // namespace
