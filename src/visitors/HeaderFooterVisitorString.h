#pragma once
// The plain text of a header or footer for the wizard that edits them: the
// characters, with page-number fields shown by name and other fields and
// objects left out.
#include "platform/story/CVisitorGlyph.h"

#include <string>

class HeaderFooterVisitorString : public Story::CVisitorGlyph {
public:
    // Appends the text of [from, to).
    void VisitRange(Story::CStory& story, size_t from, size_t to) { Walk(story, from, to); }
    const std::wstring& GetText() const { return m_text; }

    bool VisitGlyph(Story::CStory& story, size_t offset, wchar_t character, const Story::CGlyphAttsDelta& atts) override;

private:
    std::wstring m_text;
};
