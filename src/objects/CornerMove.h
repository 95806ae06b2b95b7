#pragma once
// For objects that are moved but never stretched (their size is their own):
// the move that takes the object's corner, at `local`'s translation, where
// `t` sends it, so that `t` and its inverse bring the object back. With
// `resize`, none along an axis `t` scales.
#include "platform/geometry/O2DLtGeneral.h"

inline O2DLtGeneral CornerMove(const O2DLtGeneral& local, const O2DLtBase& t, bool resize)
{
    const double x = local.GetM13(), y = local.GetM23();
    double dx = t.GetM11() * x + t.GetM12() * y + t.GetM13() - x;
    double dy = t.GetM21() * x + t.GetM22() * y + t.GetM23() - y;
    if (resize) {
        if (t.GetM11() != 1)
            dx = 0;
        if (t.GetM22() != 1)
            dy = 0;
    }
    return O2DLtGeneral(1, 0, dx, 0, 1, dy);
}
