#include "tables/AutoFontSizer.h"

#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CRenderContext.h"

using namespace OrvelGDI;

namespace {

// Document units of a point: 72000 to the inch.
constexpr double kUnitsPerPoint = 1000;

} // namespace

bool AutoFontSizer::Fits(CRenderContext& rc, const O2DDblRect& rect, const CGDIFont& font, std::wstring_view text,
                         int points) const
{
    const CGDIFont sized(font.GetFamily(), points * kUnitsPerPoint, font.IsBold(), font.IsItalic());
    const CTextExtent extent = rc.MeasureString(sized, text);
    return extent.width < rect.Width() && extent.Height() < rect.Height();
}

int AutoFontSizer::GetFontSize(CRenderContext& rc, const O2DDblRect& rect, const CGDIFont& font,
                               std::wstring_view text)
{
    if (m_cached)
        return m_cachedSize;
    if (!(rect.Width() > 0) || !(rect.Height() > 0))
        return 0;
    // The first size that does not fit lies in (low, high]; the answer is
    // the size below it, so the text drawn at it stays inside.
    int low = 0;
    int high = kLargest + 1;
    while (low + 1 < high) {
        const int mid = low + (high - low) / 2;
        if (Fits(rc, rect, font, text, mid))
            low = mid;
        else
            high = mid;
    }
    m_cachedSize = low < 1 ? 1 : low;
    m_cached = true;
    return m_cachedSize;
}
