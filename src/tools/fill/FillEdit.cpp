#include "tools/fill/FillEdit.h"

#include "commands/CmdTransaction.h"
#include "document/Selection.h"
#include "document/styling/SelectionAttributes.h"
#include "document/tile/TileEngine.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CFillGradient.h"
#include "tools/ToolView.h"
#include "tools/fill/BaseFillTransEditTool.h"
#include "view/KendrelView.h"

#include <cmath>

VT_IMPLEMENT_DYNAMIC(FillEdit, CObject)

using namespace OrvelGDI;

FillEdit::FillEdit(const CFill& fill, KendrelView* view, BaseFillTransEditTool* tool)
    : m_view(view), m_tool(tool), m_fill(fill.Clone())
{
}

FillEdit::~FillEdit() = default;

void FillEdit::SetFill(const CFill& fill)
{
    if (!fill.IsEqual(*m_fill))
        m_fill = fill.Clone();
}

int FillEdit::HitTestForTool(CPoint client)
{
    m_hovered = HitTestHandle(client);
    return m_hovered >= 0 ? BaseFillTransEditTool::kModeHandle : 0;
}

int FillEdit::HitTestHandle(CPoint client) const
{
    const std::vector<O2DDblPoint> points = HandlePoints();
    const int half = kHandleSize / 2;
    for (size_t i = 0; i < points.size(); ++i) {
        const CPoint c = ObjectToClient(points[i]);
        if (client.x >= c.x - half && client.x < c.x + half && client.y >= c.y - half && client.y < c.y + half)
            return int(i);
    }
    return -1;
}

O2DDblPoint FillEdit::Control(size_t i) const
{
    const CFillGradient* g = Gradient();
    return g && i < g->GetControlCount() ? g->GetControl(i) : O2DDblPoint();
}

int FillEdit::BeginDrag(uint32_t)
{
    BeginEdit();
    return 0;
}

void FillEdit::EndDrag(uint32_t)
{
    EndEdit();
}

int FillEdit::GetDropCursor(const CColour&, CPoint client)
{
    const int handle = HitTestHandle(client);
    if (handle >= 0) {
        SelectAndInvalidate(handle);
        return kCursorOnHandle;
    }
    return IsOnFillLine(ClientToObject(client), kLineTolerance) ? kCursorOnLine : 0;
}

void FillEdit::SelectAndInvalidate(int handle)
{
    if (handle != m_selected) {
        m_selected = handle;
        Invalidate();
    }
}

void FillEdit::BeginEdit()
{
    m_transaction = std::make_unique<CmdTransaction>();
    const bool transparency = IsTransparency();
    const std::wstring description = transparency ? OCResString::TextOr(1919, L"Object Transparency")
                                                  : OCResString::TextOr(1766, L"Object Fill");
    m_transaction->Open(GetDocument(), description.c_str());
    CommitToSelection(1);
}

void FillEdit::EndEdit()
{
    if (!m_transaction)
        return;
    CommitToSelection(1);
    m_transaction->Close();
    m_transaction.reset();
}

namespace {
void ApplyCopy(Selection* selection, const CFill& fill, int target, bool record)
{
    if (!selection)
        return;
    SelectionAttributes attributes(selection);
    attributes.SetUseStack(record);
    if (fill.IsTransparency())
        attributes.ApplyTransparency(fill, target);
    else
        attributes.ApplyFill(fill, target);
}
} // namespace

void FillEdit::ApplyToSelection()
{
    ApplyCopy(GetSelection(), *m_fill, m_tool ? m_tool->GetColourTarget() : 0, false);
    Invalidate();
}

void FillEdit::CommitToSelection(int)
{
    ApplyCopy(GetSelection(), *m_fill, m_tool ? m_tool->GetColourTarget() : 0, true);
}

KendrelDoc* FillEdit::GetDocument() const
{
    return m_view ? m_view->GetDocument() : nullptr;
}

Selection* FillEdit::GetSelection() const
{
    return m_view ? ToolView::GetSelection(m_view) : nullptr;
}

DrawObject* FillEdit::GetObject() const
{
    const Selection* selection = GetSelection();
    return selection ? selection->GetSingleObject() : nullptr;
}

CPoint FillEdit::ObjectToClient(O2DDblPoint point) const
{
    const CPoint p(int32_t(std::lround(point.x)), int32_t(std::lround(point.y)));
    DrawObject* object = GetObject();
    TileEngine* engine = m_view ? ToolView::GetTileEngine(m_view) : nullptr;
    if (!object || !engine)
        return p;
    return ToolView::PaperToClient(m_view, engine->GetObjectToViewTransform(object).Applied(p));
}

O2DDblPoint FillEdit::PaperToObject(CPoint paper) const
{
    DrawObject* object = GetObject();
    TileEngine* engine = m_view ? ToolView::GetTileEngine(m_view) : nullptr;
    O2DDblPoint p(paper.x, paper.y);
    if (object && engine)
        engine->GetViewToObjectTransform(object).ApplyTo(p);
    return p;
}

O2DDblPoint FillEdit::ClientToObject(CPoint client) const
{
    return PaperToObject(m_view ? ToolView::ClientToPaper(m_view, client) : client);
}

CFillGradient* FillEdit::Gradient() const
{
    return dynamic_cast<CFillGradient*>(m_fill.get());
}

size_t FillEdit::StopCount() const
{
    const CFillGradient* gradient = Gradient();
    return gradient ? gradient->GetCount() : 0;
}

bool FillEdit::IsTransparency() const
{
    return m_fill->IsTransparency();
}

int FillEdit::ToolDragMode() const
{
    return m_tool ? m_tool->GetDragMode() : 0;
}

bool FillEdit::ToolDragging() const
{
    return m_tool && m_tool->IsDragging();
}

O2DDblPoint FillEdit::DragStart() const
{
    return PaperToObject(m_tool ? m_tool->GetDragStartPoint() : CPoint());
}

O2DDblPoint FillEdit::DragCurrent() const
{
    return PaperToObject(m_tool ? m_tool->GetDragPoint() : CPoint());
}
