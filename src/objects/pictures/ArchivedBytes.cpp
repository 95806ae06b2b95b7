#include "objects/pictures/ArchivedBytes.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"

#include <stdexcept>

std::string ArchivedBytes(const CObject& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&object);
        ar.Close();
    }
    return file.Detach();
}

std::unique_ptr<CObject> ObjectFromArchivedBytes(const std::string& bytes, const CRuntimeClass* required)
{
    try {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        return std::unique_ptr<CObject>(ar.ReadNewObject(required));
    } catch (const CArchiveException&) {
        return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::wstring ToHex(const std::string& bytes)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring text;
    text.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

bool FromHex(const std::wstring& text, std::string& bytes)
{
    auto value = [](wchar_t c) -> int {
        if (c >= L'0' && c <= L'9')
            return c - L'0';
        if (c >= L'a' && c <= L'f')
            return c - L'a' + 10;
        if (c >= L'A' && c <= L'F')
            return c - L'A' + 10;
        return -1;
    };
    if (text.size() % 2)
        return false;
    std::string out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    bytes = std::move(out);
    return true;
}
