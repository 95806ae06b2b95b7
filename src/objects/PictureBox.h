#pragma once
// The box that stands in for a picture that cannot be shown: a white
// rectangle with its diagonals, and the picture's file name when there is one.

#include "platform/geometry/CRect.h"

#include <string>

namespace OrvelGDI {
class CRenderContext;
}

class PictureBox {
public:
    static constexpr int32_t kInset = 1000;
    // The box inside rect (document units), one device pixel wide lines.
    static void Draw(OrvelGDI::CRenderContext& rc, const CRect& rect, const std::wstring& name = {});
};
