#include "platform/story/FontSubstitute.h"

#include "platform/common/font/OCFontMap.h"
#include "platform/story/PrivateFonts.h"

namespace Story {

namespace {

// A substitute's full face "Family Bold Italic" as family and style.
FontChoice SplitFullFace(std::wstring face)
{
    FontChoice choice;
    auto strip = [&face](std::wstring_view word) {
        if (face.size() > word.size() && face.ends_with(word)) {
            face.resize(face.size() - word.size());
            return true;
        }
        return false;
    };
    choice.italic = strip(L" Italic");
    choice.bold = strip(L" Bold");
    choice.family = std::move(face);
    return choice;
}

} // namespace

FontChoice SubstituteFont(const OCFontMap* map, const std::wstring& family, bool bold, bool italic, bool underline)
{
    FontChoice own{family, bold, italic};
    if (!map || map->GetMappings().empty() || family.empty() || IsFontAvailable(family))
        return own;
    std::wstring use = family;
    if (bold)
        use += L" Semibold";
    if (italic)
        use += L" Italic";
    if (underline)
        use += L" Underline";
    const OCMappedFonts* mapping = map->GetMapFullFace(use);
    if (!mapping)
        mapping = map->GetMapFullFace(family);
    if (!mapping)
        return own;
    for (const OCMappedFont& substitute : mapping->substitutes) {
        FontChoice choice = SplitFullFace(substitute.fullFace);
        if (!choice.family.empty() && IsFontAvailable(choice.family)) {
            // The use's own style still shows on a plain substitute.
            choice.bold = choice.bold || bold;
            choice.italic = choice.italic || italic;
            return choice;
        }
    }
    return own;
}

} // namespace Story
