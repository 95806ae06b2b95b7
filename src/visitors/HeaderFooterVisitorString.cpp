#include "visitors/HeaderFooterVisitorString.h"

#include "text/FindGlyphs.h"

bool HeaderFooterVisitorString::VisitGlyph(Story::CStory& story, size_t offset, wchar_t character,
                                           const Story::CGlyphAttsDelta&)
{
    if (FindGlyphs::IsCharacter(story, offset))
        m_text += character;
    else if (FindGlyphs::IsOfKind(story, offset, FindGlyphs::kPageNumberField))
        m_text += L"<Page Number>";
    return true;
}
