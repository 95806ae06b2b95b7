#pragma once
// A window's table of registered-message handlers. Each entry refers to the
// message constant, whose number is read when a message arrives. Entries
// added later are searched first, so a derived window that adds its own
// handler for a message replaces its base class's handler.

#include <cstdint>
#include <functional>
#include <vector>

class RegisteredMessage;
class wxEvtHandler;
class OUIRegisteredMessageEvent;

class OUIMessageMap {
public:
    using Handler = std::function<intptr_t(uintptr_t wParam, intptr_t lParam)>;

    // Binds to the window's (or handler's) registered-message events. The map
    // must live as long as the window, as a member of it does.
    explicit OUIMessageMap(wxEvtHandler* owner);
    OUIMessageMap(const OUIMessageMap&) = delete;
    OUIMessageMap& operator=(const OUIMessageMap&) = delete;
    ~OUIMessageMap();

    // The constant must outlive the map (the program's constants do).
    void Add(const RegisteredMessage& message, Handler handler);

    // Runs the handler for the message; false when there is none.
    bool Dispatch(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result) const;

private:
    void OnMessage(OUIRegisteredMessageEvent& event);

    struct Entry {
        const RegisteredMessage* message;
        Handler handler;
    };
    wxEvtHandler* m_owner;
    std::vector<Entry> m_entries;
};
