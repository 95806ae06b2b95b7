#pragma once
// Replaces a range by text that takes the attributes of the first replaced
// glyph (of the glyph before, for an empty range); undo puts the range back
// with its attributes.

#include "platform/story/CCmd.h"
#include "platform/story/CStory.h"

namespace Story {

class CCmdReplaceText : public CCmd {
public:
    CCmdReplaceText(CStory* story, CSelection* selection, size_t from, size_t to, std::wstring text);
    std::wstring GetDescription() const override { return L"Replace"; }

protected:
    bool Apply() override;
    bool Unapply() override;
    void TakeIn(const CCmd&) override {}

private:
    size_t m_from;
    size_t m_to;
    std::wstring m_text;
    size_t m_length = 0;
    CStory::Fragment m_piece;
};

} // namespace Story
