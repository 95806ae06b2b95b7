#include "objects/text/ArtTextRenderer.h"

#include "objects/text/ArtTextObject.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLine.h"

#include <cmath>

bool ArtTextRenderer::Render()
{
    m_object.ComposeText();
    Story::CColumn* column = m_object.GetColumn(0);
    return !column || RenderColumn(*column, m_object.GetStory(0));
}

bool ArtTextRenderer::NeedsOutlines() const
{
    const O2DLtScale& scale = m_object.GetScale();
    if (std::fabs(scale.GetScaleX() - scale.GetScaleY()) > kStretchTolerance)
        return true;
    // The engine has no slant of its own; a device that cannot paint a
    // non-solid fill into text gets outlines.
    if (!GetTextFill().IsSolid() && !GetTextFill().IsNone() && (!GetRC() || GetRC()->GetDrawMode() != 0))
        return true;
    return HasVisibleOutline();
}

void ArtTextRenderCheck::FlushRun()
{
    if (GetPendingAdvance() > 0) {
        m_outlines = m_outlines || NeedsOutlines();
        m_transparency = m_transparency || GetTextTransparency() != nullptr;
    }
    ArtTextRenderer::FlushRun();
}

ArtTextBBox::ArtTextBBox(ArtTextObject& object) : ArtTextRenderer(object, nullptr)
{
    if (const Story::CColumn* column = object.GetColumn(0))
        m_rect = column->GetArea();
}

void ArtTextBBox::FlushRun()
{
    const Story::CLine* line = GetCurrentLine();
    if (line && GetPendingAdvance() > 0 && NeedsOutlines()) {
        // The run's box, grown by half the outline's width where it shows.
        const double grow = HasVisibleOutline() ? GetOutlineStyle().GetWidth() / 2 : 0;
        const double left = GetPendingLeft() - grow, right = GetPendingLeft() + GetPendingAdvance() + grow;
        const double top = line->baseline - line->ascent - grow, bottom = line->baseline + line->descent + grow;
        const CRect box(int32_t(std::floor(left)), int32_t(std::floor(top)), int32_t(std::ceil(right)),
                        int32_t(std::ceil(bottom)));
        if (m_rect.IsRectEmpty())
            m_rect = box;
        else
            m_rect.UnionRect(m_rect, box);
    }
    ArtTextRenderer::FlushRun();
}
