#pragma once
// Tells the host what the engine did that the host's windows must follow:
// a column composed again (with the area to redraw) and a story taken out of
// its root. Handlers are connected and disconnected by the id Connect gives;
// a handler may disconnect itself (or another) while it is being called.

#include "platform/geometry/CRect.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Story {

class CColumn;
class CStory;

class CEventRouter {
public:
    enum Event { kColumnChanged = 2, kStoryDeleted = 6 };
    struct Args {
        Event event;
        CColumn* column = nullptr;  // kColumnChanged
        CRect dirty;                // kColumnChanged: what to redraw, in document units
        CStory* story = nullptr;    // kStoryDeleted; also the column's story
    };
    using Handler = std::function<void(const Args&)>;

    // 0 is never an id.
    uint64_t Connect(Handler handler);
    // False when the id is not connected.
    bool Disconnect(uint64_t id);
    size_t GetHandlerCount() const;
    // Every handler connected when the event is fired, in the order connected.
    void Fire(const Args& args);

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    std::vector<Entry> m_handlers;
    uint64_t m_next = 1;
};

} // namespace Story
