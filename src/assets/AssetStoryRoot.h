#pragma once
// The text story root an asset carries when its content holds text: made on
// first need with the process-wide text-story factory, in document units,
// guarded by the asset's own lock, and dropped again when it holds no story.
// While the asset is written or read, a property session's story root is
// the asset's (SessionScope).
//
// A property session's story root, when set, is a Story::CRoot*.

#include <memory>
#include <mutex>

class IPropSession;
class KendrelDoc;

namespace Story {
class CRoot;
}

class AssetStoryRoot {
public:
    static constexpr int kUnitsPerInch = 72000;

    AssetStoryRoot();
    // A copy has its own lock and, when the source has a root, a new empty
    // root for the same document (stories are the content's, copied with it).
    AssetStoryRoot(const AssetStoryRoot& other);
    AssetStoryRoot& operator=(const AssetStoryRoot&) = delete;
    ~AssetStoryRoot();

    // Null until Ensure.
    Story::CRoot* Get() const { return m_root.get(); }
    // The document given to Ensure; null for an asset without one.
    KendrelDoc* GetDocument() const { return m_document; }
    // The root's critical section.
    std::recursive_mutex& GetLock() const { return m_lock; }

    // The root, made on the first call for the document.
    Story::CRoot* Ensure(KendrelDoc* document);
    // Deletes the root when it holds no story.
    void DropIfEmpty();
    // Deletes the root with its stories (the content is released).
    void Release();

    // Makes the asset's root the session's story root for the scope's life,
    // and gives the session's own back at its end. Without a root, or
    // without a session, nothing changes.
    class SessionScope {
    public:
        SessionScope(IPropSession* session, const AssetStoryRoot& root);
        ~SessionScope();
        SessionScope(const SessionScope&) = delete;
        SessionScope& operator=(const SessionScope&) = delete;

    private:
        IPropSession* m_session = nullptr;
        void* m_previous = nullptr;
    };

private:
    mutable std::recursive_mutex m_lock;
    std::unique_ptr<Story::CRoot> m_root;
    KendrelDoc* m_document = nullptr;
};
