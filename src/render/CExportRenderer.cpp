#include "render/CExportRenderer.h"

#include "document/MasterPageDraw.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "platform/graphics/CRenderContext.h"
#include "render/SelectionDraw.h"
#include "visitors/EffectsVisitor.h"
#include "visitors/Visitor.h"

namespace {

// Every object with effects takes the resolution and renders them again soon.
class EffectExportResolution : public Visitor {
public:
    explicit EffectExportResolution(int dpi) : Visitor(0, true), m_dpi(dpi) {}
    int VisitDrawObject(Visited<DrawObject> object) override
    {
        if (EffectsVisitor::HasEffects(*object)) {
            object->SetDpi(m_dpi);
            object->ScheduleEffectUpdate(EffectsVisitor::kUpdateDelayMs, false);
        }
        return WALK_CONTINUE;
    }

private:
    int m_dpi;
};

} // namespace

CExportRenderer::CExportRenderer(DrawObject* object) : m_object(object) {}

CExportRenderer::CExportRenderer(Selection* selection, KendrelDoc* document, Spread* spread)
    : m_selection(selection), m_spread(spread), m_document(document), m_withMasters(true)
{
}

void CExportRenderer::Render(OrvelGDI::CRenderContext* rc)
{
    if (!rc)
        return;
    if (m_object) {
        m_object->Render(*rc);
        return;
    }
    if (m_selection) {
        const Spread* spread = m_spread ? m_spread : m_selection->GetFirstParent();
        if (spread)
            DrawSelectedOnSpread(*rc, *m_selection, spread);
        return;
    }
    if (m_withMasters && m_spread)
        MasterPageDraw::DrawMasterLayers(*rc, m_document, *m_spread, nullptr);
}

void CExportRenderer::SetEffectResolution(int dpi)
{
    EffectExportResolution visitor(dpi);
    if (m_selection)
        visitor.VisitSelection(m_selection);
    else if (m_spread)
        visitor.VisitPageContent(m_spread);
}
