#pragma once
// Inserts text at a position; the text takes the attributes of the glyph
// before it. Typing merges: an insertion right after this one's text, on
// the same paragraph, becomes part of it.

#include "platform/story/CCmd.h"
#include "platform/story/CStory.h"

namespace Story {

class CCmdInsertText : public CCmd {
public:
    CCmdInsertText(CStory* story, CSelection* selection, size_t pos, std::wstring text);

    bool CanMerge(const CCmd& next) const override;
    std::wstring GetDescription() const override { return L"Typing"; }
    size_t GetPos() const { return m_pos; }
    size_t GetLength() const { return m_length; }

protected:
    bool Apply() override;
    bool Unapply() override;
    bool Reapply() override;
    void TakeIn(const CCmd& next) override;

private:
    size_t m_pos;
    std::wstring m_text;
    size_t m_length = 0;
    CStory::Fragment m_piece;  // the text as it was, for redo
};

} // namespace Story
