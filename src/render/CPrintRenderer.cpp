#include "render/CPrintRenderer.h"

#include "document/MasterPageDraw.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/ISpread.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "render/IPrintMergeRecords.h"
#include "render/SelectionDraw.h"

namespace {

// What the merge data showed before the sheet, put back when it is done
// (also when drawing throws).
class PrintMergeState {
public:
    explicit PrintMergeState(IPrintMergeRecords* merge) : m_merge(merge)
    {
        if (!m_merge)
            return;
        if (m_merge->IsOpen())
            m_savedRecord = m_merge->GetRecord();
        else
            m_openedHere = m_merge->Open();
    }
    PrintMergeState(const PrintMergeState&) = delete;
    PrintMergeState& operator=(const PrintMergeState&) = delete;
    ~PrintMergeState()
    {
        if (!m_merge)
            return;
        if (m_openedHere)
            m_merge->Close();
        else if (m_savedRecord >= 0)
            m_merge->SetRecord(m_savedRecord);
    }

private:
    IPrintMergeRecords* m_merge;
    bool m_openedHere = false;
    int m_savedRecord = -1;
};

} // namespace

CPrintRenderer::CPrintRenderer(std::vector<Placement> sheet, KendrelDoc* document, Selection* selection,
                               IPrintMergeRecords* merge)
    : m_sheet(std::move(sheet)), m_document(document), m_selection(selection), m_merge(merge)
{
}

void CPrintRenderer::Render(OrvelGDI::CRenderContext* rc)
{
    if (!rc)
        return;
    PrintMergeState state(m_merge);
    for (const Placement& placement : m_sheet) {
        RenderPlacement(*rc, placement);
        if (rc->IsAborted())
            break;
    }
}

void CPrintRenderer::RenderPlacement(OrvelGDI::CRenderContext& rc, const Placement& placement)
{
    Spread* spread = placement.GetSpread() ? placement.GetSpread()->GetSpreadObject() : nullptr;
    if (!spread)
        return;
    if (m_merge && m_merge->IsOpen() && placement.GetRecordID() >= 0)
        m_merge->SetRecord(placement.GetRecordID());
    const CRect& r = placement.GetRect();
    rc.PushWorldTransform(placement.GetTransform());
    rc.PushClipRect(r.left, r.top, r.right, r.bottom);
    rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0xFFFFFF))));
    for (int p = 0; p < spread->GetPageCount(); ++p) {
        const CRect page = spread->GetPageRect(p);
        rc.Rectangle(page.left, page.top, page.right, page.bottom);
    }
    rc.PopBrush();
    if (m_selection)
        DrawSelectedOnSpread(rc, *m_selection, spread);
    else
        MasterPageDraw::DrawMasterLayers(rc, m_document, *spread, &r);
    rc.PopClipArea();
    rc.PopWorldTransform();
}
