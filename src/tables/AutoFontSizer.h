#pragma once
// The font size of a field whose size is "Auto": the largest whole point
// size at which its text fits the field's rectangle, found by bisection and
// kept until the owner says the field changed.
#include "platform/geometry/O2DDblRect.h"

#include <string_view>

namespace OrvelGDI {
class CGDIFont;
class CRenderContext;
} // namespace OrvelGDI

class AutoFontSizer {
public:
    // The search runs over sizes up to this many points.
    static constexpr int kLargest = 1024;

    virtual ~AutoFontSizer() = default;

    // The size in points: the kept one when there is one, else the largest
    // size (at least 1) at which the text in the font's face is narrower and
    // lower than the rectangle. An empty rectangle is not measured: 0, and
    // nothing is kept.
    int GetFontSize(OrvelGDI::CRenderContext& rc, const O2DDblRect& rect, const OrvelGDI::CGDIFont& font,
                    std::wstring_view text);
    // The field's options or size changed: the next call searches again.
    void Invalidate() { m_cached = false; }
    bool IsCached() const { return m_cached; }

private:
    bool Fits(OrvelGDI::CRenderContext& rc, const O2DDblRect& rect, const OrvelGDI::CGDIFont& font,
              std::wstring_view text, int points) const;

    int m_cachedSize = 0;
    bool m_cached = false;
};
