#pragma once
// Draws one printed sheet: each placed spread under its placement's
// transform and clipped to its area, the pages' paper first, then either
// every layer over the master pages or only the selected objects. With
// merge records, each placement shows its own record.
#include "document/core/Placement.h"
#include "platform/graphics/CRenderer.h"

#include <vector>

class IPrintMergeRecords;
class KendrelDoc;
class Selection;

class CPrintRenderer : public OrvelGDI::CRenderer {
public:
    // A null selection prints everything.
    CPrintRenderer(std::vector<Placement> sheet, KendrelDoc* document, Selection* selection,
                   IPrintMergeRecords* merge = nullptr);

    void Render(OrvelGDI::CRenderContext* rc) override;

private:
    void RenderPlacement(OrvelGDI::CRenderContext& rc, const Placement& placement);

    std::vector<Placement> m_sheet;
    KendrelDoc* m_document;
    Selection* m_selection;
    IPrintMergeRecords* m_merge;
};
