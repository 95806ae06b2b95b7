#include "commands/tables/TableDistributeCellsCmd.h"

#include <numeric>

void TableDistributeCellsCmd::Apply()
{
    NotifyViews(kHintBefore);
    SaveSizes();
    std::vector<int> sizes = GetSizes();
    if (!sizes.empty()) {
        const long long total = std::accumulate(sizes.begin(), sizes.end(), 0LL);
        const int each = static_cast<int>(total / static_cast<long long>(sizes.size()));
        std::fill(sizes.begin(), sizes.end(), each);
    }
    ApplySizes(sizes);
}
