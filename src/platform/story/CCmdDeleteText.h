#pragma once
// Deletes a range with its attributes, which undo puts back. Deleting
// character by character merges: a deletion just before this one's range
// (backspace) or at its start (forward delete) becomes part of it, unless
// either removes a paragraph end.

#include "platform/story/CCmd.h"
#include "platform/story/CStory.h"

namespace Story {

class CCmdDeleteText : public CCmd {
public:
    CCmdDeleteText(CStory* story, CSelection* selection, size_t from, size_t to);

    bool CanMerge(const CCmd& next) const override;
    std::wstring GetDescription() const override { return L"Delete"; }

protected:
    bool Apply() override;
    bool Unapply() override;
    void TakeIn(const CCmd& next) override;

private:
    size_t m_from;
    size_t m_to;
    CStory::Fragment m_piece;
};

} // namespace Story
