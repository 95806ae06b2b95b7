#include "platform/common/props/OCClassPropertySession.h"
#include "platform/story/CSelection.h"
#include "text/StoryRoot.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class Document : public CObject, public IStoryRootHost {
public:
    CObject* GetDocumentObject() const override { return const_cast<Document*>(this); }
    CObject* GetColourSchemeTable() const override { return nullptr; }
    void* GetResourceManager() const override { return const_cast<int*>(&resources); }
    void* GetMailMergeProvider() const override { return const_cast<int*>(&merge); }
    int resources = 0;
    int merge = 0;
};

class Windows : public IActiveSelectionSource {
public:
    ActiveTextSelections GetSelections() const override { return selections; }
    ActiveTextSelections selections;
};

} // namespace

TEST(StoryRootTest, TheCurrentSelectionFollowsTheFocusedWindow)
{
    StoryRoot::SetMainThread(std::this_thread::get_id());
    Document document;
    StoryRoot root(&document, nullptr);
    StoryRoot other(nullptr, nullptr);
    Kernel::CPtr<Story::CStory> mine = root.GetFactory()->NewStory();
    Kernel::CPtr<Story::CStory> theirs = root.GetFactory()->NewStory();
    root.Append(mine.get());
    other.Append(theirs.get());
    Kernel::CPtr<Story::CSelection> inPage(new Story::CSelection(mine.get()));
    Kernel::CPtr<Story::CSelection> inEditor(new Story::CSelection(mine.get()));
    Kernel::CPtr<Story::CSelection> elsewhere(new Story::CSelection(theirs.get()));

    Windows windows;
    EXPECT_EQ(root.GetActiveSelection(), nullptr);  // no windows yet
    StoryRoot::SetSelectionSource(&windows);
    struct Case {
        ActiveTextSelections windows;
        Story::CSelection* expected;
    };
    const Case cases[] = {
        {{false, false, true, nullptr, inPage.get()}, nullptr},                       // no main window
        {{true, false, true, nullptr, inPage.get()}, inPage.get()},                   // the page view's
        {{true, true, true, inEditor.get(), inPage.get()}, inPage.get()},             // editor open, page focused
        {{true, true, false, inEditor.get(), inPage.get()}, inEditor.get()},          // editor focused
        {{true, true, false, elsewhere.get(), inPage.get()}, nullptr},                // editor on another document
        {{true, false, true, nullptr, elsewhere.get()}, nullptr},                     // page view of another root
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        windows.selections = cases[i].windows;
        EXPECT_EQ(root.GetActiveSelection(), cases[i].expected) << i;
    }
    windows.selections = cases[1].windows;
    Story::CSelection* fromWorker = inPage.get();
    std::thread([&] { fromWorker = root.GetActiveSelection(); }).join();
    EXPECT_EQ(fromWorker, nullptr);
    StoryRoot::SetSelectionSource(nullptr);
}

TEST(StoryRootTest, SessionsAndMergeDataComeFromTheDocument)
{
    Document document;
    StoryRoot root(&document, nullptr);
    EXPECT_EQ(root.GetUnitsPerInch(), 72000);
    EXPECT_EQ(root.GetFactory(), GetTextStoryFactory());
    EXPECT_EQ(root.GetMailMergeProvider(), &document.merge);
    auto session = OCClassPropertySession::Create();
    ASSERT_TRUE(root.GetProperties(session->GetFork(L"document", true)));
    EXPECT_EQ(session->GetDocument(), &document);
    EXPECT_EQ(session->GetResourceManager(), &document.resources);

    // An asset's root has no document: nothing is handed over.
    StoryRoot asset(nullptr, nullptr);
    auto bare = OCClassPropertySession::Create();
    ASSERT_TRUE(asset.GetProperties(bare->GetFork(L"document", true)));
    EXPECT_EQ(bare->GetDocument(), nullptr);
    EXPECT_EQ(asset.GetMailMergeProvider(), nullptr);
    const IStoryRoot* marked = &asset;
    EXPECT_EQ(dynamic_cast<const Story::CRoot*>(marked), &asset);
}
