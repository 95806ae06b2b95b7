#include "platform/classlib/CInvalidArgException.h"

#include "platform/common/OCStringConv.h"

CInvalidArgException::CInvalidArgException(std::wstring detail)
    : m_detail(std::move(detail))
{
    SetWhat("invalid argument" + (m_detail.empty() ? std::string() : ": " + OCToUtf8(m_detail)));
}
