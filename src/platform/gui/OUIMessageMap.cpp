#include "platform/gui/OUIMessageMap.h"

#include "platform/system/RegisteredMessage.h"
#include "platform/gui/OUIRegisteredMessageEvent.h"

OUIMessageMap::OUIMessageMap(wxEvtHandler* owner) : m_owner(owner)
{
    m_owner->Bind(VT_EVT_REGISTERED_MESSAGE, &OUIMessageMap::OnMessage, this);
}

OUIMessageMap::~OUIMessageMap()
{
    m_owner->Unbind(VT_EVT_REGISTERED_MESSAGE, &OUIMessageMap::OnMessage, this);
}

void OUIMessageMap::Add(const RegisteredMessage& message, Handler handler)
{
    m_entries.push_back({&message, std::move(handler)});
}

bool OUIMessageMap::Dispatch(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result) const
{
    if (message == 0)
        return false;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->message->Id() == message) {
            result = it->handler(wParam, lParam);
            return true;
        }
    }
    return false;
}

void OUIMessageMap::OnMessage(OUIRegisteredMessageEvent& event)
{
    intptr_t result = 0;
    if (Dispatch(event.GetMessageId(), event.GetWParam(), event.GetLParam(), result))
        event.SetResult(result);
    else
        event.Skip();
}
