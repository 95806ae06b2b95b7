#pragma once
// One font file's face as the engine shapes with it: a HarfBuzz font at the
// face's own design units, the family and style it was asked by (which the
// render context finds the same file with), and its vertical metrics.
// Made by CFontCatalog, which keeps it for the process.

#include <cstdint>
#include <string>

typedef struct hb_font_t hb_font_t;

namespace Story {

class CFont {
public:
    CFont(std::wstring family, bool bold, bool italic, const std::string& path, int index);
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // False when the file could not be read as a font.
    bool IsValid() const { return m_upem > 0; }
    const std::wstring& GetFamily() const { return m_family; }
    bool IsBold() const { return m_bold; }
    bool IsItalic() const { return m_italic; }
    const std::string& GetPath() const { return m_path; }
    hb_font_t* GetHbFont() const { return m_font; }
    unsigned GetUnitsPerEm() const { return m_upem; }
    // In design units; descent is positive below the baseline.
    int GetAscent() const { return m_ascent; }
    int GetDescent() const { return m_descent; }
    int GetLineGap() const { return m_lineGap; }
    // The face has a glyph of its own for the character.
    bool Covers(char32_t c) const;

private:
    std::wstring m_family;
    bool m_bold;
    bool m_italic;
    std::string m_path;
    hb_font_t* m_font = nullptr;
    unsigned m_upem = 0;
    int m_ascent = 0;
    int m_descent = 0;
    int m_lineGap = 0;
};

} // namespace Story
