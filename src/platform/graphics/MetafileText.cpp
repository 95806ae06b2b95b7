#include "platform/graphics/MetafileText.h"

#include "platform/graphics/ShownCharacter.h"

#include <memory>

#include <unicode/ucnv.h>

namespace OrvelGDI {

namespace {

// ICU's converter of a character-set number; null keeps each byte as its code (Latin-1).
const char* ConverterName(uint8_t charset)
{
    switch (charset) {
    case MetafileText::kAnsi:
    case MetafileText::kDefault: return "windows-1252";
    case 77: return "macintosh";
    case 128: return "windows-932";  // Japanese
    case 129: return "windows-949";  // Korean
    case 130: return "ibm-1363";     // Korean, Johab arrangement
    case 134: return "windows-936";  // simplified Chinese
    case 136: return "windows-950";  // traditional Chinese
    case 161: return "windows-1253"; // Greek
    case 162: return "windows-1254"; // Turkish
    case 163: return "windows-1258"; // Vietnamese
    case 177: return "windows-1255"; // Hebrew
    case 178: return "windows-1256"; // Arabic
    case 186: return "windows-1257"; // Baltic
    case 204: return "windows-1251"; // Cyrillic
    case 222: return "windows-874";  // Thai
    case 238: return "windows-1250"; // Central European
    case 255: return "ibm-437";      // the console's own set
    default: return nullptr;
    }
}

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

} // namespace

std::wstring MetafileText::Decode(std::string_view bytes, uint8_t charset, std::vector<double>& dx)
{
    const bool spaced = dx.size() == bytes.size();
    std::wstring text;
    text.reserve(bytes.size());
    std::vector<double> merged;
    UErrorCode status = U_ZERO_ERROR;
    const char* name = ConverterName(charset);
    std::unique_ptr<UConverter, ConverterCloser> converter(name ? ucnv_open(name, &status) : nullptr);
    // Bytes a set cannot decode are reported, to show as U+FFFD, rather than as the set's own substitute.
    if (converter && U_SUCCESS(status))
        ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (!converter || U_FAILURE(status)) {
        for (const char c : bytes)
            text += wchar_t(static_cast<unsigned char>(c));
        if (!spaced)
            dx.clear();
        return text;
    }
    const char* const begin = bytes.data();
    const char* at = begin;
    const char* const end = begin + bytes.size();
    while (at < end) {
        const char* const from = at;
        status = U_ZERO_ERROR;
        const UChar32 c = ucnv_getNextUChar(converter.get(), &at, end, &status);
        if (at == from) // nothing consumed: never loop in place
            ++at;
        text += U_FAILURE(status) ? L'\uFFFD' : ShownCharacter(char32_t(c));
        if (spaced) {
            double sum = 0;
            for (const char* p = from; p < at; ++p)
                sum += dx[size_t(p - begin)];
            merged.push_back(sum);
        }
    }
    dx = spaced ? std::move(merged) : std::vector<double>();
    return text;
}

} // namespace OrvelGDI
