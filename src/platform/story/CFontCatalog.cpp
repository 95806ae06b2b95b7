#include "platform/story/CFontCatalog.h"

#include "platform/common/OCStringConv.h"
#include "platform/graphics/CFontFaceCache.h"

#include <fontconfig/fontconfig.h>

namespace Story {

namespace {

// Fallback look-ups are remembered per character; past this many the memo
// starts again, so text of every script cannot grow it without end.
constexpr size_t kMaxFallbacks = 65536;

// The family of the font fontconfig ranks best for the character in the style.
std::wstring FamilyWithCharacter(bool bold, bool italic, char32_t c)
{
    std::wstring family;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* charset = FcCharSetCreate();
    if (!pattern || !charset) {
        if (pattern)
            FcPatternDestroy(pattern);
        if (charset)
            FcCharSetDestroy(charset);
        return family;
    }
    FcCharSetAddChar(charset, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, charset);
    FcCharSetDestroy(charset);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            family = OCFromUtf8(reinterpret_cast<const char*>(name));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

} // namespace

CFontCatalog& CFontCatalog::Shared()
{
    static CFontCatalog* catalog = new CFontCatalog;  // faces may be used during exit
    return *catalog;
}

const CFont* CFontCatalog::Get(const std::wstring& family, bool bold, bool italic)
{
    std::lock_guard lock(m_mutex);
    return GetLocked(family, bold, italic);
}

const CFont* CFontCatalog::GetLocked(const std::wstring& family, bool bold, bool italic)
{
    Key key{family, bold, italic};
    if (auto it = m_byName.find(key); it != m_byName.end())
        return it->second;
    auto file = OrvelGDI::CFontFaceCache::Shared().FileAndIndex(family, bold, italic);
    const CFont* font = nullptr;
    if (!file.first.empty()) {
        auto& slot = m_byFile[file];
        if (!slot)
            slot = std::make_unique<CFont>(family, bold, italic, file.first, file.second);
        if (slot->IsValid())
            font = slot.get();
    }
    m_byName.emplace(std::move(key), font);
    return font;
}

const CFont* CFontCatalog::ForCharacter(const CFont* font, char32_t c)
{
    if (!font || font->Covers(c))
        return font;
    std::lock_guard lock(m_mutex);
    const auto key = std::make_tuple(font, c);
    if (auto it = m_fallbacks.find(key); it != m_fallbacks.end())
        return it->second;
    const CFont* found = font;
    const std::wstring family = FamilyWithCharacter(font->IsBold(), font->IsItalic(), c);
    if (!family.empty()) {
        // Drawing finds a font by family and style, so only a font that
        // family and style lead to can serve.
        const CFont* candidate = GetLocked(family, font->IsBold(), font->IsItalic());
        if (candidate && candidate->Covers(c))
            found = candidate;
    }
    if (m_fallbacks.size() >= kMaxFallbacks)
        m_fallbacks.clear();
    m_fallbacks.emplace(key, found);
    return found;
}

} // namespace Story
