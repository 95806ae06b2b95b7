// The marks a document's text layouts show: switched together by the view,
// and index marks set from the user's setting when a document is loaded.
#include "text/BaseLayout.h"
#include "text/IndexMarksLoadHook.h"
#include "text/LayoutMarks.h"

#include "document/core/KendrelDoc.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "platform/system/OCAppRegistry.h"
#include "text/StoryRoot.h"

#include <gtest/gtest.h>

namespace {

// A root with a story that holds an index mark and one that holds none.
struct TwoStories {
    StoryRoot root{nullptr, nullptr};
    Kernel::CPtr<Story::CStory> marked = root.GetFactory()->NewStory();
    Kernel::CPtr<Story::CStory> plain = root.GetFactory()->NewStory();
    Kernel::CPtr<Story::CLayout> markedLayout = root.GetFactory()->NewLayout();
    Kernel::CPtr<Story::CLayout> plainLayout = root.GetFactory()->NewLayout();

    TwoStories()
    {
        for (auto [story, layout] : {std::pair{marked, markedLayout}, std::pair{plain, plainLayout}}) {
            root.Append(story.get());
            story->AppendLayout(layout.get());
            story->SetText(L"Apples and pears");
        }
        marked->InsertPlaceHolder(6, new Story::CGlyphIndex(L"Fruit", L"Apples"));
    }
};

} // namespace

TEST(LayoutMarks, TheViewsSwitchesReachEveryLayout)
{
    TwoStories text;
    ShowLayoutMarks(text.root, false, true, true);
    for (Story::CLayout* layout : {text.markedLayout.get(), text.plainLayout.get()}) {
        EXPECT_TRUE(layout->IsShowMarks());
        EXPECT_TRUE(layout->IsShowIndex());
        EXPECT_FALSE(layout->IsShowVariable());
    }
    ShowLayoutMarks(text.root, true, false, false);
    for (Story::CLayout* layout : {text.markedLayout.get(), text.plainLayout.get()}) {
        EXPECT_FALSE(layout->IsShowMarks());
        EXPECT_FALSE(layout->IsShowIndex());
        EXPECT_TRUE(layout->IsShowVariable());
    }
}

// Applying the options a layout already has lays out no text again; a
// changed option lays out the stories it shows in.
TEST(LayoutMarks, OnlyChangedOptionsLayTheTextOutAgain)
{
    TwoStories text;
    for (Story::CLayout* layout : {text.markedLayout.get(), text.plainLayout.get()})
    {
        Kernel::CPtr<Story::CColumn> column = text.root.GetFactory()->NewColumn();
        column->SetArea(CRect(0, 0, 30000, 30000));
        layout->AppendColumn(column.get());
    }
    text.root.FastUpdate();
    auto valid = [&] { return std::pair{text.markedLayout->IsValid(), text.plainLayout->IsValid()}; };
    ASSERT_EQ(valid(), std::pair(true, true));
    ShowLayoutMarks(text.root, false, false, false);
    EXPECT_EQ(valid(), std::pair(true, true)) << "nothing changed";
    ShowLayoutMarks(text.root, false, true, false);
    EXPECT_EQ(valid(), std::pair(false, true)) << "only the story with a mark shows it";
    text.root.FastUpdate();
    ShowLayoutMarks(text.root, false, true, false);
    EXPECT_EQ(valid(), std::pair(true, true));
    // One layout already shows the marks: only the other composes again.
    text.markedLayout->Set(Story::CLayout::kShowMarks, true);
    ShowLayoutMarks(text.root, false, true, true);
    EXPECT_EQ(valid(), std::pair(true, false));
}

TEST(LayoutMarks, ALoadedDocumentShowsIndexMarksAsTheSettingSays)
{
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    ASSERT_NE(settings, nullptr);
    auto session = OCClassPropertySession::Create();
    TwoStories text;
    KendrelDoc doc;
    doc.SetStoryRoot(&text.root);
    IndexMarksLoadHook hook;
    for (bool show : {true, false}) {
        settings->SetBool(L"Settings", L"Show Index Marks", show);
        // Stored the other way round by the program that saved it.
        text.markedLayout->Set(Story::CLayout::kShowIndex, !show);
        hook.BeginLoad(doc, *session);
        hook.EndLoad(doc, *session, false);
        EXPECT_EQ(text.markedLayout->IsShowIndex(), !show) << "a failed load changes nothing";
        hook.EndLoad(doc, *session, true);
        EXPECT_EQ(text.markedLayout->IsShowIndex(), show);
        EXPECT_EQ(text.plainLayout->IsShowIndex(), show);
        // A layout read on its own follows the same setting.
        Kernel::CPtr<BaseLayout> read(new BaseLayout);
        settings->SetBool(L"Settings", L"Show Variables", !show);
        read->ApplyShowOptions();
        EXPECT_EQ(read->IsShowIndex(), show);
        EXPECT_EQ(read->IsShowVariable(), !show) << "the key the view and new layouts use";
    }
    settings->DeleteValue(L"Settings", L"Show Index Marks");
    settings->DeleteValue(L"Settings", L"Show Variables");
    doc.SetStoryRoot(nullptr);
}
