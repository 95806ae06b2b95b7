#include "tables/GlyphFieldCalendarEvent.h"

#include "platform/common/props/IClassProperty.h"
#include "tables/CalendarFieldDescription.h"
#include "platform/story/CLayout.h"

#include <functional>

std::wstring GlyphFieldCalendarEvent::GetDescription()
{
    return CalendarFieldDescription(2689, L"Calendar Event");
}

std::wstring GlyphFieldCalendarEvent::Expand() const
{
    const Story::CLayout* layout = GetExpandingLayout();
    return layout && layout->IsShowFieldDescription() ? GetDescription() : m_text;
}

size_t GlyphFieldCalendarEvent::GetHash() const
{
    return std::hash<std::wstring>{}(m_text);
}

bool GlyphFieldCalendarEvent::WriteProperties(IClassProperty* node) const
{
    const bool all = node->GetSaveDefaults();
    if (all || !m_text.empty())
        node->AddAttribute(L"text", CVariant(m_text));
    if (all || m_userEvent)
        node->AddAttribute(L"userEvent", CVariant(m_userEvent));
    return true;
}

bool GlyphFieldCalendarEvent::ReadProperties(IClassProperty* node)
{
    if (node->HasAttribute(L"text"))
        m_text = node->GetAttributeStr(L"text");
    else if (node->GetLoadDefaults())
        m_text.clear();
    if (node->HasAttribute(L"userEvent"))
        m_userEvent = node->GetAttributeInt(L"userEvent") != 0;
    else if (node->GetLoadDefaults())
        m_userEvent = false;
    return true;
}
