#pragma once
// The order of the idle passes. Documents come first and stop the round
// while they have work; studio tabs, preview queues and tidying run only in
// a round where documents and handlers had nothing left, so a preview never
// delays typing. Each pass does at most one unit of work per call.
#include <functional>
#include <vector>

class IIdleProcessing;

class IdleScheduler {
public:
    struct Passes {
        // Command-state updates of the visible bars; answers whether more idle time is wanted.
        std::function<bool(long count)> updateCommandStates;
        // One idle step of each open document in order; true stops at the first that wants more.
        std::function<bool()> documents;
        std::function<void()> studioTabs;
        std::function<void()> navBarPreviews;
        std::function<void()> objectPreviews;
        std::function<void(long count)> menus;
        std::function<void()> memory;
    };

    explicit IdleScheduler(Passes passes = {}) : m_passes(std::move(passes)) {}
    void SetPasses(Passes passes) { m_passes = std::move(passes); }

    // `count` is 0 on the first idle call after a message. True when more idle time is wanted.
    bool OnIdle(long count);

    // Appends the handler unless it is there already; handlers are not owned.
    void AddIdleHandler(IIdleProcessing* handler);
    void RemoveIdleHandler(IIdleProcessing* handler);
    const std::vector<IIdleProcessing*>& GetIdleHandlers() const { return m_handlers; }

private:
    Passes m_passes;
    std::vector<IIdleProcessing*> m_handlers;
};
