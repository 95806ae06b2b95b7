#include "platform/graphics/CGDIFont.h"

#include "platform/common/OCStringConv.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <tuple>

namespace OrvelGDI {

namespace {

struct LoadedFace {
    std::string path;
    cairo_font_face_t* face = nullptr;
};

// Faces live for the whole run: text of a document uses few faces, again and again.
class FaceCache {
public:
    const LoadedFace& Get(const std::wstring& family, bool bold, bool italic)
    {
        std::lock_guard lock(m_mutex);
        const auto key = std::make_tuple(family, bold, italic);
        auto it = m_faces.find(key);
        if (it == m_faces.end())
            it = m_faces.emplace(key, Load(family, bold, italic)).first;
        return it->second;
    }

private:
    LoadedFace Load(const std::wstring& family, bool bold, bool italic)
    {
        LoadedFace result;
        if (!m_library && FT_Init_FreeType(&m_library) != 0)
            return result;
        FcPattern* pattern = FcPatternCreate();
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
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            FT_Face ft = nullptr;
            if (FT_New_Face(m_library, reinterpret_cast<const char*>(file), index, &ft) == 0) {
                result.path = reinterpret_cast<const char*>(file);
                result.face = cairo_ft_font_face_create_for_ft_face(ft, 0);
                // The face owns the FreeType face from now on.
                static cairo_user_data_key_t key;
                cairo_font_face_set_user_data(result.face, &key, ft,
                                              [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
            }
        }
        FcPatternDestroy(match);
        return result;
    }

    std::mutex m_mutex;
    FT_Library m_library = nullptr;
    std::map<std::tuple<std::wstring, bool, bool>, LoadedFace> m_faces;
};

FaceCache& Cache()
{
    static FaceCache cache;
    return cache;
}

} // namespace

cairo_font_face_t* CGDIFont::GetFace() const
{
    return Cache().Get(m_family, m_bold, m_italic).face;
}

std::string CGDIFont::GetFilePath() const
{
    return Cache().Get(m_family, m_bold, m_italic).path;
}

} // namespace OrvelGDI
