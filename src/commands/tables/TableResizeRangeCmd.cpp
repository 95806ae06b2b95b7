#include "commands/tables/TableResizeRangeCmd.h"

void TableResizeRangeCmd::Apply()
{
    NotifyViews(kHintBefore);
    SaveSizes();
    ApplySizes(std::vector<int>(GetSizes().size(), m_size));
}
