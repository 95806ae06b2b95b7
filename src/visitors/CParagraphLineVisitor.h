#pragma once
// The start of a paragraph as a one-line preview (the site manager's list of
// texts): characters as they are, a tab as "»", a field as the text it shows;
// never longer than the maximum.
#include "platform/story/CVisitorGlyph.h"

#include <cstddef>
#include <string>

class CParagraphLineVisitor : public Story::CVisitorGlyph {
public:
    // True when the preview is not empty.
    bool Run(Story::CStory& story, size_t paragraph, size_t maximum);
    const std::wstring& GetText() const { return m_text; }

    bool VisitGlyph(Story::CStory& story, size_t offset, wchar_t character, const Story::CGlyphAttsDelta& atts) override;

private:
    std::wstring m_text;
    size_t m_maximum = 0;
};
