#include "ui/OpacityPercentToByte.h"

int OpacityPercentToByte(int percent)
{
    // Single precision as the gradient dialog has always used; truncation
    // toward zero makes negative percents round towards zero too.
    const float scaled = static_cast<float>(percent / 100.0 * 255.0);
    return static_cast<int>(scaled + 0.5f);
}
