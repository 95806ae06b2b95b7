#pragma once
// The few services of the page view that the tools use, in one place.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"
#include "platform/geometry/O2DDblPoint.h"

#include <cstdint>
#include <string>

class DrawObject;
class KendrelDoc;
class KendrelView;
class Layer;
class Selection;
class TileEngine;
class Tool;
class ToolManager;

namespace ToolView {

CPoint ClientToPaper(const KendrelView* view, CPoint client);
CSize ClientToPaper(const KendrelView* view, CSize client);
CPoint PaperToClient(const KendrelView* view, CPoint paper);
CSize PaperToClient(const KendrelView* view, CSize paper);
// The tools of the view; null for no view.
ToolManager* GetToolManager(const KendrelView* view);
Tool* GetCurrentTool(const KendrelView* view);
Selection* GetSelection(KendrelView* view);
TileEngine* GetTileEngine(KendrelView* view);
// One level of hidden feedback more or less.
void BeginFeedbackHidden(KendrelView* view);
void EndFeedbackHidden(KendrelView* view);
int GetFeedbackHiddenLevel(const KendrelView* view);
// Repaints a rectangle in paper coordinates at the next paint.
void InvalidatePaper(KendrelView* view, const CRect& paper);
void Invalidate(KendrelView* view);
O2DDblPoint GetScrollPosition(const KendrelView* view);
void ScrollTo(KendrelView* view, O2DDblPoint paperTopLeft);
double GetZoomPercent(const KendrelView* view);
void ZoomAbout(KendrelView* view, double percent, CPoint paperPoint);
void ZoomToRect(KendrelView* view, const CRect& paper, bool outwards);
void SelectDefaultTool(KendrelView* view);
void RebuildContextToolBar(KendrelView* view, Tool* tool, bool force);
CSize GetClientSize(const KendrelView* view);
int GetSelectionState(const KendrelView* view);
void SetSelectionState(KendrelView* view, int state);
bool HasRulers(const KendrelView* view);
// The rulers' origin in paper (pasteboard) coordinates.
CPoint GetRulerOrigin(const KendrelView* view);
// The spacing of the finest marks per axis; 0 without rulers.
void GetRulerMarkSpacing(const KendrelView* view, double& x, double& y);
// The rulers' marks of the selection's extent (paper); null clears them.
void SetRulerSelectionMarks(KendrelView* view, const CRect* paper);
// A point in spread coordinates as the status bar shows it: "x, y" in the
// document's measurement unit.
std::wstring FormatPosition(const KendrelDoc* document, CPoint spreadPoint);
enum ViewKind { kPageView, kDrawStudio, kButtonStudio, kSiteView };
ViewKind GetViewKind(const KendrelView* view);
Layer* GetCurrentLayer(KendrelView* view);
// A vertex (corner, side middle or centre of an object's own box, turned
// with the object; objects in groups too) of an unselected object within the
// distance of the point, the topmost object first: the object, the vertex in
// paper coordinates and its kind (2 side middle, 3 corner, 4 centre).
bool FindVertexNear(KendrelView* view, CPoint paper, int32_t distance, DrawObject*& object, CPoint& vertex, int& kind);

} // namespace ToolView
