#pragma once
// Puts one object glyph (a field, an anchor, an anchored object) in place
// of a range, or at a caret when the range is empty. The glyph carries the
// attributes of the first replaced glyph (of the glyph before, for a caret),
// so a field edited in place keeps its formatting. Undo puts the range back
// with its attributes and objects.
#include "platform/story/CCmd.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CStory.h"

namespace Story {

class CCmdInsertGlyphs : public CCmd {
public:
    CCmdInsertGlyphs(CStory* story, CSelection* selection, size_t from, size_t to, CGlyphPlaceHolder* glyph);
    // The selection then covers the new glyph instead of following it.
    void SetIsSelectNewText(bool on) { m_selectNew = on; }
    CGlyphPlaceHolder* GetGlyph() const { return m_glyph.get(); }
    std::wstring GetDescription() const override { return L"Insert"; }

protected:
    bool Apply() override;
    bool Unapply() override;
    void TakeIn(const CCmd&) override {}

private:
    size_t m_from;
    size_t m_to;
    Kernel::CPtr<CGlyphPlaceHolder> m_glyph;
    bool m_selectNew = false;
    CStory::Fragment m_piece;
};

} // namespace Story
