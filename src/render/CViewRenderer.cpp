#include "render/CViewRenderer.h"

#include "document/tile/TileEngine.h"
#include "platform/graphics/CRenderContext.h"
#include "view/KendrelView.h"

void CViewRenderer::Render(OrvelGDI::CRenderContext* rc)
{
    TileEngine* engine = m_view ? m_view->GetTileEngine() : nullptr;
    if (!rc || !engine)
        return;
    engine->DrawPasteboard(*rc);
    engine->DrawSpreads(*rc);
}
