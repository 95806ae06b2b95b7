#include "platform/common/OCVersionString.h"

#include "platform/common/OCResString.h"
#include "platform/common/OCVersionInfo.h"

OCVersionString::OCVersionString(std::wstring_view text)
    : m_text(Expand(text))
{
}

OCVersionString::OCVersionString(unsigned stringId)
    : m_text(OCResString(stringId).AsCString(true))
{
}

std::wstring OCVersionString::Expand(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size() + 16);
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = text.find(L"%=", pos);
        if (start == std::wstring_view::npos)
            break;
        const size_t end = text.find(L'%', start + 2);
        if (end == std::wstring_view::npos)
            break;
        out.append(text, pos, start - pos);
        const std::wstring* value = OCGetVersionValue(text.substr(start + 2, end - start - 2));
        if (value) {
            out += *value;
            pos = end + 1;
        } else {
            // Keep "%=" and look again from the next character, so that an
            // unknown key does not swallow a following placeholder.
            out.append(L"%=");
            pos = start + 2;
        }
    }
    out.append(text, pos, std::wstring_view::npos);
    return out;
}
