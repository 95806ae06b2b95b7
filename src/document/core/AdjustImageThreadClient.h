#pragma once
// Who waits for an image adjustment (a picture, the image-effects dialog).
// A client going away cancels its jobs: their results then go nowhere.
#include <memory>

namespace Kernel {
class CBaseBitmap;
}

class AdjustImageThreadClient {
public:
    virtual ~AdjustImageThreadClient();
    // The adjusted picture; null when the adjustment failed.
    virtual void OnAdjustedImage(std::unique_ptr<Kernel::CBaseBitmap> result) = 0;
};
