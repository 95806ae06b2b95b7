#include "document/PagePreviewDraw.h"

#include "document/Layer.h"
#include "document/Spread.h"

#include <algorithm>

void PagePreviewDraw::SetLayers(std::vector<int32_t> layers)
{
    m_layers = std::move(layers);
    m_enabled = true;
}

void PagePreviewDraw::DrawChosenLayers(
    OrvelGDI::CRenderContext& rc, const KendrelDoc* document, Spread& spread, const CRect* clip) const
{
    if (!m_enabled)
        return;
    int32_t index = 0;
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l), ++index)
        if (std::find(m_layers.begin(), m_layers.end(), index) != m_layers.end())
            DrawLayerWithMasters(rc, document, spread, *l, clip);
}
