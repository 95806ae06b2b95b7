#pragma once
// Replaces several ranges of one story by texts in one command (each text
// takes the attributes of the glyph it replaces). The ranges must not
// overlap; with select-new-text the selection then runs from the first new
// text to the end of the last.
#include "platform/story/CCmd.h"
#include "platform/story/CCmdReplaceText.h"

#include <vector>

namespace Story {

class CCmdReplaceTextMulti : public CCmd {
public:
    CCmdReplaceTextMulti(CStory* story, CSelection* selection) : CCmd(story, selection) {}
    // False (nothing added) for a range overlapping one added before.
    bool Add(size_t from, size_t to, std::wstring text);
    bool IsEmpty() const { return m_parts.empty(); }
    size_t GetCount() const { return m_parts.size(); }
    void SetIsSelectNewText(bool on) { m_selectNew = on; }
    std::wstring GetDescription() const override { return L"Replace"; }

protected:
    bool Apply() override;
    bool Unapply() override;
    bool Reapply() override;
    void TakeIn(const CCmd&) override {}

private:
    struct Part {
        size_t from;
        size_t to;
        std::wstring text;
        Kernel::CPtr<CCmdReplaceText> command;
    };
    // Last range first, so the earlier offsets stay valid.
    bool Run(bool first);

    std::vector<Part> m_parts; // in text order
    bool m_selectNew = false;
};

} // namespace Story
