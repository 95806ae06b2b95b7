#pragma once
// The recording context that the 3-D object draws a flat object into to get
// its outlines and paints: it records as the plain recording context does,
// except that a picture becomes a shape filled with the picture, namely its
// rectangle, or the traced outline of its visible pixels when the picture
// has transparent parts.
#include "platform/graphics/CVectorRC.h"

class KendrelVectorRC : public OrvelGDI::CVectorRC {
public:
    // Pictures are recorded as a placeholder box (the rectangle, unfilled)
    // while this flag is set, as they are in picture mode 2.
    static constexpr uint32_t kRCPictureBoxes = 0x4;
    static constexpr int kPictureModeBoxes = 2;

    KendrelVectorRC() = default;

protected:
    bool RecordBitmap(const OrvelGDI::CLtBitmap& bitmap, double left, double top, double right,
                      double bottom) override;
};
