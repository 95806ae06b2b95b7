#pragma once

// An opacity percentage as a byte, rounding halves up (0 -> 0, 50 -> 128, 100 -> 255).
int OpacityPercentToByte(int percent);
