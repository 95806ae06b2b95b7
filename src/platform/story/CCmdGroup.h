#pragma once
// Several commands as one step (Replace All): each is done as it is added,
// since each one's positions depend on the edits before it; the group then
// counts as done, undoes them last to first and redoes them in order.

#include "platform/story/CCmd.h"

#include <vector>

namespace Story {

class CCmdGroup : public CCmd {
public:
    // The story is the one the group starts in (commands may edit others).
    CCmdGroup(CStory* story, CSelection* selection, std::wstring description);

    // Does the command and keeps it; false (and it is not kept) when it
    // could not be done. Only before the group itself is done.
    bool AddDo(CCmd* command);
    size_t GetCount() const { return m_commands.size(); }
    std::wstring GetDescription() const override { return m_description; }

protected:
    bool Apply() override;
    bool Unapply() override;
    bool Reapply() override;
    void TakeIn(const CCmd&) override {}

private:
    std::vector<Kernel::CPtr<CCmd>> m_commands;
    std::wstring m_description;
};

} // namespace Story
