#pragma once
// A handle to a window that registered messages can be sent or posted to,
// from any thread. Copies may go to worker threads; once the window is
// destroyed, IsWindow answers false and nothing more reaches it.

#include <cstdint>
#include <memory>

class wxWindow;

class OUIMessageTarget {
public:
    OUIMessageTarget() = default;
    // Create on the GUI thread. Every handle of one window shares its state.
    explicit OUIMessageTarget(wxWindow* window);

    bool IsWindow() const;

    // Queues the message; the window's handler runs later on the GUI thread,
    // in the order messages were posted. False when the window is gone.
    bool Post(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) const;

    // Runs the window's handler and answers its result. From another thread
    // the caller waits until the GUI thread has run it; 0 when the window is
    // gone or goes away first.
    intptr_t Send(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};
