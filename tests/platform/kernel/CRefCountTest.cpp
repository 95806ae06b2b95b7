#include "platform/kernel/CRefCount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class Counted : public Kernel::CRefCount {
public:
    explicit Counted(std::atomic<int>& deleted) : m_deleted(deleted) {}
    Counted(const Counted& other) : Kernel::CRefCount(other), m_deleted(other.m_deleted) {}
    ~Counted() override { ++m_deleted; }
    std::size_t Measure() const override { return 1234; }

private:
    std::atomic<int>& m_deleted;
};

} // namespace

TEST(CRefCount, TheLastReferenceDeletesTheObject)
{
    std::atomic<int> deleted{0};
    Kernel::CPtr<Counted> a(new Counted(deleted));
    EXPECT_EQ(a->GetRefCount(), 1);
    {
        Kernel::CPtr<Counted> b = a;
        EXPECT_EQ(a->GetRefCount(), 2);
        EXPECT_TRUE(b->IsShared());
        Kernel::CPtr<Kernel::CRefCount> base = b; // counted through the base too
        EXPECT_EQ(a->GetRefCount(), 3);
    }
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(deleted, 0);
    // A copy of the object is a new object with its own count.
    Kernel::CPtr<Counted> copy(new Counted(*a));
    EXPECT_EQ(copy->GetRefCount(), 1);
    EXPECT_EQ(copy->Measure(), 1234u);
    a.reset();
    EXPECT_EQ(deleted, 1);
    copy.reset();
    EXPECT_EQ(deleted, 2);
}

TEST(CRefCount, CountsAreExactAcrossThreads)
{
    std::atomic<int> deleted{0};
    Kernel::CPtr<Counted> shared(new Counted(deleted));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([shared] {
            for (int i = 0; i < 20000; ++i) {
                Kernel::CPtr<Counted> local = shared;
                local.reset();
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(shared->GetRefCount(), 1);
    EXPECT_EQ(deleted, 0);
    shared.reset();
    EXPECT_EQ(deleted, 1);
}
