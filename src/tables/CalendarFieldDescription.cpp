#include "tables/CalendarFieldDescription.h"

#include "platform/common/OCResString.h"

std::wstring CalendarFieldDescription(unsigned nameId, const wchar_t* name)
{
    std::wstring text = OCResString::TextOr(2693, L"{%s}");
    const size_t at = text.find(L"%s");
    if (at != std::wstring::npos)
        text.replace(at, 2, OCResString::TextOr(nameId, name));
    return text;
}
