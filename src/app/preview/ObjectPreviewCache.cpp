#include "app/preview/ObjectPreviewCache.h"

#include "app/preview/IPreviewBrowser.h"
#include "app/preview/PreviewableObject.h"

#include <algorithm>

namespace {

struct Global {
    std::mutex lock;
    ObjectPreviewCache::Factory factory;
    std::unique_ptr<ObjectPreviewCache> cache;
};

Global& TheGlobal()
{
    static Global global;
    return global;
}

} // namespace

ObjectPreviewCache::ObjectPreviewCache(std::unique_ptr<IPreviewBrowser> browser, std::function<bool()> connected,
                                       std::function<void()> pump)
    : m_connected(connected),
      m_generator(std::make_unique<ObjectPreviewGenerator>(std::move(browser), std::move(connected), std::move(pump)))
{
    m_generator->AddListener(this);
}

ObjectPreviewCache::~ObjectPreviewCache()
{
    {
        std::lock_guard guard(m_lock);
        m_queue.clear();
        m_current = nullptr;
        m_generator->Cancel();
    }
    m_generator->RemoveListener(this);
    m_generator.reset();
}

void ObjectPreviewCache::QueuePreview(PreviewableObject* object)
{
    if (!object)
        return;
    std::lock_guard guard(m_lock);
    if (!object->ShouldRetryPreview() && object->IsPreviewFailed())
        return;
    if ((!m_queue.empty() && m_queue.front() == object) || m_current == object)
        return;
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), object), m_queue.end());
    m_queue.push_front(object);
}

void ObjectPreviewCache::RemoveObject(PreviewableObject* object)
{
    if (!object)
        return;
    std::lock_guard guard(m_lock);
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), object), m_queue.end());
    if (m_current == object) {
        m_current = nullptr;
        m_generator->Cancel();
    }
}

void ObjectPreviewCache::OnIdle()
{
    if (!m_queue.empty())
        ProcessNext();
}

void ObjectPreviewCache::ProcessNext()
{
    if ((m_connected && !m_connected()) || m_generator->IsBusy())
        return;
    PreviewableObject* object = nullptr;
    {
        std::lock_guard guard(m_lock);
        if (!m_queue.empty() && !m_current) {
            m_current = m_queue.front();
            m_queue.pop_front();
            if (m_current->HasPreview())
                m_current = nullptr;
        }
        object = m_current;
    }
    if (object && !object->HasPreview()) {
        object->PreparePreview();
        m_generator->Generate(object);
    }
}

void ObjectPreviewCache::OnPreviewGenerated(PreviewableObject* item, ObjectPreviewGenerator* generator)
{
    std::lock_guard guard(m_lock);
    if (m_current && m_current == item) {
        const bool success = generator->Succeeded();
        item->SetPreviewValid(success);
        item->SetPreviewBitmap(generator->GetResult());
        item->ReleasePreview();
        item->SetPreviewFailed(!success);
        if (!success && item->ShouldRetryPreview())
            m_queue.push_back(item);
    }
    m_current = nullptr;
}

void ObjectPreviewCache::AddGeneratorListener(ObjectPreviewGeneratorListener* listener)
{
    std::lock_guard guard(m_lock);
    m_generator->AddListener(listener);
}

void ObjectPreviewCache::RemoveGeneratorListener(ObjectPreviewGeneratorListener* listener)
{
    std::lock_guard guard(m_lock);
    m_generator->RemoveListener(listener);
}

void ObjectPreviewCache::SetFactory(Factory factory)
{
    Global& global = TheGlobal();
    std::lock_guard guard(global.lock);
    global.factory = std::move(factory);
    global.cache.reset();
}

ObjectPreviewCache* ObjectPreviewCache::Get()
{
    Global& global = TheGlobal();
    std::lock_guard guard(global.lock);
    if (!global.cache && global.factory)
        global.cache = global.factory();
    return global.cache.get();
}

ObjectPreviewCache* ObjectPreviewCache::Reset()
{
    Global& global = TheGlobal();
    std::unique_ptr<ObjectPreviewCache> old;
    {
        std::lock_guard guard(global.lock);
        old = std::move(global.cache);
    }
    old.reset();
    return Get();
}
