#pragma once
// Draws only the chosen layers of a spread, each with its masters (a page
// preview that shows some layers). Until layers are chosen nothing is drawn.
#include "document/MasterPageDraw.h"

#include <cstdint>
#include <vector>

class PagePreviewDraw : public MasterPageDraw {
public:
    // Layer indices from the bottom layer (0).
    void SetLayers(std::vector<int32_t> layers);
    void DrawChosenLayers(
        OrvelGDI::CRenderContext& rc, const KendrelDoc* document, Spread& spread, const CRect* clip) const;

private:
    std::vector<int32_t> m_layers;
    bool m_enabled = false;
};
