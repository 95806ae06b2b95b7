#include "render/CExportRenderer.h"

#include "document/MasterPageDraw.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "platform/graphics/CRenderContext.h"
#include "render/SelectionDraw.h"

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
