#include "commands/objects/PictureFrameLayout.h"

#include "objects/PictureObject.h"
#include "objects/WrapOutline.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyCurve.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kIndexFlags[9] = {17, 18, 20, 33, 34, 36, 65, 66, 68};
constexpr double kScaleTolerance = 1e-6;

bool SameScale(const PictureObject& picture, double sx, double sy)
{
    return std::fabs(std::fabs(picture.GetScale().GetScaleX()) - sx) <= kScaleTolerance &&
           std::fabs(std::fabs(picture.GetScale().GetScaleY()) - sy) <= kScaleTolerance;
}

} // namespace

int PictureFrameLayout::FlagsFromIndex(int index)
{
    return index >= 0 && index < 9 ? kIndexFlags[index] : 0;
}

int PictureFrameLayout::IndexFromFlags(int flags)
{
    for (int i = 0; i < 9; ++i)
        if (kIndexFlags[i] == flags)
            return i;
    return -1;
}

bool PictureFrameLayout::HasImage(const PictureObject& picture)
{
    const CSize size = picture.GetObjectSize();
    return picture.GetResource() != nullptr && size.cx > 0 && size.cy > 0;
}

CRect PictureFrameLayout::ImageBox(const PictureObject& picture)
{
    const CSize size = picture.GetObjectSize();
    return picture.GetScale().Applied(CRect(0, 0, size.cx, size.cy)).Normalized();
}

CRect PictureFrameLayout::FrameBox(const PictureObject& picture)
{
    const O2DPolyCurve& clip = picture.GetClipArea();
    return clip.HasPoints() ? clip.GetBBox().Normalized() : ImageBox(picture);
}

void PictureFrameLayout::ClearFitFlags(DrawObject& picture)
{
    picture.SetNoScale(false);
    picture.SetStretchToFit(false);
    picture.SetScaleToFitMin(false);
    picture.SetScaleToFitMax(false);
}

void PictureFrameLayout::MoveImage(PictureObject& picture, const O2DLtGeneral& move)
{
    const O2DLtGeneral back = move.GetInverse();
    O2DPolyCurve clip = picture.GetClipArea();
    if (clip.HasPoints()) {
        clip.Transform(back);
        picture.SetClipArea(clip, true);
    }
    WrapOutline wrap = picture.GetWrapOutline();
    wrap.Transform(back);
    picture.SetWrapOutline(wrap);
    O2DLtGeneral placed = move;
    placed *= picture.GetTransform();
    picture.SetTransform(placed);
    picture.InvalidateBounds();
    picture.Invalidate(DrawObject::kInvalidateDelay);
}

void PictureFrameLayout::ScaleImage(PictureObject& picture, int32_t width, int32_t height)
{
    const CRect old = ImageBox(picture);
    // An image with no extent has no scale that gives it one.
    if (old.Width() <= 0 || old.Height() <= 0 || width <= 0 || height <= 0)
        return;
    const CPoint c = old.CenterPoint();
    const CRect wanted(c.x - width / 2, c.y - height / 2, c.x - width / 2 + width, c.y - height / 2 + height);
    const O2DLtScale& s = picture.GetScale();
    picture.SetScale(O2DLtScale(s.GetScaleX() * width / old.Width(), s.GetScaleY() * height / old.Height()));
    const CRect now = ImageBox(picture);
    MoveImage(picture, O2DLtGeneral(O2DLtTranslate(wanted.left - now.left, wanted.top - now.top)));
    ClearFitFlags(picture);
}

void PictureFrameLayout::FitTo(PictureObject& picture, const CRect& frame, CSize size)
{
    if (!HasImage(picture))
        return;
    if (!picture.GetClipArea().HasPoints()) {
        O2DPolyCurve box;
        box.AddRect(frame);
        picture.SetClipArea(box, true);
    }
    ScaleImage(picture, size.cx, size.cy);
}

void PictureFrameLayout::ShowNaturalSize(PictureObject& picture, const CRect& frame)
{
    FitTo(picture, frame, picture.GetNaturalSize());
    picture.SetNoScale(true);
}

void PictureFrameLayout::StretchToFrame(PictureObject& picture, const CRect& frame)
{
    FitTo(picture, frame, CSize(frame.Width(), frame.Height()));
    picture.SetStretchToFit(true);
}

void PictureFrameLayout::ScaleToFit(PictureObject& picture, const CRect& frame, bool cover)
{
    const CSize base = picture.GetObjectSize();
    if (base.cx > 0 && base.cy > 0 && frame.Width() > 0 && frame.Height() > 0) {
        const double x = double(base.cx) / base.cy;
        const double fw = frame.Width();
        const double fh = frame.Height();
        // Matching the width when the frame is relatively wider covers it;
        // matching the height fits inside it.
        const bool wider = fw / base.cx > fh / base.cy;
        const bool matchWidth = cover == wider;
        const CSize size = matchWidth ? CSize(frame.Width(), static_cast<int32_t>(std::lround(fw / x)))
                                      : CSize(static_cast<int32_t>(std::lround(fh * x)), frame.Height());
        FitTo(picture, frame, size);
    }
    if (cover)
        picture.SetScaleToFitMax(true);
    else
        picture.SetScaleToFitMin(true);
}

void PictureFrameLayout::ZoomImage(PictureObject& picture, const CRect&, double factor)
{
    const CRect box = ImageBox(picture);
    ScaleImage(picture, static_cast<int32_t>(std::lround(box.Width() * factor)),
               static_cast<int32_t>(std::lround(box.Height() * factor)));
    picture.SetFrameAlignment(-1);
}

void PictureFrameLayout::PanImage(PictureObject& picture, CSize offset)
{
    // The page move, seen from the picture's own coordinates.
    const O2DLtGeneral local = picture.GetLocalTransform();
    O2DLtGeneral move = local;
    move *= O2DLtTranslate(offset.cx, offset.cy);
    move *= local.GetInverse();
    MoveImage(picture, move);
    picture.SetFrameAlignment(-1);
}

void PictureFrameLayout::RotateImage(PictureObject& picture, int quarterTurns)
{
    const CPoint c = FrameBox(picture).CenterPoint();
    const double angle = std::numbers::pi / 2 * quarterTurns;
    O2DLtGeneral move(O2DLtTranslate(-c.x, -c.y));
    move *= O2DLtRotate(angle);
    move *= O2DLtTranslate(c.x, c.y);
    MoveImage(picture, move);
    ClearFitFlags(picture);
    picture.SetFrameAlignment(-1);
}

void PictureFrameLayout::AlignImage(PictureObject& picture, const CRect& frame, int flags)
{
    if (flags == 0)
        return;
    if (HasImage(picture)) {
        const CRect box = ImageBox(picture);
        int32_t dx = 0;
        int32_t dy = 0;
        if (flags & 1)
            dx = frame.left - box.left;
        else if (flags & 2)
            dx = frame.left + (frame.Width() - box.Width()) / 2 - box.left;
        else if (flags & 4)
            dx = frame.right - box.right;
        if (flags & 16)
            dy = frame.top - box.top;
        else if (flags & 32)
            dy = frame.top + (frame.Height() - box.Height()) / 2 - box.top;
        else if (flags & 64)
            dy = frame.bottom - box.bottom;
        if (dx != 0 || dy != 0)
            MoveImage(picture, O2DLtGeneral(O2DLtTranslate(dx, dy)));
    }
    picture.SetFrameAlignment(IndexFromFlags(flags));
}

bool PictureFrameLayout::IsStretched(const PictureObject& picture, const CRect& frame)
{
    if (!HasImage(picture))
        return picture.GetStretchToFit();
    const CSize base = picture.GetObjectSize();
    return SameScale(picture, double(frame.Width()) / base.cx, double(frame.Height()) / base.cy);
}

bool PictureFrameLayout::IsFitted(const PictureObject& picture, const CRect& frame, bool maximum)
{
    if (!HasImage(picture))
        return maximum ? picture.GetScaleToFitMax() : picture.GetScaleToFitMin();
    if (frame.Height() <= 0)
        return false;
    const CSize base = picture.GetObjectSize();
    const bool frameWider = std::fabs(double(frame.Width()) / frame.Height()) >= std::fabs(double(base.cx) / base.cy);
    const bool matchWidth = maximum == frameWider;
    const double s = matchWidth ? double(frame.Width()) / base.cx : double(frame.Height()) / base.cy;
    return SameScale(picture, s, s);
}

int PictureFrameLayout::MeasureAlignment(const PictureObject& picture, const CRect& frame)
{
    const CRect box = ImageBox(picture);
    int flags = 0;
    if (std::abs(box.left + box.right - frame.left - frame.right) <= 2)
        flags |= 2;
    else if (std::abs(frame.left - box.left) <= 1)
        flags |= 1;
    else if (std::abs(frame.right - box.right) <= 1)
        flags |= 4;
    if (std::abs(box.top + box.bottom - frame.top - frame.bottom) <= 2)
        flags |= 32;
    else if (std::abs(frame.top - box.top) <= 1)
        flags |= 16;
    else if (std::abs(frame.bottom - box.bottom) <= 1)
        flags |= 64;
    return flags;
}
