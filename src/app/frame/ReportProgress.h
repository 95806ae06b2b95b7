#pragma once
// Drives the program's progress indicator (the main frame's, while there is
// one) from work that has no window at hand and counts in 16-bit steps.
class FrameProgress;

// The main frame names its indicator while it lives; null takes it back.
void SetGlobalProgress(FrameProgress* progress);
FrameProgress* GetGlobalProgress();

// Sets the indicator to done as a percentage of total, both taken as
// 16-bit values; nothing when total is 0 or there is no indicator. False
// when nothing was set.
bool ReportProgress(unsigned done, unsigned total);
