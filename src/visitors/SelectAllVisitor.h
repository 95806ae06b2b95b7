#pragma once
// Gathers the top-level objects (the direct children of layers) of what is
// walked, honouring the layer rules of selection: locked layers never,
// hidden ones only when asked, and, while "Edit All Layers" is off, only the
// current layer of the active view.
#include "visitors/InfoVisitor.h"

class LayerInfo;

class SelectAllVisitor : public InfoVisitor {
public:
    SelectAllVisitor(KendrelDoc* document, bool includeAllLayers, bool includeHiddenLayers);

    // When clear, only objects of the document's mode spread are gathered.
    void SetAllSpreads(bool on) { m_allSpreads = on; }
    // The active view's current layer (its shared settings); null while no
    // page view is active.
    void SetCurrentLayer(const LayerInfo* layer) { m_currentLayer = layer; }

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitLayer(Visited<Layer> layer) override;

private:
    KendrelDoc* m_document;
    const LayerInfo* m_currentLayer = nullptr;
    bool m_includeAllLayers;
    bool m_includeHiddenLayers;
    bool m_allSpreads = true;
};
