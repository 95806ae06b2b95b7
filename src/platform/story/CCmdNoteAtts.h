#pragma once
// Replaces the settings of one kind of note in the story's style sheet
// (numbering and separator). Undo puts the old ones back, or none when the
// sheet had none of its own. The sheet's new version has every layout of
// the sheet compose again.

#include "platform/story/CCmd.h"
#include "platform/story/CNoteAtts.h"

namespace Story {

class CCmdNoteAtts : public CCmd {
public:
    CCmdNoteAtts(CStory* story, CSelection* selection, const CNoteAtts* atts)
        : CCmd(story, selection), m_new(atts)
    {
        // The selection stays where it is.
        if (selection && !selection->GetRanges().empty())
            SetSelectionAfter(selection->GetRanges().back().from, selection->GetRanges().back().to);
    }
    std::wstring GetDescription() const override { return L"Note Settings"; }

protected:
    bool Apply() override;
    bool Unapply() override;
    void TakeIn(const CCmd&) override {}

private:
    Kernel::CPtr<const CNoteAtts> m_new;
    Kernel::CPtr<const CNoteAtts> m_old;
};

} // namespace Story
