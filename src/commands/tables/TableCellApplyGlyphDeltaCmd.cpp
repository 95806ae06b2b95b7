#include "commands/tables/TableCellApplyGlyphDeltaCmd.h"

#include "platform/story/CStory.h"
#include "platform/table/CCell.h"

void TableCellApplyGlyphDeltaCmd::Apply()
{
    NotifyViews(kHintBefore);
    SaveCellStates();
    // Not on the undo stack: the saved cell states undo it.
    ForEachCell([this](Table::CCell& cell) {
        if (Story::CStory* story = cell.GetStory())
            story->ApplyDelta(0, story->GetLength(), m_change);
    });
    NotifyViews(kHintAfter);
}
