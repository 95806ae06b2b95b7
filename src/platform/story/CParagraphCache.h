#pragma once
// The shaped paragraphs of a story, kept between compositions. A paragraph
// is found by what shaping depends on (its text, its resolved attributes
// run by run, its direction), so a paragraph no edit touched is found again
// and one that changed is shaped anew. Paragraphs not asked for during a
// pass are dropped at its end. Resolved attributes are cached too, against
// the style sheet's version.

#include "platform/common/font/OCFontMap.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CShapedParagraph.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace Story {

class CStory;
class CStyleSheet;

class CParagraphCache {
public:
    struct Entry {
        Kernel::CPtr<const CShapedParagraph> shaped;
        Kernel::CPtr<const CParaAtts> para;
        size_t start = 0;   // story offset of the paragraph
        size_t length = 0;  // characters without the paragraph end
        bool hasMark = false;
        // The resolved attributes of the paragraph's first character (its
        // list marker is drawn in them).
        Kernel::CPtr<const CGlyphAtts> firstAtts;
    };

    Entry Get(const CStory& story, size_t paragraph, int unitsPerInch);
    // The paragraph's resolved attributes alone, without shaping it.
    Kernel::CPtr<const CParaAtts> GetParaAtts(const CStory& story, size_t paragraph);
    // A list marker's text shaped in the given attributes (kept while used).
    Kernel::CPtr<const CShapedParagraph> GetMarker(const std::wstring& text, const Kernel::CPtr<const CGlyphAtts>& atts,
                                                   const CParaAtts& para, int unitsPerInch);
    void BeginPass() { ++m_pass; }
    // Drops what the pass did not use.
    void EndPass();
    // How many paragraphs have been shaped since the cache was made.
    uint64_t GetShapeCount() const { return m_shaped; }
    size_t GetSize() const { return m_paragraphs.size(); }
    void Clear();

private:
    // Takes the substitutes of the story's root; paragraphs shaped under
    // other substitutes are dropped.
    void FollowSubstitutes(const CStory& story);
    // The story's style sheet; resolved attributes made against an older
    // version of it are dropped.
    const CStyleSheet& Sheet(const CStory& story);

    struct Stored {
        std::wstring text;
        std::vector<CShapedParagraph::AttsRun> runs;
        CShapedParagraph::Objects objects;
        std::vector<double> objectSizes;  // width, ascent and descent of each, as shaped
        std::vector<std::wstring> objectTexts;  // what each field showed
        int direction;
        int unitsPerInch;
        Kernel::CPtr<const CShapedParagraph> shaped;
        uint64_t pass;
    };
    struct FlatGlyph {
        Kernel::CPtr<const CParaAttsDelta> para;  // held so the address stays unique
        Kernel::CPtr<const CGlyphAttsDelta> glyph;
        Kernel::CPtr<const CGlyphAtts> flat;
    };
    struct FlatPara {
        Kernel::CPtr<const CParaAttsDelta> para;
        Kernel::CPtr<const CParaAtts> flat;
    };

    std::unordered_multimap<size_t, Stored> m_paragraphs;
    std::map<std::pair<const void*, const void*>, FlatGlyph> m_glyphAtts;
    std::map<const void*, FlatPara> m_paraAtts;
    struct Marker {
        std::wstring text;
        Kernel::CPtr<const CGlyphAtts> atts;
        int direction;
        int unitsPerInch;
        Kernel::CPtr<const CShapedParagraph> shaped;
        uint64_t pass;
    };
    std::vector<Marker> m_markers;
    uint64_t m_sheetVersion = 0;
    uint64_t m_pass = 0;
    uint64_t m_shaped = 0;
    // The substitutes paragraphs are shaped under (no embedded fonts).
    OCFontMap m_substitutes;
};

} // namespace Story
