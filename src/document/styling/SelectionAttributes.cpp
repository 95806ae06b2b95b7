#include "document/styling/SelectionAttributes.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleAtt_LineStyle.h"
#include "commands/CmdTransaction.h"
#include "document/styling/AppearanceCmd.h"

#include <memory>

#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"

namespace {

// A group answers with the first fill of its members that is not none, the
// none fill when all of them had none, nothing when none had a fill at all.
const OrvelGDI::CFill* ObjectFill(DrawObject& object, bool& sawNone)
{
    if (object.IsGroup()) {
        for (Tree* t = object.GetFirstChild(); t; t = t->GetNextSibling()) {
            auto* member = dynamic_cast<DrawObject*>(t);
            if (!member)
                continue;
            if (const OrvelGDI::CFill* fill = ObjectFill(*member, sawNone); fill && !fill->IsNone())
                return fill;
        }
        return nullptr;
    }
    if (!object.CanHaveFill())
        return nullptr;
    const OrvelGDI::CFill* fill = object.GetBrushFill();
    if (fill && fill->IsNone())
        sawNone = true;
    return fill;
}

SelectionAttributes::LinePair ObjectLine(DrawObject& object, bool& sawComplete)
{
    if (!object.CanHaveLine())
        return {};
    if (object.IsGroup()) {
        for (Tree* t = object.GetFirstChild(); t; t = t->GetNextSibling())
            if (auto* member = dynamic_cast<DrawObject*>(t)) {
                SelectionAttributes::LinePair pair = ObjectLine(*member, sawComplete);
                if (pair.IsSet())
                    return pair;
            }
        return {};
    }
    SelectionAttributes::LinePair pair{&object.GetEffectiveLineStyle(), &object.GetEffectivePenFill()};
    sawComplete = true;
    return pair;
}

} // namespace

bool SelectionAttributes::LinePair::IsSet() const
{
    return style && fill && !style->IsNone() && !fill->IsNone();
}

SelectionAttributes::LinePair SelectionAttributes::NonePair()
{
    return {&OrvelGDI::CLineStyle::GetNull(), &OrvelGDI::CFill::GetNull()};
}

bool SelectionAttributes::IsMultiple() const
{
    return m_forceMultiple || (m_selection && m_selection->IsGroupLike());
}

const OrvelGDI::CFill* SelectionAttributes::GetObjectsFill() const
{
    if (!m_selection)
        return nullptr;
    bool sawNone = false;
    for (const Selection::Entry& e : m_selection->GetEntries()) {
        const OrvelGDI::CFill* fill = ObjectFill(*e.object, sawNone);
        // A none fill that carries a shade still says something.
        if (fill && (!fill->IsNone() || fill->GetShade() != 0))
            return fill;
    }
    return sawNone ? &OrvelGDI::CFill::GetNull() : nullptr;
}

SelectionAttributes::LinePair SelectionAttributes::GetObjectsLine() const
{
    if (!m_selection || m_selection->IsEmpty())
        return {};
    bool sawComplete = false;
    for (const Selection::Entry& e : m_selection->GetEntries()) {
        LinePair pair = ObjectLine(*e.object, sawComplete);
        if (pair.IsSet())
            return pair;
    }
    return sawComplete ? NonePair() : LinePair{};
}

const OrvelGDI::CLineStyle* SelectionAttributes::GetLineStyle() const
{
    const LinePair pair = GetObjectsLine();
    if (pair.IsSet())
        return pair.style;
    if (pair.style && pair.fill)
        return &OrvelGDI::CLineStyle::GetNull();
    return nullptr;
}

const OrvelGDI::CFill* SelectionAttributes::GetTransparency(int kind) const
{
    DrawObject* first = m_selection ? m_selection->GetObjectAt(0) : nullptr;
    if (!first)
        return nullptr;
    switch (kind) {
    case 0: return first->GetBrushTransparency();
    case 2: return first->GetPenTransparency();
    default: return nullptr;
    }
}

bool SelectionAttributes::Run(const std::wstring& description, const std::function<void(DrawObject&)>& change)
{
    if (!m_selection || m_selection->IsEmpty())
        return false;
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new AppearanceCmd(description, change)), *m_selection, m_useStack);
    return true;
}

bool SelectionAttributes::ApplyFill(const OrvelGDI::CFill& fill, int kind)
{
    if (kind == 4)
        kind = 0;
    std::shared_ptr<const OrvelGDI::CFill> copy = fill.Clone();
    if (kind == 0)
        return Run(L"Fill", [copy](DrawObject& o) {
            if (o.CanHaveFill())
                o.SetBrushFill(*copy);
        });
    if (kind == 2)
        return Run(L"Line Colour", [copy](DrawObject& o) {
            if (o.CanHaveLine())
                o.SetPenFill(*copy);
        });
    return false;
}

bool SelectionAttributes::ApplyTransparency(const OrvelGDI::CFill& fill, int kind)
{
    std::shared_ptr<const OrvelGDI::CFill> copy = fill.Clone();
    if (kind == 0)
        return Run(L"Object Transparency", [copy](DrawObject& o) { o.SetBrushTransparency(*copy); });
    if (kind == 2)
        return Run(L"Line Transparency", [copy](DrawObject& o) { o.SetPenTransparency(*copy); });
    return false;
}

bool SelectionAttributes::ApplyLine(const OrvelGDI::CLineStyle& style, unsigned changeFlags)
{
    std::shared_ptr<const OrvelGDI::CLineStyle> copy = style.Clone();
    const std::wstring description = changeFlags == OrvelGDI::kLineWeight ? L"Line Weight" : L"Set Line Style";
    return Run(description, [copy, changeFlags](DrawObject& o) {
        if (!o.CanHaveLine())
            return;
        const OrvelGDI::CLineStyle& current = o.GetLineStyle() ? *o.GetLineStyle() : *copy;
        o.SetLineStyle(*OrvelGDI::CLineStyle::SetMasked(current, *copy, changeFlags));
    });
}

bool SelectionAttributes::ApplyAttributes(const ObStyle& style)
{
    std::shared_ptr<const ObStyle> copy = std::make_shared<ObStyle>(style);
    return Run(L"Apply Object Style", [copy](DrawObject& o) {
        for (const auto& att : copy->GetAtts()) {
            if (auto* fill = dynamic_cast<const ObStyleAtt_BrushFill*>(att.get()); fill && fill->GetFill()) {
                if (o.CanHaveFill())
                    o.SetBrushFill(*fill->GetFill());
            } else if (auto* t = dynamic_cast<const ObStyleAtt_BrushTransparency*>(att.get()); t && t->GetFill()) {
                o.SetBrushTransparency(*t->GetFill());
            } else if (auto* line = dynamic_cast<const ObStyleAtt_LineFill*>(att.get()); line && line->GetFill()) {
                if (o.CanHaveLine())
                    o.SetPenFill(*line->GetFill());
            } else if (auto* lt = dynamic_cast<const ObStyleAtt_LineTransparency*>(att.get()); lt && lt->GetFill()) {
                o.SetPenTransparency(*lt->GetFill());
            } else if (auto* ls = dynamic_cast<const ObStyleAtt_LineStyle*>(att.get()); ls && ls->GetLineStyle()) {
                if (o.CanHaveLine())
                    o.SetLineStyle(*ls->GetLineStyle());
            }
        }
        o.SetObjectStyle(new ObStyle(*copy));
    });
}
