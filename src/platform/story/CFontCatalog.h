#pragma once
// The fonts the engine shapes with, found through fontconfig exactly as the
// render context finds them (the same file for the same family and style),
// and the fallback fonts for characters a font lacks: the font fontconfig
// ranks best among those that have the character. One catalog serves the
// process; faces stay loaded for its life (the number of distinct font
// files on a system bounds them).

#include "platform/story/CFont.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

namespace Story {

class CFontCatalog {
public:
    static CFontCatalog& Shared();

    // The font for a family and style; null when fontconfig finds no font at all.
    const CFont* Get(const std::wstring& family, bool bold, bool italic);
    // A font of the style that has the character, preferring `font` itself;
    // `font` when no installed font has it.
    const CFont* ForCharacter(const CFont* font, char32_t c);

private:
    using Key = std::tuple<std::wstring, bool, bool>;
    const CFont* GetLocked(const std::wstring& family, bool bold, bool italic);

    std::mutex m_mutex;
    std::map<Key, const CFont*> m_byName;
    std::map<std::pair<std::string, int>, std::unique_ptr<CFont>> m_byFile;
    std::map<std::tuple<const CFont*, char32_t>, const CFont*> m_fallbacks;
};

} // namespace Story
