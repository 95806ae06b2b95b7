#pragma once
// A registered window message travelling to a window as a toolkit event:
// the message number, its two parameters and the handler's result.

#include <wx/event.h>

#include <cstdint>

class OUIRegisteredMessageEvent : public wxEvent {
public:
    OUIRegisteredMessageEvent(uint32_t message = 0, uintptr_t wParam = 0, intptr_t lParam = 0);

    uint32_t GetMessageId() const { return m_message; }
    uintptr_t GetWParam() const { return m_wParam; }
    intptr_t GetLParam() const { return m_lParam; }
    intptr_t GetResult() const { return m_result; }
    void SetResult(intptr_t result) { m_result = result; }

    wxEvent* Clone() const override { return new OUIRegisteredMessageEvent(*this); }

private:
    uint32_t m_message;
    uintptr_t m_wParam;
    intptr_t m_lParam;
    intptr_t m_result = 0;
};

wxDECLARE_EVENT(VT_EVT_REGISTERED_MESSAGE, OUIRegisteredMessageEvent);
