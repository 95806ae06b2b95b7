#include "tools/fill/FillEdit.h"

#include "commands/CmdTransaction.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "document/styling/SelectionAttributes.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CFillGradient.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/fill/BaseFillTransEditTool.h"
#include "tools/fill/FillGeometry.h"
#include "view/KendrelView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

VT_IMPLEMENT_DYNAMIC(FillEdit, CObject)

using namespace OrvelGDI;

namespace {
enum : int { kHintObjectRendered = 8 };
constexpr uint8_t kHaloAlpha = 192;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kRightAngle = std::numbers::pi / 2;
} // namespace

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

int FillEdit::StopOfHandle(int handle) const
{
    return handle >= 0 && size_t(handle) < StopCount() ? handle : -1;
}

O2DDblPoint FillEdit::Control(size_t i) const
{
    const CFillGradient* g = Gradient();
    return g && i < g->GetControlCount() ? g->GetControl(i) : O2DDblPoint();
}

bool FillEdit::DropColour(const CColour& colour, CPoint client)
{
    const int handle = HitTestHandle(client);
    if (handle >= 0) {
        m_selected = handle;
        EditStopColour(StopOfHandle(handle), colour);
        return true;
    }
    const O2DDblPoint at = ClientToObject(client);
    if (!IsOnFillLine(at, kLineTolerance))
        return false;
    if (const std::optional<int> position = GetStopPosition(at))
        AddStop(colour, *position);
    return true;
}

bool FillEdit::ApplyColour(const CColour& colour)
{
    return RecolourSelected(StopOfHandle(m_selected), &colour, std::nullopt);
}

bool FillEdit::ApplyTint(short tint)
{
    return RecolourSelected(StopOfHandle(m_selected), nullptr, tint);
}

std::unique_ptr<CColour> FillEdit::GetSelectedColour() const
{
    return StopColour(StopOfHandle(m_selected));
}

int FillEdit::GetSelectedStop() const
{
    return Gradient() ? StopOfHandle(m_selected) : -1;
}

std::wstring FillEdit::StatusFrom(const StatusTexts& texts) const
{
    const auto say = [this](const StatusTexts::Text& t) { return StatusWith(t.id, t.text); };
    const int mode = ToolDragMode();
    if (mode == BaseFillTransEditTool::kModeCreate)
        return say(texts.creating);
    if (mode != BaseFillTransEditTool::kModeHandle)
        return say(texts.otherwise);
    const std::pair<StatusTexts::Text, StatusTexts::Text>* pair = nullptr;
    if (m_hovered >= 0 && size_t(m_hovered) < texts.handles.size())
        pair = &texts.handles[size_t(m_hovered)];
    else if (m_hovered >= 0 && texts.stop)
        pair = &*texts.stop;
    if (!pair)
        return {};
    return say(ToolDragging() ? pair->second : pair->first);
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

int FillEdit::DistanceToPercent(double dx, double dy) const
{
    if (m_capturedLength <= 0)
        return 0;
    const double length = std::clamp(std::hypot(dx, dy), 0.0, m_capturedLength);
    return int(length * 100 / m_capturedLength);
}

O2DDblPoint FillEdit::GetLinkedAxisPoint(O2DDblPoint p0, O2DDblPoint p1, O2DDblPoint p2, O2DDblPoint s,
                                         O2DDblPoint c) const
{
    double ratio = 1;
    double angle = kRightAngle;
    const double l1 = (p1 - p0).Length(), l2 = (p2 - p0).Length();
    if (ToolDragMode() == BaseFillTransEditTool::kModeCreate) {
        ratio = GetAspect();
    } else if (m_selected == 2) {
        ratio = l2 > 0 ? l1 / l2 : 1;
        angle = FillGeometry::AngleBetween(p2 - p0, p1 - p0);
    } else if (m_selected == 1) {
        ratio = l1 > 0 ? l2 / l1 : 1;
        angle = FillGeometry::AngleBetween(p1 - p0, p2 - p0);
    }
    return FillGeometry::RotateAbout(s + (c - s) * ratio, angle, s);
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

double FillEdit::GetAspect() const
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return 1;
    const CRect bounds = SelectionAttributes(selection).GetBounds();
    return bounds.Width() > 0 ? double(bounds.Height()) / bounds.Width() : 1;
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

double FillEdit::PixelSize(CRenderContext& rc)
{
    return std::max(1.0, std::round(rc.OneLogicalPixel()));
}

void FillEdit::DrawHandle(CRenderContext& rc, O2DDblPoint at, const CColour& colour, int index)
{
    COLORREF rgb = colour.GetRGB() & 0xFFFFFF;
    if (IsTransparency())
        rgb = ~rgb & 0xFFFFFF; // opacities show as their inverse: opaque black draws white
    const double n = PixelSize(rc);
    const auto disc = [&](double radius) { rc.Ellipse(at.x - radius, at.y - radius, at.x + radius, at.y + radius); };
    const CRGBColour shown(rgb), white(kWhite), edit(GetEditColour());
    rc.PushPen(CGDIPen(white, n));
    rc.PushBrush(CGDIBrush(white, kHaloAlpha));
    disc(6 * n);
    rc.PopBrush();
    rc.PopPen();
    if (index >= 0 && index == m_selected) {
        rc.PushPen(CGDIPen(shown, n));
        rc.PushBrush(CGDIBrush(shown));
        disc(5 * n);
        rc.PopBrush();
        rc.PopPen();
        rc.PushPen(CGDIPen(edit, n));
        rc.PushBrush(CGDIBrush(CFillNone()));
        disc(4 * n);
    } else {
        rc.PushPen(CGDIPen(edit, n));
        rc.PushBrush(CGDIBrush(shown));
        disc(4 * n);
    }
    rc.PopBrush();
    rc.PopPen();
}

void FillEdit::DrawStopHandles(CRenderContext& rc)
{
    const std::vector<O2DDblPoint> points = HandlePoints();
    for (size_t i = 0; i < points.size(); ++i)
        if (const std::unique_ptr<CColour> colour = StopColour(StopOfHandle(int(i))))
            DrawHandle(rc, points[i], *colour, int(i));
}

void FillEdit::DrawGuideLine(CRenderContext& rc, O2DDblPoint from, O2DDblPoint to)
{
    const double n = PixelSize(rc);
    const O2DDblPoint line[2] = {from, to};
    const size_t two = 2;
    rc.PushPen(CGDIPen(CRGBColour(kWhite, {}, 0, kHaloAlpha), 3 * n));
    rc.PolyPolyline(line, &two, 1);
    rc.PopPen();
    rc.PushPen(CGDIPen(CRGBColour(GetEditColour()), n));
    rc.PolyPolyline(line, &two, 1);
    rc.PopPen();
}

uint32_t FillEdit::GetEditColour() const
{
    DrawObject* object = GetObject();
    return m_tool && object ? m_tool->GetFeedbackColour(object) : 0x808080;
}

void FillEdit::InvalidatePoints(const std::vector<O2DDblPoint>& points)
{
    DrawObject* object = GetObject();
    TileEngine* engine = m_view ? ToolView::GetTileEngine(m_view) : nullptr;
    if (!object || !engine || points.empty())
        return;
    const O2DLtGeneral toPaper = engine->GetObjectToViewTransform(object);
    CRect area;
    bool first = true;
    for (O2DDblPoint p : points) {
        toPaper.ApplyTo(p);
        const CPoint q(int32_t(std::floor(p.x)), int32_t(std::floor(p.y)));
        if (first)
            area = CRect(q.x, q.y, q.x + 1, q.y + 1);
        else
            area = CRect(std::min(area.left, q.x), std::min(area.top, q.y), std::max(area.right, q.x + 1),
                         std::max(area.bottom, q.y + 1));
        first = false;
    }
    const CSize grow = ToolView::ClientToPaper(m_view, CSize(kHandleSize / 2 + 3, kHandleSize / 2 + 3));
    area = CRect(area.left - grow.cx, area.top - grow.cy, area.right + grow.cx, area.bottom + grow.cy);
    if (!m_invalid.IsRectEmpty())
        ToolView::InvalidatePaper(m_view, m_invalid);
    ToolView::InvalidatePaper(m_view, area);
    if (KendrelDoc* document = GetDocument())
        document->OnHint(kHintObjectRendered, object);
    m_invalid = area;
}

std::wstring FillEdit::StatusWith(unsigned id, const wchar_t* fallback) const
{
    const unsigned shown = IsTransparency() ? id + 114 : id;
    return (m_tool ? m_tool->DescribeSelection() : std::wstring()) + OCResString::TextOr(shown, fallback);
}

std::unique_ptr<CColour> FillEdit::StopColour(int stop) const
{
    const CFillGradient* gradient = Gradient();
    if (!gradient || stop < 0 || size_t(stop) >= gradient->GetCount())
        return nullptr;
    return gradient->GetAt(size_t(stop)).GetColour().Clone();
}

void FillEdit::SetStopColour(int stop, const CColour& colour)
{
    CFillGradient* gradient = Gradient();
    if (!gradient || stop < 0 || size_t(stop) >= gradient->GetCount())
        return;
    CColourIntPair key = gradient->GetAt(size_t(stop));
    key.SetColour(colour);
    gradient->Set(size_t(stop), key);
}

void FillEdit::EditStopColour(int stop, const CColour& colour)
{
    BeginEdit();
    SetStopColour(stop, colour);
    EndEdit();
}

void FillEdit::AddStop(const CColour& colour, int position)
{
    if (!Gradient())
        return;
    BeginEdit();
    CFillGradient* gradient = Gradient();
    gradient->Add(CColourIntPair(colour, position));
    gradient->Sort();
    EndEdit();
}

void FillEdit::RemoveStop(int stop)
{
    if (!Gradient() || stop < 0 || size_t(stop) >= Gradient()->GetCount())
        return;
    BeginEdit();
    CFillGradient* gradient = Gradient();
    gradient->Delete(size_t(stop));
    gradient->Sort();
    EndEdit();
}

void FillEdit::GrabStop(int stop)
{
    m_grabbedColour = StopColour(stop);
    const CFillGradient* gradient = Gradient();
    m_grabbedPosition =
        gradient && stop >= 0 && size_t(stop) < gradient->GetCount() ? gradient->GetAt(size_t(stop)).GetPosition() : 0;
}

int FillEdit::MoveGrabbedStop(int position)
{
    CFillGradient* gradient = Gradient();
    if (!gradient || !m_grabbedColour)
        return -1;
    const auto find = [&](int at) {
        for (size_t i = 0; i < gradient->GetCount(); ++i) {
            const CColourIntPair& key = gradient->GetAt(i);
            if (key.GetPosition() == at && key.GetColour().IsEqual(*m_grabbedColour, kCompareRGB))
                return int(i);
        }
        return -1;
    };
    const int index = find(m_grabbedPosition);
    if (index < 0)
        return -1;
    CColourIntPair key = gradient->GetAt(size_t(index));
    key.SetPosition(position);
    gradient->Set(size_t(index), key);
    m_grabbedPosition = position;
    gradient->Sort();
    return find(position);
}

O2DDblPoint FillEdit::ObjectCentre() const
{
    const CRect box = SelectionAttributes(GetSelection()).GetBounds();
    return {(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
}

FillEdit::Axes FillEdit::DragAxes(uint32_t flags, bool secondTurnsAlways) const
{
    O2DDblPoint s = DragStart(), c = DragCurrent();
    const bool shift = (flags & kMkShift) != 0, ctrl = (flags & kMkControl) != 0;
    const Axes was = CapturedAxes();
    if (ToolDragMode() == BaseFillTransEditTool::kModeCreate) {
        if (shift)
            c = FillGeometry::ConstrainAngle(s, c, 15);
        if (ctrl && GetObject())
            s = ObjectCentre();
        return {s, c, GetLinkedAxisPoint(was.p0, was.p1, was.p2, s, c)};
    }
    if (shift && m_selected >= 0 && m_selected <= 2) {
        const O2DDblPoint grabbed[] = {was.p0, was.p1, was.p2};
        s = grabbed[m_selected];
        c = FillGeometry::ConstrainAngle(was.p0, c, m_selected == 0 ? 90 : 15);
    }
    const O2DDblPoint d = c - s;
    Axes now = was;
    switch (m_selected) {
    case 0:
        now = {was.p0 + d, was.p1 + d, was.p2 + d};
        break;
    case 1:
        now.p1 = was.p1 + d;
        if (ctrl)
            now.p2 = was.p2 + (GetLinkedAxisPoint(was.p0, was.p1, was.p2, s, c) - s);
        else
            now.p2 = FillGeometry::RotateAbout(was.p2, FillGeometry::AngleBetween(was.p1 - was.p0, now.p1 - was.p0),
                                               was.p0);
        break;
    case 2:
        now.p2 = was.p2 + d;
        if (ctrl)
            now.p1 = was.p1 + (GetLinkedAxisPoint(was.p0, was.p1, was.p2, s, c) - s);
        else if (secondTurnsAlways || shift)
            now.p1 = FillGeometry::RotateAbout(was.p1, FillGeometry::AngleBetween(was.p2 - was.p0, now.p2 - was.p0),
                                               was.p0);
        break;
    default:
        break;
    }
    return now;
}

std::optional<int> FillEdit::PositionOnSegment(O2DDblPoint a, O2DDblPoint b, O2DDblPoint point)
{
    if ((b - a).Length() <= 0)
        return std::nullopt;
    const double position = std::trunc(FillGeometry::ProjectOnSegment(a, b, point) * 10000);
    // A new stop never lands on an end.
    return int(std::clamp(position, 1.0, 9999.0));
}

bool FillEdit::IsOnSegment(O2DDblPoint a, O2DDblPoint b, O2DDblPoint point, double tolerance)
{
    return FillGeometry::DistanceToSegment(a, b, point) <= tolerance;
}

bool FillEdit::RecolourSelected(int stop, const CColour* colour, std::optional<short> tint)
{
    if (m_selected < 0)
        return false;
    std::unique_ptr<CColour> now = StopColour(stop);
    if (!now) {
        m_selected = -1;
        return false;
    }
    if (colour)
        now = colour->Clone();
    if (tint)
        now->SetTint(*tint);
    BeginEdit();
    SetStopColour(stop, *now);
    EndEdit();
    return true;
}
