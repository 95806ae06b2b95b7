#include "tables/GlyphFieldCalendarDate.h"

#include "platform/common/OCResString.h"
#include "platform/common/props/IClassProperty.h"
#include "tables/CalendarFieldDescription.h"
#include "platform/story/CLayout.h"

std::wstring GlyphFieldCalendarDate::GetDescription()
{
    return CalendarFieldDescription(2688, L"Date");
}

std::wstring GlyphFieldCalendarDate::OrdinalSuffix(int dayIndex)
{
    if (dayIndex < 0 || dayIndex > 30)
        return {};
    const int day = dayIndex + 1;
    const wchar_t* english = L"th";
    if (day < 11 || day > 13) {
        switch (day % 10) {
        case 1: english = L"st"; break;
        case 2: english = L"nd"; break;
        case 3: english = L"rd"; break;
        default: break;
        }
    }
    return OCResString::TextOr(4579 + unsigned(dayIndex), english);
}

std::wstring GlyphFieldCalendarDate::GetValue() const
{
    std::wstring text = std::to_wstring(m_dayIndex + 1);
    if (m_ordinal)
        text += OrdinalSuffix(m_dayIndex);
    return text;
}

std::wstring GlyphFieldCalendarDate::Expand() const
{
    const Story::CLayout* layout = GetExpandingLayout();
    return layout && layout->IsShowFieldDescription() ? GetDescription() : GetValue();
}

bool GlyphFieldCalendarDate::WriteProperties(IClassProperty* node) const
{
    const bool all = node->GetSaveDefaults();
    if (all || m_dayIndex != 0)
        node->AddAttribute(L"date", CVariant(int32_t(m_dayIndex)));
    if (all || m_ordinal)
        node->AddAttribute(L"ordinal", CVariant(m_ordinal));
    return true;
}

bool GlyphFieldCalendarDate::ReadProperties(IClassProperty* node)
{
    if (node->HasAttribute(L"date"))
        m_dayIndex = int(node->GetAttributeInt(L"date"));
    else if (node->GetLoadDefaults())
        m_dayIndex = 0;
    if (node->HasAttribute(L"ordinal"))
        m_ordinal = node->GetAttributeInt(L"ordinal") != 0;
    else if (node->GetLoadDefaults())
        m_ordinal = false;
    return true;
}
