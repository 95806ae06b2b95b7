#include "platform/common/OCResString.h"

#include "platform/common/OCStringTable.h"
#include "platform/common/OCVersionString.h"

std::wstring OCResString::AsCString(bool expandPlaceholders) const
{
    std::wstring text;
    if (!Lookup(m_id, text))
        return text;
    return expandPlaceholders ? OCVersionString::Expand(text) : text;
}

bool OCResString::Lookup(unsigned id, std::wstring& text)
{
    const auto table = OCStringTable::Shared();
    const std::wstring* found = table->Find(id);
    if (!found)
        return false;
    text = *found;
    return true;
}

std::wstring OCResString::TextOr(unsigned id, const wchar_t* fallback)
{
    std::wstring text;
    return Lookup(id, text) ? text : std::wstring(fallback);
}
