#include "commands/objects/EffectsCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

namespace {

ObStyleAttBools EffectAttributes()
{
    ObStyleAttBools attributes;
    attributes.SetDefaults();
    for (uint32_t id = EffectsCmd::kFirstEffectAttribute; id <= EffectsCmd::kLastEffectAttribute; ++id)
        attributes.Add(id);
    return attributes;
}

void Refresh(DrawObject& object)
{
    object.Invalidate(DrawObject::kInvalidateDelay);
    object.ScheduleEffectUpdate(0, false);
}

} // namespace

EffectsCmd::EffectsCmd(const CLayerEffects& effects, const CRect*) : m_effects(effects), m_styles(EffectAttributes()) {}

void EffectsCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (const Selection::Entry& e : GetSelection()->GetEntries()) {
        const CLayerEffects* own = e.object ? e.object->GetLayerEffects(false) : nullptr;
        m_saved.push_back(own ? *own : CLayerEffects());
    }
    m_styles.Detach(*GetSelection(), true);
    Redo();
}

void EffectsCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (const Selection::Entry& e : GetSelection()->GetEntries()) {
        if (!e.object || !e.object->CanHaveEffects())
            continue;
        if (CLayerEffects* effects = e.object->EditLayerEffects(true))
            effects->SetEffects(m_effects);
        e.object->UpdateEffectScale();
        Refresh(*e.object);
    }
    m_styles.Detach(*GetSelection(), false);
    NotifyViews(CmdHint::kShowFeedback);
}

void EffectsCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const auto& entries = GetSelection()->GetEntries();
    for (size_t i = 0; i < entries.size() && i < m_saved.size(); ++i) {
        DrawObject* o = entries[i].object;
        if (!o)
            continue;
        if (CLayerEffects* effects = o->EditLayerEffects(true))
            effects->SetEffects(m_saved[i]);
        Refresh(*o);
    }
    m_styles.Restore(*GetSelection());
    NotifyViews(CmdHint::kShowFeedback);
}
