#include "platform/graphics/CFontFaceCache.h"

#include "platform/common/OCStringConv.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <utility>

namespace OrvelGDI {

namespace {

// One FreeType library for every cache, never closed: faces cairo still
// holds were opened with it. FreeType wants its calls on one library serialised.
std::mutex g_libraryMutex;

FT_Library Library()
{
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return library;
}

} // namespace

CFontFaceCache::~CFontFaceCache()
{
    for (auto& entry : m_faces)
        cairo_font_face_destroy(entry.second.face);
}

CFontFaceCache& CFontFaceCache::Shared()
{
    static CFontFaceCache* cache = new CFontFaceCache;
    return *cache;
}

cairo_font_face_t* CFontFaceCache::Face(const std::wstring& family, bool bold, bool italic, bool reference)
{
    std::lock_guard lock(m_mutex);
    const FontFile& file = Match(family, bold, italic);
    if (file.path.empty())
        return nullptr;
    auto it = m_faces.find(file);
    if (it == m_faces.end()) {
        cairo_font_face_t* face = Load(file);
        if (!face)
            return nullptr;
        if (m_faces.size() >= m_maxFaces)
            EvictOldest();
        it = m_faces.emplace(file, FaceEntry{face, 0}).first;
    }
    it->second.lastUse = ++m_clock;
    return reference ? cairo_font_face_reference(it->second.face) : it->second.face;
}

std::string CFontFaceCache::FilePath(const std::wstring& family, bool bold, bool italic)
{
    std::lock_guard lock(m_mutex);
    return Match(family, bold, italic).path;
}

std::pair<std::string, int> CFontFaceCache::FileAndIndex(const std::wstring& family, bool bold, bool italic)
{
    std::lock_guard lock(m_mutex);
    const FontFile& file = Match(family, bold, italic);
    return {file.path, file.index};
}

size_t CFontFaceCache::FaceCount()
{
    std::lock_guard lock(m_mutex);
    return m_faces.size();
}

const CFontFaceCache::FontFile& CFontFaceCache::Match(const std::wstring& family, bool bold, bool italic)
{
    auto key = std::make_tuple(family, bold, italic);
    auto it = m_names.find(key);
    if (it != m_names.end())
        return it->second;
    if (m_names.size() >= m_maxNames)
        m_names.clear(); // a new match is only a fontconfig look-up away
    return m_names.emplace(std::move(key), FindFile(family, bold, italic)).first->second;
}

CFontFaceCache::FontFile CFontFaceCache::FindFile(const std::wstring& family, bool bold, bool italic)
{
    FontFile result;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return result;
    const std::string name = OCToUtf8(family);
    if (!name.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pattern, &res);
    FcPatternDestroy(pattern);
    if (!match)
        return result;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        result.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &result.index);
    }
    FcPatternDestroy(match);
    return result;
}

cairo_font_face_t* CFontFaceCache::Load(const FontFile& file)
{
    FT_Face ft = nullptr;
    {
        std::lock_guard lock(g_libraryMutex);
        FT_Library library = Library();
        if (!library || FT_New_Face(library, file.path.c_str(), file.index, &ft) != 0)
            return nullptr;
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // The face owns the FreeType face from now on, and closes it when cairo lets the face go.
    static cairo_user_data_key_t key;
    if (cairo_font_face_set_user_data(face, &key, ft, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); })
        != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        FT_Done_Face(ft);
        return nullptr;
    }
    return face;
}

// cairo keeps the face alive while a context or scaled font still uses it.
void CFontFaceCache::EvictOldest()
{
    auto oldest = m_faces.begin();
    for (auto it = m_faces.begin(); it != m_faces.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse)
            oldest = it;
    cairo_font_face_destroy(oldest->second.face);
    m_faces.erase(oldest);
}

} // namespace OrvelGDI
