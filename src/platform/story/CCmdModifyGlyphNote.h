#pragma once
// Changes the kind (footnote or endnote) and the custom mark of the note
// whose reference stands at an offset, keeping its body; undo gives back
// the former ones. Fails when no note stands there.

#include "platform/story/CCmd.h"

#include <string>

namespace Story {

class CCmdModifyGlyphNote : public CCmd {
public:
    CCmdModifyGlyphNote(CStory* story, CSelection* selection, size_t pos, int noteType, std::wstring mark);
    std::wstring GetDescription() const override { return L"Modify Note"; }

protected:
    bool Apply() override;
    bool Unapply() override;
    void TakeIn(const CCmd&) override { }

private:
    bool Swap();

    size_t m_pos;
    int m_type;
    std::wstring m_mark;
};

} // namespace Story
