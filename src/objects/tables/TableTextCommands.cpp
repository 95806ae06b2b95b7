#include "objects/tables/TableTextCommands.h"

#include "platform/story/CCmd.h"
#include "platform/story/CCmdGroup.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/table/CCell.h"

namespace TableTextCommands {

bool RunTextCmdOnSelection(const MakeCmd& make, Story::CSelection& selection, Story::CCmdGroup* group)
{
    Story::CStory* story = selection.GetStory();
    if (!story)
        return false;
    bool done = false;
    for (const Story::CSelection::Range& range : selection.GetRanges()) {
        Kernel::CPtr<Story::CCmd> command = make(*story, selection, range.from, range.to);
        if (!command)
            continue;
        done |= group ? group->AddDo(command.get()) : command->Do();
    }
    return done;
}

bool RunTextCmdOnCell(const MakeCmd& make, Table::CCell& cell, Story::CCmdGroup* group)
{
    Story::CStory* story = cell.GetStory();
    if (!story)
        return false;
    Kernel::CPtr<Story::CSelection> selection(new Story::CSelection(story));
    selection->SetRange(0, story->GetLength());
    return RunTextCmdOnSelection(make, *selection, group);
}

} // namespace TableTextCommands
