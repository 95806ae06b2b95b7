#include "platform/gui/OUIRegisteredMessageEvent.h"

wxDEFINE_EVENT(VT_EVT_REGISTERED_MESSAGE, OUIRegisteredMessageEvent);

OUIRegisteredMessageEvent::OUIRegisteredMessageEvent(uint32_t message, uintptr_t wParam, intptr_t lParam)
    : wxEvent(0, VT_EVT_REGISTERED_MESSAGE), m_message(message), m_wParam(wParam), m_lParam(lParam)
{
}
