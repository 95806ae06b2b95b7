#pragma once
// Applies a style of the story's sheet to a range: a paragraph style to
// its paragraphs, a character style to its glyphs. Fails for a name the
// sheet does not have. Never merges: each style choice is a step.

#include "platform/story/CCmdAttsChange.h"

namespace Story {

class CCmdSetStyle : public CCmdAttsChange {
public:
    CCmdSetStyle(CStory* story, CSelection* selection, size_t from, size_t to, std::wstring styleName)
        : CCmdAttsChange(story, selection, from, to), m_styleName(std::move(styleName))
    {
    }
    std::wstring GetDescription() const override { return L"Apply Style"; }

protected:
    bool Change(CStory& story) override;
    void TakeIn(const CCmd&) override {}

private:
    std::wstring m_styleName;
};

} // namespace Story
