#pragma once
// Puts a piece of story (pasted or imported, with its attributes) in at a
// position; undo takes it out again.

#include "platform/story/CCmd.h"
#include "platform/story/CStory.h"

namespace Story {

class CCmdInsertStory : public CCmd {
public:
    CCmdInsertStory(CStory* story, CSelection* selection, size_t pos, CStory::Fragment piece)
        : CCmd(story, selection), m_pos(pos), m_piece(std::move(piece))
    {
    }
    std::wstring GetDescription() const override { return L"Paste"; }
    // The piece comes in selected (a drop); otherwise the caret follows it.
    void SetSelectNewText(bool on) { m_selectNew = on; }

protected:
    bool Apply() override;
    bool Unapply() override;
    void TakeIn(const CCmd&) override {}

private:
    size_t m_pos;
    bool m_selectNew = false;
    CStory::Fragment m_piece;
    Kernel::CPtr<const CParaAttsDelta> m_holderAtts;  // the paragraph's attributes before the piece came
};

} // namespace Story
