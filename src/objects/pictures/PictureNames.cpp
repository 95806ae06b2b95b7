#include "objects/pictures/PictureNames.h"

#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"

std::wstring FormatResString(unsigned id, std::initializer_list<std::wstring> values)
{
    std::wstring text;
    if (!OCResString::Lookup(id, text))
        return {};
    size_t at = 0;
    for (const std::wstring& value : values) {
        at = text.find(L"%s", at);
        if (at == std::wstring::npos)
            break;
        text.replace(at, 2, value);
        at += value.size(); // a value holding "%s" is not filled again
    }
    return text;
}

std::wstring FileTitle(const std::filesystem::path& fileName)
{
    return OCFromPath(fileName.stem());
}

std::wstring ResourceTypeName(unsigned embeddedId, unsigned linkedId, bool embedded,
                              const std::filesystem::path& fileName, const std::wstring& fallback)
{
    const std::wstring name = FormatResString(embedded ? embeddedId : linkedId, {FileTitle(fileName)});
    return name.empty() ? fallback : name;
}

std::wstring ResText(unsigned id, const wchar_t* fallback)
{
    return OCResString::TextOr(id, fallback);
}
