#pragma once
// A font by family, weight and slant at a size in document units. Faces are
// found through fontconfig, loaded with FreeType once per font file and
// shared (CFontFaceCache).

#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace OrvelGDI {

class CGDIFont {
public:
    CGDIFont(std::wstring family, double size, bool bold = false, bool italic = false)
        : m_family(std::move(family)), m_size(size), m_bold(bold), m_italic(italic)
    {
    }

    const std::wstring& GetFamily() const { return m_family; }
    // The em size in document units.
    double GetSize() const { return m_size; }
    bool IsBold() const { return m_bold; }
    bool IsItalic() const { return m_italic; }

    // The cairo face of the best matching installed font (owned by the shared
    // cache, which holds a bounded number of faces: take a reference to keep
    // it past the next fonts), or null when fontconfig finds no font at all.
    cairo_font_face_t* GetFace() const;
    // The same with a reference of the caller's own (cairo_font_face_destroy it).
    cairo_font_face_t* ReferenceFace() const;
    // The file the face was loaded from; empty when none.
    std::string GetFilePath() const;

private:
    std::wstring m_family;
    double m_size;
    bool m_bold;
    bool m_italic;
};

} // namespace OrvelGDI
