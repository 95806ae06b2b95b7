#include "platform/common/OCCodePage.h"

#include "platform/common/OCStringConv.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <memory>

namespace {

struct IconvCloser {
    void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};

// One open conversion per code page and thread.
iconv_t ConverterFor(int codePage)
{
    thread_local std::map<int, std::unique_ptr<void, IconvCloser>> converters;
    auto found = converters.find(codePage);
    if (found != converters.end())
        return static_cast<iconv_t>(found->second.get());
    const char* name = OCCodePage::ConversionName(codePage);
    iconv_t handle = (name && *name) ? iconv_open(name, "WCHAR_T") : reinterpret_cast<iconv_t>(-1);
    if (handle == reinterpret_cast<iconv_t>(-1))
        return handle;
    converters.emplace(codePage, std::unique_ptr<void, IconvCloser>(handle));
    return handle;
}

bool IsSurrogate(wchar_t ch) { return ch >= 0xD800 && ch <= 0xDFFF; }

// Converts one character; false when the code page has no bytes for it.
bool ConvertOne(iconv_t handle, wchar_t ch, std::string* out)
{
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    wchar_t in[1] = {ch};
    char buffer[16];
    char* inPtr = reinterpret_cast<char*>(in);
    size_t inLeft = sizeof(in);
    char* outPtr = buffer;
    size_t outLeft = sizeof(buffer);
    if (iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return false;
    if (iconv(handle, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return false;
    if (out)
        out->append(buffer, outPtr);
    return true;
}

} // namespace

const char* OCCodePage::ConversionName(int codePage)
{
    switch (codePage) {
    case 0:
    case 1252: return "CP1252";
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case 28591: return "ISO-8859-1";
    case 28592: return "ISO-8859-2";
    case 28593: return "ISO-8859-3";
    case 28594: return "ISO-8859-4";
    case 28595: return "ISO-8859-5";
    case 28596: return "ISO-8859-6";
    case 28597: return "ISO-8859-7";
    case 28598: return "ISO-8859-8";
    case 28599: return "ISO-8859-9";
    case 28605: return "ISO-8859-15";
    case 65001: return "UTF-8";
    default: return "";
    }
}

bool OCCodePage::Holds(int codePage, wchar_t ch)
{
    if (codePage == 65001)
        return !IsSurrogate(ch);
    iconv_t handle = ConverterFor(codePage);
    if (handle == reinterpret_cast<iconv_t>(-1))
        return false;
    return ConvertOne(handle, ch, nullptr);
}

std::string OCCodePage::Encode(int codePage, std::wstring_view text)
{
    iconv_t handle = codePage == 65001 ? reinterpret_cast<iconv_t>(-1) : ConverterFor(codePage);
    if (handle == reinterpret_cast<iconv_t>(-1))
        return OCToUtf8(text);
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text) {
        if (static_cast<unsigned>(ch) < 0x80) {
            out.push_back(static_cast<char>(ch));
        } else if (!ConvertOne(handle, ch, &out)) {
            out.push_back('?');
        }
    }
    return out;
}
