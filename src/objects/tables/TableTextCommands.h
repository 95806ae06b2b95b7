#pragma once
// Text commands run on the text of table cells: the calendar's day texts
// and the table commands change cells' text this way, one undoable step
// each, or inside a group that makes several changes one step.
#include "platform/kernel/CRefCount.h"

#include <cstddef>
#include <functional>

namespace Story {
class CCmd;
class CCmdGroup;
class CSelection;
class CStory;
} // namespace Story
namespace Table {
class CCell;
}

namespace TableTextCommands {

// Makes the command for a range of the story, with the selection it leaves.
using MakeCmd = std::function<Kernel::CPtr<Story::CCmd>(Story::CStory& story, Story::CSelection& selection,
                                                        size_t from, size_t to)>;

// The command over the whole text of the cell: done through the group when
// one is given (which keeps it), else done on its own. False when the cell
// has no text story or the command did nothing.
bool RunTextCmdOnCell(const MakeCmd& make, Table::CCell& cell, Story::CCmdGroup* group);
// The same over each range of the selection, in order.
bool RunTextCmdOnSelection(const MakeCmd& make, Story::CSelection& selection, Story::CCmdGroup* group);

} // namespace TableTextCommands
