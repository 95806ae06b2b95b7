#include "assets/AssetStoryRoot.h"

#include "platform/common/props/OCClassPropertySession.h"
#include "platform/story/CRoot.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

namespace {

// Documents are only handed on and compared: any address serves.
KendrelDoc* FakeDocument()
{
    static int document;
    return reinterpret_cast<KendrelDoc*>(&document);
}

TEST(AssetStoryRootTest, MadeOnceWithTheProcessFactoryAndDroppedWhenEmpty)
{
    AssetStoryRoot holder;
    EXPECT_EQ(holder.Get(), nullptr);
    Story::CRoot* root = holder.Ensure(FakeDocument());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(holder.Ensure(nullptr), root);  // kept, with its first document
    EXPECT_EQ(holder.GetDocument(), FakeDocument());
    EXPECT_EQ(root->GetFactory(), GetTextStoryFactory());
    EXPECT_EQ(root->GetUnitsPerInch(), 72000);
    EXPECT_EQ(root->GetCriticalSection(), &holder.GetLock());

    root->Append(root->GetFactory()->NewStory().get());
    holder.DropIfEmpty();
    EXPECT_EQ(holder.Get(), root);  // it holds a story

    AssetStoryRoot copy(holder);
    ASSERT_NE(copy.Get(), nullptr);
    EXPECT_NE(copy.Get(), root);
    EXPECT_EQ(copy.Get()->GetStoryCount(), 0u);
    EXPECT_EQ(copy.GetDocument(), FakeDocument());
    EXPECT_EQ(copy.Get()->GetCriticalSection(), &copy.GetLock());
    copy.DropIfEmpty();
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(AssetStoryRoot(copy).Get(), nullptr);  // no root, none in the copy

    holder.Release();
    EXPECT_EQ(holder.Get(), nullptr);
    EXPECT_EQ(holder.GetDocument(), nullptr);
}

TEST(AssetStoryRootTest, TheSessionUsesTheAssetsRootWhileTheAssetIsWrittenOrRead)
{
    auto session = OCClassPropertySession::Create();
    int documentRoot = 0;
    session->SetStoryRoot(&documentRoot);

    AssetStoryRoot without;
    {
        AssetStoryRoot::SessionScope scope(session.get(), without);
        EXPECT_EQ(session->GetStoryRoot(), &documentRoot);
    }
    AssetStoryRoot with;
    with.Ensure(nullptr);
    {
        AssetStoryRoot::SessionScope scope(session.get(), with);
        EXPECT_EQ(session->GetStoryRoot(), static_cast<void*>(with.Get()));
        AssetStoryRoot::SessionScope none(nullptr, with);  // no session: nothing to switch
    }
    EXPECT_EQ(session->GetStoryRoot(), &documentRoot);
}

} // namespace
