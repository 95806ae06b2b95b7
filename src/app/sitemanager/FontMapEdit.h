#pragma once
// The substitutes of one font in a font map, as the font-mapping dialog
// edits them: added from the installed fonts in a chosen style, deleted,
// moved up or down, or cleared. Every change is written to the map at once
// (the map is the caller's copy, given to the document on OK).
#include "platform/common/font/OCFontMap.h"

#include <string>
#include <vector>

class FontMapEdit {
public:
    FontMapEdit(OCFontMap& map, std::wstring fullFace);

    const std::wstring& GetFullFace() const { return m_mapping.fullFace; }
    const std::vector<OCMappedFont>& GetSubstitutes() const { return m_mapping.substitutes; }
    // A substitute as the list shows it: "?" before one of state 1, "!"
    // before one of state 3.
    static std::wstring EntryText(const OCMappedFont& font);
    // A family in a style, named as font uses are: "Face Bold Italic".
    static std::wstring FullFace(const std::wstring& family, bool bold, bool italic);

    // The families offered in a style: those whose face in that style is
    // not yet a substitute.
    std::vector<std::wstring> Candidates(const std::vector<std::wstring>& families, bool bold, bool italic) const;
    bool IsSubstitute(const std::wstring& fullFace) const;
    // False, changing nothing, for an empty face or one already there.
    bool Add(const std::wstring& fullFace);
    bool Delete(size_t index);
    // The substitute's new place; false when it would leave the list.
    bool MoveBy(size_t index, int by);
    // No substitutes (the fonts this program knows have no defaults).
    void Clear();
    // The substitutes again from the map (after the map was replaced).
    void Reload();

private:
    void Write();

    OCFontMap& m_map;
    OCMappedFonts m_mapping;
};
