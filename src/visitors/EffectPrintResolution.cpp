#include "visitors/EffectPrintResolution.h"

#include "document/core/AppSettingsSource.h"
#include "objects/DrawObject.h"
#include "visitors/EffectsVisitor.h"

EffectPrintResolution::EffectPrintResolution(KendrelDoc* document, int minimum)
    : Visitor(0, true), m_document(document), m_screenDpi(GetAppSettingInt(L"Effect Screen DPI", DrawEffect::kDefaultDpi)),
      m_minimum(minimum > 0 ? minimum : GetAppSettingInt(L"Effect Print DPI", 150))
{
}

EffectPrintResolution::~EffectPrintResolution()
{
    // The walk puts back only what this job raised, so objects deleted
    // since are never touched.
    VisitDocument(m_document);
}

int EffectPrintResolution::Run()
{
    m_printing = true;
    const int r = VisitDocument(m_document);
    m_printing = false;
    return r;
}

int EffectPrintResolution::VisitDrawObject(Visited<DrawObject> object)
{
    if (!EffectsVisitor::HasEffects(*object))
        return WALK_CONTINUE;
    if (m_printing) {
        if (object->GetDpi() < m_minimum) {
            m_raised.emplace(object, object->GetDpi());
            object->SetDpi(m_minimum);
            object->ScheduleEffectUpdate(0, false);
        }
        return WALK_CONTINUE;
    }
    if (m_raised.erase(object) && object->GetDpi() != m_screenDpi) {
        object->SetDpi(m_screenDpi);
        object->ScheduleEffectUpdate(EffectsVisitor::kUpdateDelayMs, false);
    }
    return WALK_CONTINUE;
}
