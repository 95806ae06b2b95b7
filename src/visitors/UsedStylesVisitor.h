#pragma once
// The names of the text styles a story uses, with the styles they are based
// on, for removing unused styles and for exports that write style sheets.
#include "platform/story/CVisitorLogical.h"

#include <set>
#include <string>
#include <vector>

namespace Story {
class CStyleSheet;
} // namespace Story

class UsedStylesVisitor : public Story::CVisitorLogical {
public:
    // The text defaults of one kind of text (frame, shaped frame, table,
    // artistic text, each both ways), as the document settings hold them;
    // either may be null.
    struct TextDefaults {
        const Story::CGlyphAttsDelta* glyph = nullptr;
        const Story::CParaAttsDelta* para = nullptr;
    };

    // The sheet is where base styles are looked up; null follows no base.
    UsedStylesVisitor(const Story::CStyleSheet* sheet, bool followBaseStyles, bool paragraphStyles,
                      bool characterStyles);

    // Adds the name and, when following base styles, its chain of bases.
    void AddStyle(const std::wstring& name);
    // The sheet's own defaults, then those of the settings, in order.
    void AddDefaultStyles(const std::vector<TextDefaults>& settings);
    const std::set<std::wstring>& GetStyles() const { return m_styles; }

    bool VisitParagraph(Story::CStory& story, size_t index, size_t start, size_t end,
                        const Story::CParaAttsDelta& atts) override;
    bool VisitRun(Story::CStory& story, size_t from, size_t to, const Story::CGlyphAttsDelta& atts) override;

private:
    void AddDefaults(const Story::CGlyphAttsDelta* glyph, const Story::CParaAttsDelta* para);

    std::set<std::wstring> m_styles;
    const Story::CStyleSheet* m_sheet;
    bool m_followBase;
    bool m_paragraph;
    bool m_character;
};
