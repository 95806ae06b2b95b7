#include "tools/text/ArtTextTool.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "objects/text/PathTextObject.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/text/TextPlacement.h"
#include "view/KendrelView.h"

#include <algorithm>

VT_IMPLEMENT_DYNCREATE(ArtTextTool, RectTool)

bool ArtTextTool::GetCursor(int& cursor)
{
    if (m_dragMode == kModePan)
        cursor = kCursorHand;
    else if (m_dragMode == kModeOverPath)
        cursor = kCursorPathText;
    else
        cursor = m_dragging ? kCursorCrosshair : kCursorText;
    return true;
}

bool ArtTextTool::GetStatusText(std::wstring& text)
{
    const std::wstring name = L"Artistic Text ";
    if (m_dragging && IsArtTextDrag()) {
        text = TextPlacement::PlacedAtStatus(name, GetDragRectInSpread(true));
    } else if (m_dragMode == kModeOverPath) {
        text = name + L":: |Click| to enter text on path at default size. |Click-drag| to enter text on path at "
                      L"chosen size. Hold |Ctrl| to copy the path object.";
    } else {
        text = name + L":: |Click| to place at default size, |Click-drag| to place at chosen size";
    }
    return true;
}

DrawObject* ArtTextTool::FindPathObjectAt(CPoint paper)
{
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    if (!engine || !GetDocument())
        return nullptr;
    std::vector<DrawObject*> hits;
    engine->HitTestPoint(hits, paper);
    const CSize two = ToolView::ClientToPaper(view, CSize(kPathTolerance, kPathTolerance));
    const double tolerance = std::min(two.cx, two.cy);
    for (DrawObject* object : hits) {
        if (!PathTextObject::CanFitTextToPath(object))
            continue;
        // The outline as text would follow it, on the object's spread.
        PathTextObject probe;
        probe.Init(object, nullptr);
        auto* spread = dynamic_cast<Spread*>(object->GetSpread());
        if (!probe.GetPath() || !spread)
            continue;
        const CPoint onSpread = engine->GetViewToSpreadTransform(spread).Applied(paper);
        const CPoint local = probe.GetLocalTransform().GetInverse().Applied(onSpread);
        for (const O2DCurve& curve : *probe.GetPath()) {
            int index = 0;
            double t = 0;
            if (curve.HitTest(local, tolerance, index, t))
                return object;
        }
    }
    return nullptr;
}

void ArtTextTool::AddContextBarControls()
{
    AddTextControls(*this);
}

void ArtTextTool::AddTextControls(Tool& tool)
{
    // The text, fill and line commands of their own targets; 0 starts a group.
    for (uint32_t id : {41310u, 41305u, 41309u, 0u, 40373u, 40417u, 40378u, 0u, 40370u, 40367u, 40371u, 40369u, 0u,
                        40453u, 0u, 40711u, 40718u, 0u, 40676u, 40683u, 40703u, 0u, 40434u})
        tool.UpdateContextBarControl(id);
}

int ArtTextTool::HitTestPath(CPoint client)
{
    m_dragMode = FindPathObjectAt(ToPaper(client)) ? kModeOverPath : kModeNone;
    return m_dragMode;
}

void ArtTextTool::UpdateHover(uint32_t, CPoint point)
{
    if (!m_dragging)
        HitTestPath(point);
}

void ArtTextTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == kModeRightPress)
        return;
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    Spread* spread = engine ? engine->GetSpreadAtPoint(ToPaper(point)) : nullptr;
    Layer* layer = spread && view ? view->GetCurrentLayer(spread) : nullptr;
    if (!layer || !layer->IsEditable()) {
        // Nothing goes onto a hidden or locked layer.
        m_dragMode = kModeNone;
        return;
    }
    m_dragMode = kModeNone;
    RectTool::OnButtonDown(flags, point);
}

DrawObject* ArtTextTool::CreateTextObject(Spread* spread, const CRect& spreadRect, bool keepSource)
{
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    if (!spread || !engine || !GetDocument() || !view)
        return nullptr;
    Layer* layer = view->GetCurrentLayer(spread);
    const int32_t size = TextPlacement::PointSizeOfDrag(spreadRect, IsDragRectEmpty());
    if (DrawObject* path = FindPathObjectAt(m_dragStart)) {
        const CPoint start = engine->GetViewToSpreadTransform(spread).Applied(m_dragStart);
        return TextPlacement::MakePathText(GetDocument(), layer, path, &start, size, keepSource);
    }
    return TextPlacement::MakeArtText(GetDocument(), layer, spreadRect.Normalized(), size);
}

int ArtTextTool::OnDragStart(uint32_t flags)
{
    if (!IsArtTextDrag())
        return RectTool::OnDragStart(flags);
    m_preview.Prepare(GetView(), GetStoryRoot(), GetFeedbackColour(nullptr));
    return 0;
}

void ArtTextTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    RectTool::DrawDragShapes(rc, erase);
    if (IsArtTextDrag())
        m_preview.Draw(rc, GetDragRect(true), erase);
}

int ArtTextTool::OnDragEnd(uint32_t flags)
{
    if (!IsArtTextDrag())
        return RectTool::OnDragEnd(flags);
    m_preview.Clear();
    Spread* spread = GetDragSpread();
    if (!spread)
        return 0;
    KendrelView* view = GetView();
    HideFeedback();
    DrawObject* made = CreateTextObject(spread, GetDragRectInSpread(true), (flags & kMkControl) != 0);
    if (made && view)
        view->SelectObject(made, true);
    ToolView::SelectDefaultTool(view);
    ShowFeedback();
    return 0;
}
