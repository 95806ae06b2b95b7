#pragma once
// The queue of objects waiting for a browser-rendered preview. Requests are
// served one at a time in idle time, the one asked for last first.
#include "app/preview/ObjectPreviewGenerator.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class IPreviewBrowser;
class PreviewableObject;

class ObjectPreviewCache : public ObjectPreviewGeneratorListener {
public:
    ObjectPreviewCache(std::unique_ptr<IPreviewBrowser> browser, std::function<bool()> connected,
                       std::function<void()> pump);
    ~ObjectPreviewCache() override;

    void QueuePreview(PreviewableObject* object);
    // An object going away; null is ignored.
    void RemoveObject(PreviewableObject* object);
    void OnIdle();
    void ProcessNext();
    void AddGeneratorListener(ObjectPreviewGeneratorListener* listener);
    void RemoveGeneratorListener(ObjectPreviewGeneratorListener* listener);

    void OnPreviewGenerated(PreviewableObject* item, ObjectPreviewGenerator* generator) override;

    ObjectPreviewGenerator& GetGenerator() { return *m_generator; }
    PreviewableObject* GetCurrent() const { return m_current; }
    const std::deque<PreviewableObject*>& GetQueue() const { return m_queue; }

    // The process-wide cache, made on first use by the factory installed
    // (the program's browser); null before one is installed.
    using Factory = std::function<std::unique_ptr<ObjectPreviewCache>()>;
    static void SetFactory(Factory factory);
    static ObjectPreviewCache* Get();
    // Drops the cache (everything queued is forgotten) and makes a new one.
    static ObjectPreviewCache* Reset();

private:
    std::recursive_mutex m_lock;
    std::function<bool()> m_connected;
    std::unique_ptr<ObjectPreviewGenerator> m_generator;
    std::deque<PreviewableObject*> m_queue;
    PreviewableObject* m_current = nullptr;
};
