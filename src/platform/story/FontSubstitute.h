#pragma once
// The face text is shaped and drawn in when the document's font map gives
// substitutes for a face this machine lacks: the first substitute that is
// present. Uses are looked up as the font list names them (face, then
// " Semibold" for bold, " Italic", " Underline"), then by the bare face.
#include <string>

class OCFontMap;

namespace Story {

struct FontChoice {
    std::wstring family;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontChoice&) const = default;
};

// The use itself when the face is present, unmapped, or none of its
// substitutes is present.
FontChoice SubstituteFont(const OCFontMap* map, const std::wstring& family, bool bold, bool italic,
                          bool underline);

} // namespace Story
