#pragma once
// How a picture's image sits in its frame. The frame is the clip curve; the
// image is the picture's natural rectangle under its scale, both in the
// picture's own coordinates. Moving the image moves the picture and gives
// the clip curve and wrap outline the opposite move, so the frame stays on
// the page. Frame boxes are in the picture's own coordinates.
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"

class DrawObject;
class O2DLtGeneral;
class PictureObject;

class PictureFrameLayout {
public:
    // Alignment flags: horizontal 1 left, 2 centre, 4 right; vertical 16
    // top, 32 middle, 64 bottom. The picture keeps an index 0..8 (-1 none).
    static int FlagsFromIndex(int index);
    static int IndexFromFlags(int flags);

    // The clip curve's box, or the image box when the picture is not cropped.
    static CRect FrameBox(const PictureObject& picture);
    static CRect ImageBox(const PictureObject& picture);
    static bool HasImage(const PictureObject& picture);

    static void ClearFitFlags(DrawObject& picture);
    static void ShowNaturalSize(PictureObject& picture, const CRect& frame);
    static void StretchToFrame(PictureObject& picture, const CRect& frame);
    static void ScaleToFit(PictureObject& picture, const CRect& frame, bool cover);
    // The image box becomes width x height about its centre.
    static void ScaleImage(PictureObject& picture, int32_t width, int32_t height);
    static void ZoomImage(PictureObject& picture, const CRect& frame, double factor);
    // The offset is in the page's coordinates (a drag's).
    static void PanImage(PictureObject& picture, CSize offset);
    static void RotateImage(PictureObject& picture, int quarterTurns);
    static void AlignImage(PictureObject& picture, const CRect& frame, int flags);

    static bool IsStretched(const PictureObject& picture, const CRect& frame);
    static bool IsFitted(const PictureObject& picture, const CRect& frame, bool maximum);
    static int MeasureAlignment(const PictureObject& picture, const CRect& frame);

private:
    // The image moves by `move` in the picture's own coordinates.
    static void MoveImage(PictureObject& picture, const O2DLtGeneral& move);
    static void FitTo(PictureObject& picture, const CRect& frame, CSize size);
};
