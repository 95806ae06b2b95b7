#include "app/frame/ReportProgress.h"

#include "app/frame/FrameProgress.h"

#include <atomic>
#include <cstdint>

namespace {
std::atomic<FrameProgress*> g_progress{nullptr};
} // namespace

void SetGlobalProgress(FrameProgress* progress)
{
    g_progress.store(progress);
}

FrameProgress* GetGlobalProgress()
{
    return g_progress.load();
}

bool ReportProgress(unsigned done, unsigned total)
{
    const auto done16 = static_cast<uint16_t>(done);
    const auto total16 = static_cast<uint16_t>(total);
    FrameProgress* progress = GetGlobalProgress();
    if (total16 == 0 || !progress)
        return false;
    ProgressHint hint;
    hint.position = static_cast<int>(static_cast<uint32_t>(done16) * 100 / total16);
    progress->SetProgressPos(hint);
    return true;
}
