#include "platform/graphics/SymbolFontMap.h"

#include <algorithm>
#include <cwctype>

namespace OrvelGDI {

const char32_t* SymbolFontMap::TableOf(std::wstring_view face)
{
    std::wstring lower(face);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](wchar_t c) { return wchar_t(std::towlower(c)); });
    static const struct {
        const wchar_t* name;
        const char32_t* table;
    } faces[] = {{L"symbol", SymbolFontTables::kSymbol},
                 {L"wingdings", SymbolFontTables::kWingdings},
                 {L"wingdings 2", SymbolFontTables::kWingdings2},
                 {L"wingdings 3", SymbolFontTables::kWingdings3},
                 {L"webdings", SymbolFontTables::kWebdings}};
    for (const auto& f : faces)
        if (lower == f.name)
            return f.table;
    return nullptr;
}

std::wstring SymbolFontMap::Map(const char32_t* table, std::wstring_view text)
{
    std::wstring out(text);
    if (!table)
        return out;
    for (wchar_t& c : out) {
        const char32_t code = char32_t(c) >= 0xF020 && char32_t(c) <= 0xF0FF ? char32_t(c) - 0xF000 : char32_t(c);
        if (code >= 32 && code <= 255 && table[code - 32] != 0)
            c = wchar_t(table[code - 32]);
    }
    return out;
}

} // namespace OrvelGDI
