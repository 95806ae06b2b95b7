#include "platform/kernel/MemoryManager.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace MemoryManager {

namespace {

struct Entry {
    IDisposable* object;
    std::uint64_t size;
};

std::uint64_t DefaultCap()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    const std::uint64_t total = pages > 0 && pageSize > 0 ? std::uint64_t(pages) * std::uint64_t(pageSize) : 0;
    return std::clamp<std::uint64_t>(total / 4, 256ull << 20, 4ull << 30);
}

class Manager {
public:
    void Touch(IDisposable* object, std::uint64_t size)
    {
        std::lock_guard lock(m_lock);
        auto it = m_index.find(object);
        if (it != m_index.end()) {
            m_usage -= it->second->size;
            m_lru.erase(it->second);
        }
        m_lru.push_back({object, size});
        m_index[object] = std::prev(m_lru.end());
        m_usage += size;
    }

    void Detach(IDisposable* object)
    {
        std::unique_lock lock(m_lock);
        // Wait while another thread is inside this object's Dispose.
        m_disposed.wait(lock, [&] { return m_disposing != object || m_disposer == std::this_thread::get_id(); });
        auto it = m_index.find(object);
        if (it == m_index.end())
            return;
        m_usage -= it->second->size;
        m_lru.erase(it->second);
        m_index.erase(it);
    }

    void Manage()
    {
        std::vector<IDisposable*> oldest;
        {
            std::lock_guard lock(m_lock);
            if (m_usage <= m_cap)
                return;
            oldest.reserve(m_lru.size());
            for (const auto& e : m_lru)
                if (e.size > 0)
                    oldest.push_back(e.object);
        }
        for (IDisposable* object : oldest) {
            {
                std::lock_guard lock(m_lock);
                if (m_usage <= m_cap)
                    return;
                if (!m_index.count(object))
                    continue; // gone meanwhile
                m_disposing = object;
                m_disposer = std::this_thread::get_id();
            }
            object->Dispose();
            std::unique_lock lock(m_lock);
            const bool alive = m_index.count(object) > 0; // Dispose may have deleted it
            lock.unlock();
            const std::uint64_t size = alive ? object->GetSize() : 0;
            lock.lock();
            if (alive) {
                auto it = m_index.find(object);
                if (it != m_index.end()) {
                    m_usage = m_usage - it->second->size + size;
                    it->second->size = size;
                    // Freshly released: the last to be asked again.
                    m_lru.splice(m_lru.end(), m_lru, it->second);
                }
            }
            m_disposing = nullptr;
            lock.unlock();
            m_disposed.notify_all();
        }
    }

    std::uint64_t Usage()
    {
        std::lock_guard lock(m_lock);
        return m_usage;
    }

    std::uint64_t Cap()
    {
        std::lock_guard lock(m_lock);
        return m_cap;
    }

    void SetCap(std::uint64_t bytes)
    {
        std::lock_guard lock(m_lock);
        m_cap = bytes ? bytes : DefaultCap();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_disposed;
    std::list<Entry> m_lru; // least recently used first
    std::unordered_map<IDisposable*, std::list<Entry>::iterator> m_index;
    std::uint64_t m_usage = 0;
    std::uint64_t m_cap = DefaultCap();
    IDisposable* m_disposing = nullptr;
    std::thread::id m_disposer;
};

Manager& TheManager()
{
    // Never destroyed: disposables that outlive static destruction may still detach.
    static Manager* manager = new Manager;
    return *manager;
}

} // namespace

IDisposable::~IDisposable()
{
    Detach(this);
}

void Touch(IDisposable* object)
{
    if (object)
        TheManager().Touch(object, object->GetSize()); // measured outside the manager's lock
}

void Detach(IDisposable* object)
{
    if (object)
        TheManager().Detach(object);
}

void ManageMemory() { TheManager().Manage(); }
std::uint64_t GetMemoryUsage() { return TheManager().Usage(); }
std::uint64_t GetMemoryCap() { return TheManager().Cap(); }
void SetMemoryCap(std::uint64_t bytes) { TheManager().SetCap(bytes); }

} // namespace MemoryManager
