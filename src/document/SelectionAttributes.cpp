#include "document/SelectionAttributes.h"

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
