#pragma once
// The cairo faces of installed fonts, found through fontconfig and loaded
// with FreeType. Faces are keyed by the file fontconfig matched, not by the
// name asked for: every unknown name falls back to the same file and shares
// its face. Both the faces and the remembered name matches are bounded, so
// a file naming thousands of fonts cannot grow memory without end.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

typedef struct _cairo_font_face cairo_font_face_t;

namespace OrvelGDI {

class CFontFaceCache {
public:
    explicit CFontFaceCache(size_t maxFaces = 64, size_t maxNames = 1024) : m_maxFaces(maxFaces), m_maxNames(maxNames)
    {
    }
    // Faces dropped here stay alive while cairo still uses them.
    ~CFontFaceCache();
    CFontFaceCache(const CFontFaceCache&) = delete;
    CFontFaceCache& operator=(const CFontFaceCache&) = delete;

    // The one cache of the program, never destroyed: a context torn down late may still select a font.
    static CFontFaceCache& Shared();

    // The face of the best match, null when fontconfig finds no font. With
    // `reference` the caller gets a reference of its own; without, the face
    // is the cache's, and may be let go once more than the limit of other
    // faces were asked for since.
    cairo_font_face_t* Face(const std::wstring& family, bool bold, bool italic, bool reference);
    // The file the best match comes from; empty when none.
    std::string FilePath(const std::wstring& family, bool bold, bool italic);
    // The same with the face's index inside the file (collections hold several).
    std::pair<std::string, int> FileAndIndex(const std::wstring& family, bool bold, bool italic);
    // How many faces the cache holds open now.
    size_t FaceCount();

private:
    struct FontFile {
        std::string path; // empty when fontconfig found nothing
        int index = 0;
        bool operator<(const FontFile& other) const
        {
            return std::tie(path, index) < std::tie(other.path, other.index);
        }
    };
    struct FaceEntry {
        cairo_font_face_t* face;
        uint64_t lastUse;
    };

    const FontFile& Match(const std::wstring& family, bool bold, bool italic);
    static FontFile FindFile(const std::wstring& family, bool bold, bool italic);
    cairo_font_face_t* Load(const FontFile& file);
    // Drops the cache's reference to the least recently used face.
    void EvictOldest();

    const size_t m_maxFaces;
    const size_t m_maxNames;
    std::mutex m_mutex;
    uint64_t m_clock = 0;
    std::map<std::tuple<std::wstring, bool, bool>, FontFile> m_names;
    std::map<FontFile, FaceEntry> m_faces;
};

} // namespace OrvelGDI
