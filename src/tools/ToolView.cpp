#include "tools/ToolView.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/common/OCUnit.h"
#include "tools/Tool.h"
#include "tools/ToolManager.h"
#include "view/KendrelView.h"

#include <cmath>

namespace ToolView {

CPoint ClientToPaper(const KendrelView* view, CPoint client) { return view ? view->ClientToPaper(client) : client; }
CSize ClientToPaper(const KendrelView* view, CSize client) { return view ? view->ClientToPaper(client) : client; }
CPoint PaperToClient(const KendrelView* view, CPoint paper) { return view ? view->PaperToClient(paper) : paper; }
CSize PaperToClient(const KendrelView* view, CSize paper) { return view ? view->PaperToClient(paper) : paper; }

ToolManager* GetToolManager(const KendrelView* view) { return ToolManager::Of(view); }
Tool* GetCurrentTool(const KendrelView* view) { return view ? view->GetTool() : nullptr; }
Selection* GetSelection(KendrelView* view) { return view ? view->GetSelection() : nullptr; }
TileEngine* GetTileEngine(KendrelView* view) { return view ? view->GetTileEngine() : nullptr; }

void BeginFeedbackHidden(KendrelView* view)
{
    if (view)
        view->BeginSelectionChange();
}

void EndFeedbackHidden(KendrelView* view)
{
    if (view)
        view->EndSelectionChange();
}

int GetFeedbackHiddenLevel(const KendrelView* view) { return view ? view->GetSelectionChangeDepth() : 0; }

void InvalidatePaper(KendrelView* view, const CRect& paper)
{
    if (!view)
        return;
    CRect r = paper.Normalized();
    const CPoint a = view->PaperToClient(CPoint(r.left, r.top));
    const CPoint b = view->PaperToClient(CPoint(r.right, r.bottom));
    view->InvalidateClientRect(CRect(a.x - 1, a.y - 1, b.x + 2, b.y + 2).Normalized());
}

void Invalidate(KendrelView* view)
{
    if (view)
        view->InvalidateClientRect(CRect(0, 0, view->GetClientWidth(), view->GetClientHeight()));
}

O2DDblPoint GetScrollPosition(const KendrelView* view) { return view ? view->GetScrollPosition() : O2DDblPoint(); }

void ScrollTo(KendrelView* view, O2DDblPoint paperTopLeft)
{
    if (view)
        view->SetScrollPosition(paperTopLeft);
}

double GetZoomPercent(const KendrelView* view) { return view ? view->GetZoom(100) : 100; }

void ZoomAbout(KendrelView* view, double percent, CPoint paperPoint)
{
    if (view)
        view->SetZoomAbout(percent, 100, view->PaperToClient(paperPoint));
}

void ZoomToRect(KendrelView* view, const CRect& paper, bool outwards)
{
    if (!view)
        return;
    if (!outwards) {
        view->SetZoomToRect(paper);
        return;
    }
    // Outwards: what the client shows now fits into the rectangle's share of it.
    const CRect visible = view->GetVisibleRect();
    if (paper.Width() <= 0 || paper.Height() <= 0)
        return;
    const double factor = std::min(double(paper.Width()) / visible.Width(), double(paper.Height()) / visible.Height());
    view->SetZoomAbout(view->GetZoom(100) * factor, 100, view->PaperToClient(paper.CenterPoint()));
}

void SelectDefaultTool(KendrelView* view)
{
    if (view)
        view->SelectDefaultTool();
}

void RebuildContextToolBar(KendrelView* view, Tool* tool, bool force)
{
    if (view && tool)
        view->UpdateContextToolBar(tool->GetViewTool(), force);
}

CSize GetClientSize(const KendrelView* view)
{
    return view ? CSize(view->GetClientWidth(), view->GetClientHeight()) : CSize();
}

int GetSelectionState(const KendrelView* view) { return view ? view->GetSelectionState() : 0; }

void SetSelectionState(KendrelView* view, int state)
{
    if (view && view->GetSelectionState() != state)
        view->SetSelectionState(state);
}

bool HasRulers(const KendrelView* view) { return view && GetAppSettingBool(L"Rulers Visible", false); }
CPoint GetRulerOrigin(const KendrelView* view) { return view ? view->GetRulerOrigin() : CPoint(); }
// The marks are the ruler windows' own; the core view does not know them.
void GetRulerMarkSpacing(const KendrelView* view, double& x, double& y)
{
    x = y = 0;
    if (HasRulers(view))
        view->GetRulerMarkSpacing(x, y);
}

void SetRulerSelectionMarks(KendrelView* view, const CRect* paper)
{
    if (view)
        view->SetRulerSelectionMarks(paper);
}

std::wstring FormatPosition(const KendrelDoc* document, CPoint p)
{
    const OCUnit::UnitId display(document ? document->GetUnits() : 1);
    const OCUnit x(p.x, OCUnit::UnitId(5)), y(p.y, OCUnit::UnitId(5));
    return x.Format(display) + L", " + y.Format(display);
}

ViewKind GetViewKind(const KendrelView* view)
{
    const TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!engine)
        return kPageView;
    switch (engine->GetViewMode()) {
    case TileEngine::kModeDrawStudio: return kDrawStudio;
    case TileEngine::kModeButtonStudio: return kButtonStudio;
    default: return kPageView;
    }
}

Layer* GetCurrentLayer(KendrelView* view) { return view ? view->GetCurrentLayer(nullptr) : nullptr; }

bool FindVertexNear(KendrelView* view, CPoint paper, int32_t distance, DrawObject*& object, CPoint& vertex, int& kind)
{
    TileEngine* engine = GetTileEngine(view);
    return engine && engine->FindVertexNear(paper, view->GetSelection(), object, vertex, kind, distance);
}

} // namespace ToolView
