#pragma once
// Gathers a selection for a native copy: each selected object with its
// object style and the name of its layer. Walked over the whole document it
// lists the objects in document order (objects of layers that do not print
// included); walked over the selection, in selection order.
#include "visitors/NativeClipboardObjects.h"
#include "visitors/Visitor.h"

class ExportVisitor : public Visitor {
public:
    explicit ExportVisitor(Selection& selection);

    // The selection itself when it holds at most one object, else the
    // selection's document; the walk's result.
    int Collect();

    const NativeClipboardObjects& GetObjects() const { return m_record; }

    // The base walk, then the draw-studio and button-studio pasteboards.
    int VisitDocument(KendrelDoc* document) override;
    int VisitModeSpread(Spread* spread) override;
    int VisitThemeGraphicMgr(Spread* manager) override;
    int VisitLayer(Visited<Layer> layer) override;
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    Selection& m_selection;
    NativeClipboardObjects m_record;
};
