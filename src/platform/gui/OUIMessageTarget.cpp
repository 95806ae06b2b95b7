#include "platform/gui/OUIMessageTarget.h"

#include "platform/gui/OUIRegisteredMessageEvent.h"

#include <wx/thread.h>
#include <wx/window.h>

#include <future>
#include <mutex>
#include <unordered_map>

struct OUIMessageTarget::State {
    std::mutex lock;
    wxWindow* window = nullptr; // cleared, under the lock, when the window is destroyed
};

namespace {

// Windows that have handles; touched on the GUI thread only.
std::unordered_map<wxWindow*, std::weak_ptr<OUIMessageTarget::State>>& Handles()
{
    static std::unordered_map<wxWindow*, std::weak_ptr<OUIMessageTarget::State>> handles;
    return handles;
}

intptr_t Deliver(wxWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    OUIRegisteredMessageEvent event(message, wParam, lParam);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
    return event.GetResult();
}

} // namespace

OUIMessageTarget::OUIMessageTarget(wxWindow* window)
{
    if (!window)
        return;
    auto& handles = Handles();
    if (auto found = handles.find(window); found != handles.end()) {
        m_state = found->second.lock();
        if (m_state)
            return;
    }
    m_state = std::make_shared<State>();
    m_state->window = window;
    handles[window] = m_state;
    std::weak_ptr<State> weak = m_state;
    window->Bind(wxEVT_DESTROY, [window, weak](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != window)
            return; // a child's destruction passing by
        Handles().erase(window);
        if (auto state = weak.lock()) {
            std::lock_guard guard(state->lock);
            state->window = nullptr;
        }
    });
}

bool OUIMessageTarget::IsWindow() const
{
    if (!m_state)
        return false;
    std::lock_guard guard(m_state->lock);
    return m_state->window != nullptr;
}

bool OUIMessageTarget::Post(uint32_t message, uintptr_t wParam, intptr_t lParam) const
{
    if (!m_state)
        return false;
    std::lock_guard guard(m_state->lock);
    if (!m_state->window)
        return false;
    wxQueueEvent(m_state->window->GetEventHandler(), new OUIRegisteredMessageEvent(message, wParam, lParam));
    return true;
}

intptr_t OUIMessageTarget::Send(uint32_t message, uintptr_t wParam, intptr_t lParam) const
{
    if (!m_state)
        return 0;
    if (wxThread::IsMain()) {
        wxWindow* window;
        {
            std::lock_guard guard(m_state->lock);
            window = m_state->window;
        }
        return window ? Deliver(window, message, wParam, lParam) : 0;
    }

    // Another thread: run on the GUI thread and wait. When the window is
    // destroyed first its queued call is dropped, the promise with it, and
    // the wait ends.
    auto result = std::make_shared<std::promise<intptr_t>>();
    std::future<intptr_t> answer = result->get_future();
    {
        std::lock_guard guard(m_state->lock);
        if (!m_state->window)
            return 0;
        m_state->window->CallAfter([state = m_state, result, message, wParam, lParam] {
            wxWindow* window;
            {
                std::lock_guard stateGuard(state->lock);
                window = state->window;
            }
            result->set_value(window ? Deliver(window, message, wParam, lParam) : 0);
        });
    }
    result.reset();
    try {
        return answer.get();
    } catch (const std::future_error&) {
        return 0;
    }
}
