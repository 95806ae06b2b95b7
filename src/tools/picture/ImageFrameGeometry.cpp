#include "tools/picture/ImageFrameGeometry.h"

#include <cmath>

namespace {

int32_t ClampAxis(int32_t frameLow, int32_t frameHigh, int32_t low, int32_t high, int32_t offset)
{
    const int32_t movedLow = low + offset, movedHigh = high + offset;
    if (high - low < frameHigh - frameLow) {
        if (movedLow < frameLow)
            return frameLow - low;
        if (movedHigh > frameHigh)
            return frameHigh - high;
        return offset;
    }
    if (movedLow > frameLow)
        return frameLow - low;
    if (movedHigh < frameHigh)
        return frameHigh - high;
    return offset;
}

} // namespace

namespace ImageFrameGeometry {

CPoint ClampImageOffset(const CRect& frame, const CRect& image, CPoint offset)
{
    return {ClampAxis(frame.left, frame.right, image.left, image.right, offset.x),
            ClampAxis(frame.top, frame.bottom, image.top, image.bottom, offset.y)};
}

double ZoomFactor(int dyPixels) { return std::pow(2.0, -dyPixels / 100.0); }

} // namespace ImageFrameGeometry
