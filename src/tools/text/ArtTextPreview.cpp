#include "tools/text/ArtTextPreview.h"

#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CVectorRC.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStyleSheet.h"
#include "tools/ToolView.h"

#include <algorithm>

namespace {
// The preview's fill lets a fifth of what is under it through.
constexpr uint8_t kPreviewAlpha = 204;
constexpr int kUnitsPerInch = 72000;
} // namespace

void ArtTextPreview::Prepare(KendrelView* view, const Story::CRoot* root, uint32_t colour)
{
    Clear();
    m_view = view;
    m_colour = colour;
    Story::CGlyphAtts atts;
    if (root && root->GetStyleSheet())
        atts.Apply(root->GetStyleSheet()->GetDefaultGlyphAtts());
    m_fontHeight = atts.SizeIn(kUnitsPerInch);
    if (m_fontHeight <= 0)
        return;
    OrvelGDI::CVectorRC rc;
    rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(0)));
    rc.DrawString(OrvelGDI::CGDIFont(atts.fontName, m_fontHeight, atts.bold, atts.italic), O2DDblPoint(0, 0), L"A");
    rc.PopBrush();
    m_outline = rc.GetCurves();
}

O2DPolyCurve ArtTextPreview::Placed(const CRect& rect) const
{
    O2DPolyCurve letter = m_outline;
    if (m_fontHeight <= 0)
        return letter;
    const double scale = std::abs(rect.Height()) / m_fontHeight;
    O2DLtGeneral place(O2DLtScale(scale, scale));
    place.Combine(O2DLtTranslate(rect.left, rect.bottom));
    letter.Transform(place);
    return letter;
}

double ArtTextPreview::OnePixel() const
{
    if (!m_view)
        return 1;
    const CSize pixel = ToolView::ClientToPaper(m_view, CSize(1, 1));
    return std::max<double>(1, std::max(std::abs(pixel.cx), std::abs(pixel.cy)));
}

CRect ArtTextPreview::InvalidArea(const CRect& rect) const
{
    if (rect.Height() == 0 || IsEmpty())
        return CRect();
    const int32_t pixel = int32_t(std::ceil(OnePixel()));
    CRect area = rect;
    area.InflateRect(pixel, pixel);
    CRect letter = Placed(rect).GetBBox();
    letter.InflateRect(pixel, pixel);
    area.UnionRect(area, letter);
    return area;
}

void ArtTextPreview::Draw(OrvelGDI::CRenderContext& rc, const CRect& rect, bool invalidate)
{
    if (rect.Height() == 0 || IsEmpty())
        return;
    if (invalidate) {
        if (m_view)
            ToolView::InvalidatePaper(m_view, InvalidArea(rect));
        return;
    }
    rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(m_colour), OnePixel()));
    rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(m_colour), kPreviewAlpha));
    rc.PolyCurve(Placed(rect));
    rc.PopBrush();
    rc.PopPen();
}
