#pragma once
// Windows that show document state without being views (status bars, studio
// tabs, some dialogs) hear the same update hints as the views through the
// hint manager their frame owns. An observer registers itself when made and
// leaves when destroyed; calls go from the last registered to the first, so
// an observer may leave during a call without another being skipped.
#include <vector>

class HintManager;

class HintObjectNotify {
public:
    // Without a manager the observer hears nothing.
    explicit HintObjectNotify(void* frame, HintManager* manager = nullptr);
    virtual ~HintObjectNotify();
    HintObjectNotify(const HintObjectNotify&) = delete;
    HintObjectNotify& operator=(const HintObjectNotify&) = delete;

    virtual void OnViewActivated(void* view) {}
    virtual int OnViewDeactivated(void* view) { return 0; }
    // The manager is going away.
    virtual void Detach() { m_manager = nullptr; }
    virtual void OnHint(int hint, void* object) = 0;

    void* GetFrame() const { return m_frame; }
    HintManager* GetManager() const { return m_manager; }

private:
    friend class HintManager;
    void* m_frame;
    HintManager* m_manager;
};

class HintManager {
public:
    HintManager() = default;
    // Every observer is told to forget the manager.
    ~HintManager();
    HintManager(const HintManager&) = delete;
    HintManager& operator=(const HintManager&) = delete;

    void Add(HintObjectNotify* observer);
    void Remove(HintObjectNotify* observer);
    void Broadcast(int hint, void* object);
    void NotifyViewActivated(void* view);
    // The answer of the first registered observer; 0 without observers.
    int NotifyViewDeactivated(void* view);
    int GetCount() const { return static_cast<int>(m_observers.size()); }

    // The manager of the main frame, which every document's hints and every
    // view's activation reach; null while there is none.
    static HintManager* GetInUse();
    static void SetInUse(HintManager* manager);

private:
    std::vector<HintObjectNotify*> m_observers;
};
