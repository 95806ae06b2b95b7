#include "document/core/KendrelDoc.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/common/OCAutoSave.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/system/RegisteredMessage.h"
#include "render/cache/CBitmapSubsampleThread.h"
#include "render/cache/IWorkerMessageWindow.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace OrvelGDI;

namespace {

// The view's window: keeps what the worker posts until the test pumps it,
// and answers "ResumeSaves" as the page view does.
class MessageLog : public IWorkerMessageWindow {
public:
    bool IsWindow() const override { return alive; }
    void PostMessage(uint32_t message, intptr_t lParam) override
    {
        std::lock_guard lock(m_lock);
        m_waiting.push_back({message, lParam});
    }
    void PumpMessages() override
    {
        std::deque<std::pair<uint32_t, intptr_t>> waiting;
        {
            std::lock_guard lock(m_lock);
            waiting.swap(m_waiting);
        }
        for (const auto& [message, lParam] : waiting) {
            if (message == RegisteredMessages::BitmapSubsample_InvalidateBitmapRect)
                repainted.push_back(reinterpret_cast<BitmapObject*>(lParam));
            else if (message == RegisteredMessages::BitmapSubsample_ResumeSaves && worker)
                worker->OnResumeSaves();
        }
    }
    bool alive = true;
    CBitmapSubsampleThread* worker = nullptr;
    std::vector<BitmapObject*> repainted;

private:
    std::mutex m_lock;
    std::deque<std::pair<uint32_t, intptr_t>> m_waiting;
};

std::unique_ptr<BitmapObject> Picture()
{
    CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(64, 32, 24));
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    return std::make_unique<BitmapObject>(resource.get());
}

int LevelOf(const BitmapObject& object)
{
    return object.GetBitmapResource()->GetSubSamplingIndex();
}

int Pauses(KendrelDoc& doc)
{
    return doc.GetAutoSave() ? doc.GetAutoSave()->GetPauseCount() : 0;
}

struct Fixture {
    Fixture() : worker(&doc, &window) { window.worker = &worker; }
    // Waits for the worker and handles what it posted.
    void Settle()
    {
        worker.WaitUntilFinished();
        window.PumpMessages();
    }
    KendrelDoc doc;
    MessageLog window;
    CBitmapSubsampleThread worker;
};

} // namespace

TEST(CBitmapSubsampleThread, ANewerJobReplacesTheWaitingOneAndJobsRunInOrder)
{
    Fixture f;
    ASSERT_NE(f.doc.GetAutoSave(), nullptr);
    auto a = Picture(), b = Picture(), c = Picture();
    // Held back while the jobs are queued.
    f.worker.SetSuspended(true);
    f.worker.Enqueue({a.get(), 1});
    f.worker.Enqueue({b.get(), 2});
    f.worker.Enqueue({a.get(), 2});
    f.worker.WaitUntilFinished();
    EXPECT_EQ(f.worker.GetQueueSize(), 2u) << "a's first job gave way to its second";
    EXPECT_EQ(Pauses(f.doc), 2) << "saving pauses once per waiting job";

    f.worker.SetSuspended(false);
    f.worker.Enqueue({c.get(), 1});
    f.Settle();
    EXPECT_EQ(f.window.repainted, (std::vector<BitmapObject*>{b.get(), a.get(), c.get()}));
    EXPECT_EQ(LevelOf(*a), 2);
    EXPECT_EQ(LevelOf(*b), 2);
    EXPECT_EQ(LevelOf(*c), 1);
    EXPECT_EQ(Pauses(f.doc), 0) << "every resume message handled";
    EXPECT_TRUE(f.worker.IsIdle());
}

TEST(CBitmapSubsampleThread, CancelLetsTheRunningJobFinishHandlesItsMessagesAndDropsTheRest)
{
    Fixture f;
    auto a = Picture(), b = Picture();
    // The GUI thread holds the document, as the page commands that cancel do.
    f.doc.GetLock().Lock();
    f.worker.Enqueue({a.get(), 1});
    f.worker.Enqueue({b.get(), 1});
    f.worker.Cancel();
    // Still the caller's lock afterwards.
    EXPECT_TRUE(f.doc.GetLock().TryLock());
    f.doc.GetLock().Unlock();
    f.doc.GetLock().Unlock();

    EXPECT_EQ(f.worker.GetQueueSize(), 0u);
    EXPECT_FALSE(f.worker.IsSuspended());
    EXPECT_EQ(Pauses(f.doc), 0) << "the resume of the finished job was handled before Cancel returned";
    EXPECT_TRUE(f.window.repainted.empty()) << "no repaint for a job finished while cancelling";
}

TEST(CBitmapSubsampleThread, AJobWithoutAPictureLevelStillReportsAndTheNextRuns)
{
    Fixture f;
    BitmapObject empty; // no resource: the switch fails
    auto b = Picture();
    f.worker.Enqueue({&empty, 1});
    f.worker.Enqueue({b.get(), 1});
    f.Settle();
    EXPECT_EQ(f.window.repainted, (std::vector<BitmapObject*>{&empty, b.get()}));
    EXPECT_EQ(LevelOf(*b), 1);
    EXPECT_EQ(Pauses(f.doc), 0);
}

TEST(CBitmapSubsampleThread, AJobQueuedAsTheRunFindsTheQueueEmptyIsStillTaken)
{
    // The run may have found the queue empty and not yet ended when the next
    // job comes: that job must start a run of its own, not wait in the queue.
    Fixture f;
    auto a = Picture();
    auto b = Picture();
    for (int i = 0; i < 200; ++i) {
        const int level = 1 + i % 2;
        f.worker.Enqueue({a.get(), level});
        while (f.worker.GetQueueSize() != 0)
            std::this_thread::yield();
        f.worker.Enqueue({b.get(), level});
        f.Settle();
        ASSERT_EQ(LevelOf(*b), level) << "round " << i;
        ASSERT_EQ(f.worker.GetQueueSize(), 0u) << "round " << i;
    }
    EXPECT_EQ(Pauses(f.doc), 0);
}

TEST(CBitmapSubsampleThread, WithTheWindowGoneNothingIsPostedAndSavingStillResumes)
{
    auto a = Picture();
    KendrelDoc doc;
    MessageLog window;
    window.alive = false;
    {
        CBitmapSubsampleThread worker(&doc, &window);
        worker.Enqueue({a.get(), 2});
        worker.WaitUntilFinished();
        EXPECT_EQ(LevelOf(*a), 2);
        EXPECT_EQ(Pauses(doc), 1);
    }
    window.PumpMessages();
    EXPECT_TRUE(window.repainted.empty());
    EXPECT_EQ(Pauses(doc), 0) << "the worker's end gives back the pauses nobody could answer";
}
