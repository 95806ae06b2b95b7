#pragma once
// Draws for picture and metafile export: one object as it stands, the
// selected objects of one spread each under its own placement, or a whole
// spread over its master pages.
#include "platform/graphics/CRenderer.h"

class DrawObject;
class KendrelDoc;
class Selection;
class Spread;

class CExportRenderer : public OrvelGDI::CRenderer {
public:
    // The object alone, in its own coordinates.
    explicit CExportRenderer(DrawObject* object);
    // The selected objects of the spread (the selection's first spread when
    // none is given); without a selection, the whole spread with masters.
    CExportRenderer(Selection* selection, KendrelDoc* document, Spread* spread);

    void Render(OrvelGDI::CRenderContext* rc) override;

    // Layer effects of what is exported drawn at the export's resolution:
    // exporters call it with that resolution before rendering and with the
    // screen's ("Effect Screen DPI") after. Nothing for a lone object.
    void SetEffectResolution(int dpi);

private:
    Selection* m_selection = nullptr;
    Spread* m_spread = nullptr;
    KendrelDoc* m_document = nullptr;
    DrawObject* m_object = nullptr;
    bool m_withMasters = false;
};
