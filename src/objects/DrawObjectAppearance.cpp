// Fills, line style and decoration. The pen fill and the line style are kept
// in step: while one is none the other is too, and the last visible one of
// each is remembered to be given back.
#include "objects/DrawObject.h"

#include "attributes/Border.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CLineStyleNone.h"

#include <cmath>

using namespace OrvelGDI;

namespace {

template <class T>
bool IsNoneOrAbsent(const DefaultedAttribute<T>& p)
{
    return !p || p->IsNone();
}

const CLineStyle& NullLineStyle()
{
    static const CLineStyleNone none;
    return none;
}

} // namespace

void DrawObject::SetPenFill(const CFill& fill)
{
    if (m_penFill && *m_penFill == fill)
        return;
    if (m_penFill && !m_penFill->IsNone())
        m_rememberedPenFill = std::move(m_penFill);
    m_penFill = fill.Clone();
    Invalidate();
    const bool penNone = m_penFill->IsNone();
    if (penNone != IsNoneOrAbsent(m_lineStyle)) {
        if (penNone)
            SetLineStyle(CLineStyleNone());
        else if (m_rememberedLineStyle)
            SetLineStyle(*m_rememberedLineStyle);
    }
}

void DrawObject::SetLineStyle(const CLineStyle& style)
{
    if (m_lineStyle && *m_lineStyle == style)
        return;
    if (m_lineStyle && !m_lineStyle->IsNone())
        m_rememberedLineStyle = std::move(m_lineStyle);
    m_lineStyle = style.Clone();
    Invalidate();
    const bool lineNone = m_lineStyle->IsNone();
    if (lineNone != IsNoneOrAbsent(m_penFill)) {
        if (lineNone)
            SetPenFill(CFillNone());
        else if (m_rememberedPenFill)
            SetPenFill(*m_rememberedPenFill);
    }
}

void DrawObject::RestorePenAndLine(const CFill& pen, const CLineStyle& line)
{
    m_penFill = pen.Clone();
    m_lineStyle = line.Clone();
    Invalidate();
}

void DrawObject::LoseBrushShade()
{
    if (m_brushFill && m_brushFill->GetShade() != 0)
        m_brushFill = CFill::LoseShadeFill(m_brushFill.Release());
}

void DrawObject::SetPenTransparency(const CFill& fill) { m_penTransparency = fill.Clone(); }
void DrawObject::SetBrushFill(const CFill& fill) { m_brushFill = fill.Clone(); }
void DrawObject::SetBrushTransparency(const CFill& fill) { m_brushTransparency = fill.Clone(); }
void DrawObject::SetSecondFill(const CFill& fill) { m_secondFill = fill.Clone(); }
void DrawObject::SetSecondTransparency(const CFill& fill) { m_secondTransparency = fill.Clone(); }

const CFill* DrawObject::GetBrushTransparency() const
{
    return IsNoneOrAbsent(m_brushTransparency) ? nullptr : m_brushTransparency.get();
}

const CFill& DrawObject::GetEffectivePenFill() const
{
    return IsNoneOrAbsent(m_lineStyle) || !m_penFill ? CFill::GetNull() : *m_penFill;
}

const CLineStyle& DrawObject::GetEffectiveLineStyle() const
{
    return IsNoneOrAbsent(m_penFill) || !m_lineStyle ? NullLineStyle() : *m_lineStyle;
}

void DrawObject::InflateByLine(CRect& r, bool outward) const
{
    const CLineStyle& line = GetEffectiveLineStyle();
    if (line.IsNone())
        return;
    const auto w = static_cast<int32_t>(std::lround(line.GetWidth()));
    const int32_t d = outward ? w : -w;
    r.left -= d;
    r.top -= d;
    r.right += d;
    r.bottom += d;
}

bool DrawObject::GetLineMargin(CSize& margin) const
{
    const CLineStyle& line = GetEffectiveLineStyle();
    if (line.IsNone())
        return false;
    const auto w = static_cast<int32_t>(std::lround(2 * line.GetWidth()));
    margin = CSize(w, w);
    return true;
}

bool DrawObject::HasVisibleAppearance() const
{
    if (!IsNoneOrAbsent(m_brushFill))
        return true;
    const CLineStyle& line = GetEffectiveLineStyle();
    if (!GetEffectivePenFill().IsNone() && !line.IsNone() && line.GetWidth() > 0)
        return true;
    if (m_border && m_border->GetWidth() > 0 && m_border->HasPictures())
        return true;
    return m_decoration != nullptr;
}

void DrawObject::SetDecoration(const DrawObject* decoration)
{
    if (decoration == m_decoration.get())
        return;
    m_decoration = decoration ? decoration->Clone(false) : nullptr;
    Invalidate();
}

std::unique_ptr<DrawObject> DrawObject::TakeDecoration()
{
    std::unique_ptr<DrawObject> d = std::move(m_decoration);
    if (!d)
        return nullptr;
    d->Transform(GetTotalTransform());
    Invalidate();
    return d;
}

void DrawObject::PutDecoration(std::unique_ptr<DrawObject> decoration)
{
    if (decoration)
        decoration->Transform(GetTotalTransform().GetInverse());
    m_decoration = std::move(decoration);
    Invalidate();
}

std::unique_ptr<DrawObject> DrawObject::DetachDecoration()
{
    if (!m_decoration)
        return nullptr;
    std::unique_ptr<DrawObject> copy = m_decoration->Clone(false);
    copy->Transform(GetTotalTransform());
    SetDecoration(nullptr);
    return copy;
}

void DrawObject::ReattachDecoration(std::unique_ptr<DrawObject> decoration)
{
    if (!decoration)
        return;
    decoration->Transform(GetTotalTransform().GetInverse());
    SetDecoration(decoration.get());
}
