#pragma once
// The window a picture worker reports to: the worker posts registered
// messages from its own thread; the window handles them on the GUI thread.
#include <cstdint>

class IWorkerMessageWindow {
public:
    virtual ~IWorkerMessageWindow() = default;
    // Any thread: whether the window still takes messages.
    virtual bool IsWindow() const = 0;
    // Any thread: queues the message for the GUI thread.
    virtual void PostMessage(uint32_t message, intptr_t lParam) = 0;
    // GUI thread: handles every message waiting for this window.
    virtual void PumpMessages() = 0;
};
