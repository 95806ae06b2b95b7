#include "platform/kernel/MemoryManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

namespace {

// A cache that holds `size` bytes until disposed.
class Cache : public MemoryManager::IDisposable {
public:
    Cache(std::string name, std::size_t size, std::vector<std::string>& log)
        : m_name(std::move(name)), m_size(size), m_log(log) {}
    ~Cache() override { MemoryManager::Detach(this); }
    void Dispose() override
    {
        m_log.push_back(m_name);
        m_size = 0;
    }
    std::size_t GetSize() const override { return m_size; }
    void Use(std::size_t size)
    {
        m_size = size;
        MemoryManager::Touch(this);
    }

private:
    std::string m_name;
    std::size_t m_size;
    std::vector<std::string>& m_log;
};

// Deletes itself when asked to let go.
class SelfDeleting : public MemoryManager::IDisposable {
public:
    explicit SelfDeleting(bool& deleted) : m_deleted(deleted) {}
    ~SelfDeleting() override { m_deleted = true; }
    void Dispose() override { delete this; }
    std::size_t GetSize() const override { return 1000; }

private:
    bool& m_deleted;
};

class MemoryManagerTest : public testing::Test {
protected:
    void SetUp() override { MemoryManager::SetMemoryCap(1000); }
    void TearDown() override { MemoryManager::SetMemoryCap(0); }
};

} // namespace

TEST_F(MemoryManagerTest, DisposesLeastRecentlyUsedUntilUnderTheCap)
{
    std::vector<std::string> log;
    const std::uint64_t base = MemoryManager::GetMemoryUsage();
    {
        Cache a("a", 0, log), b("b", 0, log), c("c", 0, log);
        a.Use(400);
        b.Use(400);
        c.Use(400);
        EXPECT_EQ(MemoryManager::GetMemoryUsage(), base + 1200);
        a.Use(400); // a is now the most recent
        MemoryManager::ManageMemory();
        EXPECT_EQ(log, std::vector<std::string>{"b"});
        EXPECT_EQ(MemoryManager::GetMemoryUsage(), base + 800);
        // Within the cap nothing more is asked.
        MemoryManager::ManageMemory();
        EXPECT_EQ(log.size(), 1u);
        c.Use(900); // 1300 in all: letting a go is enough
        MemoryManager::ManageMemory();
        EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
        EXPECT_EQ(MemoryManager::GetMemoryUsage(), base + 900);
    }
    // Destroyed caches leave the accounts.
    EXPECT_EQ(MemoryManager::GetMemoryUsage(), base);
}

TEST_F(MemoryManagerTest, AnObjectMayDeleteItselfWhenDisposed)
{
    bool deleted = false;
    auto* object = new SelfDeleting(deleted);
    const std::uint64_t base = MemoryManager::GetMemoryUsage();
    MemoryManager::Touch(object);
    MemoryManager::Touch(object); // touching again does not count twice
    EXPECT_EQ(MemoryManager::GetMemoryUsage(), base + 1000);
    MemoryManager::SetMemoryCap(500);
    MemoryManager::ManageMemory();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(MemoryManager::GetMemoryUsage(), base);
}

TEST_F(MemoryManagerTest, DefaultCapIsSensible)
{
    MemoryManager::SetMemoryCap(0);
    EXPECT_GE(MemoryManager::GetMemoryCap(), 256ull << 20);
    EXPECT_LE(MemoryManager::GetMemoryCap(), 4ull << 30);
}

namespace {

// Takes its time to let go, so that another thread can try to delete it meanwhile.
class SlowCache : public MemoryManager::IDisposable {
public:
    ~SlowCache() override
    {
        MemoryManager::Detach(this);
        destroyedAfterDispose = disposeDone.load();
    }
    void Dispose() override
    {
        inDispose = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_size = 0;
        disposeDone = true;
    }
    std::size_t GetSize() const override { return m_size; }

    std::atomic<bool> inDispose{false}, disposeDone{false};
    static inline std::atomic<bool> destroyedAfterDispose{false};

private:
    std::size_t m_size = 5000;
};

} // namespace

TEST_F(MemoryManagerTest, DestroyingAnObjectWaitsForItsDispose)
{
    auto* cache = new SlowCache;
    MemoryManager::Touch(cache);
    std::thread manager([] { MemoryManager::ManageMemory(); });
    while (!cache->inDispose)
        std::this_thread::yield();
    delete cache; // on this thread, while the manager thread is inside Dispose
    manager.join();
    EXPECT_TRUE(SlowCache::destroyedAfterDispose);
}
