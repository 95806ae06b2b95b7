#pragma once
// Builds a piece of story as an importer reads a document: text added in
// the current glyph attributes, paragraphs ended in the current paragraph
// attributes.

#include "platform/story/CStory.h"

namespace Story {

class CTextBuilder {
public:
    explicit CTextBuilder(size_t maxCharacters) : m_max(maxCharacters) {}

    // False once the budget is spent (nothing more is added). Line ends in
    // the text come in as blanks.
    bool Add(std::wstring_view text);
    void EndParagraph();
    // An object standing in the text at the end, as its one character.
    bool AddObject(const Kernel::CPtr<CGlyphPlaceHolder>& object);
    CGlyphAttsDelta& Glyph() { return m_glyph; }
    CParaAttsDelta& Para() { return m_para; }
    bool IsFull() const { return m_full; }
    // The piece; the last paragraph is ended when it holds text.
    CStory::Fragment Take();

private:
    void StartRun();

    size_t m_max;
    bool m_full = false;
    CStory::Fragment m_piece;
    CGlyphAttsDelta m_glyph;
    CParaAttsDelta m_para;
    size_t m_paragraphStart = 0;
    bool m_first = true;
};

} // namespace Story
