#include "visitors/EffectsVisitor.h"

#include "objects/DrawObject.h"
#include "platform/raster/effects/CLayerEffects.h"

bool EffectsVisitor::HasEffects(DrawObject& object)
{
    const CLayerEffects* effects = object.GetLayerEffects(false);
    return effects && effects->IsAnyEnabled();
}

int EffectsVisitor::RunForDocument(KendrelDoc* document, int dpi)
{
    m_targetDpi = dpi;
    return VisitDocument(document);
}

int EffectsVisitor::RunForPage(Spread* spread, int dpi)
{
    m_targetDpi = dpi;
    return VisitPageContent(spread);
}

int EffectsVisitor::RefreshAll(KendrelDoc* document)
{
    m_refreshAll = true;
    return VisitDocument(document);
}

int EffectsVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!HasEffects(*object))
        return WALK_CONTINUE;
    bool due = m_refreshAll;
    if (m_targetDpi > 0 && object->GetDpi() != m_targetDpi) {
        object->SetDpi(m_targetDpi);
        due = true;
    }
    if (due)
        object->ScheduleEffectUpdate(kUpdateDelayMs, false);
    return WALK_CONTINUE;
}

// Unlike the framework's default, the warped object is walked too.
int EffectsVisitor::VisitWarpObject(Visited<WarpObject> object)
{
    return VisitDrawObject(object.As<DrawObject>());
}
