#include "objects/text/Frame.h"
#include "objects/text/FrameLookDefaults.h"

#include "attributes/Border.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/pictures/PictureNames.h"
#include "objects/WrapStyles.h"
#include "objects/shapes/ShapeSupport.h"
#include "objects/text/FrameObjectPosition.h"
#include "objects/text/StoryRootScope.h"
#include "objects/text/TextNames.h"
#include "platform/classlib/CException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IPropSession.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DOutline.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/CColumn.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/FrameLayout.h"
#include "text/ReadNodeObject.h"
#include "text/ReduceStoryTextEffects.h"
#include "text/TextStoryFactory.h"
#include "visitors/VisitorObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(Frame, TextObject, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t* const kVAlignNames[] = {L"Top", L"Middle", L"Bottom", L"Justify", nullptr};
const wchar_t* const kAutoFitNames[] = {L"None", L"Shrink", L"BestFit", nullptr};
const wchar_t* const kOverflowNames[] = {L"Hidden", L"Visible", L"ScrollBar", L"Auto", nullptr};
const wchar_t* const kContinuedNames[] = {L"None", L"From", L"On", nullptr};

// A stored count of columns or shapes beyond this is a damaged record.
constexpr uint64_t kMaxColumns = 1000;
constexpr uint64_t kMaxPolygonPoints = 1u << 20;

int Clamp(int value, int count)
{
    return value >= 0 && value < count ? value : 0;
}

} // namespace

Frame::Frame() = default;

Frame::Frame(const Frame& other, bool withStory)
    : TextObject(other), m_wrapShapes(other.m_wrapShapes), m_leftMargin(other.m_leftMargin),
      m_rightMargin(other.m_rightMargin), m_padding(other.m_padding), m_gap(other.m_gap),
      m_textWrap(other.m_textWrap), m_vAlign(other.m_vAlign), m_autoFit(other.m_autoFit),
      m_continuedType(other.m_continuedType), m_htmlFrame(other.m_htmlFrame), m_overflow(other.m_overflow)
{
    for (const auto& column : other.m_columns)
        AddColumn(column->Clone());
    if (!withStory || !other.m_layout)
        return;
    // A layout of its own with a copy of the whole story, in the source's root.
    Kernel::CPtr<FrameLayout> layout(static_cast<FrameLayout*>(other.m_layout->BaseClone().detach()), false);
    layout->SetDirection(other.m_layout->GetDirection());
    if (const Story::CStory* story = other.m_layout->GetStory()) {
        Kernel::CPtr<Story::CStory> copy = story->Clone();
        copy->AppendLayout(layout.get());
        if (Story::CRoot* root = story->GetRoot())
            root->Append(copy.get());
        m_storyHold = copy;
    }
    m_layoutHold = layout;
    layout->AppendFrame(this);
}

Frame::~Frame()
{
    LeaveLayout();
    ClearColumns();
}

void Frame::AddColumn(Kernel::CPtr<Story::CColumn> column)
{
    ApplyWrapShapes(*column);
    RegisterColumn(column.get());
    m_columns.push_back(std::move(column));
}

void Frame::ClearColumns()
{
    for (const auto& column : m_columns) {
        if (m_layout)
            m_layout->RemoveColumn(column.get());
        UnregisterColumn(column.get());
    }
    m_columns.clear();
}

void Frame::CopyFrom(const DrawObject& source)
{
    if (const auto* other = dynamic_cast<const Frame*>(&source))
        CopyFrameFrom(*other);
    else
        DrawObject::CopyFrom(source);
}

void Frame::CopyFrameFrom(const Frame& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(other);
    m_gap = other.m_gap;
    m_leftMargin = other.m_leftMargin;
    m_rightMargin = other.m_rightMargin;
    m_padding = other.m_padding;
    m_textWrap = other.m_textWrap;
    m_vAlign = other.m_vAlign;
    m_autoFit = other.m_autoFit;
    m_htmlFrame = other.m_htmlFrame;
    m_overflow = other.m_overflow;
    SetColumnCount(std::max(1, other.GetColumnCount()));
    SetColumnRects(other.GetColumnRects());
}

bool Frame::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const Frame&>(other);
    if (m_leftMargin != o.m_leftMargin || m_rightMargin != o.m_rightMargin || m_gap != o.m_gap ||
        m_textWrap != o.m_textWrap || m_vAlign != o.m_vAlign || m_autoFit != o.m_autoFit ||
        m_htmlFrame != o.m_htmlFrame || m_overflow != o.m_overflow || m_padding != o.m_padding ||
        m_continuedType != o.m_continuedType)
        return false;
    if (m_columns.size() != o.m_columns.size())
        return false;
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (!m_columns[i]->IsEqual(*o.m_columns[i]))
            return false;
    if (GetChainIndex() != o.GetChainIndex())
        return false;
    if (GetChainIndex() == 0) {
        const Story::CStory* a = GetStory(0);
        const Story::CStory* b = o.GetStory(0);
        if ((a == nullptr) != (b == nullptr) || (a && !a->IsEqual(*b)))
            return false;
    }
    if (m_wrapShapes.size() != o.m_wrapShapes.size())
        return false;
    for (size_t i = 0; i < m_wrapShapes.size(); ++i) {
        const Story::CWrapShape& x = *m_wrapShapes[i];
        const Story::CWrapShape& y = *o.m_wrapShapes[i];
        if (x.GetSide() != y.GetSide() || x.GetStandoff() != y.GetStandoff() || x.GetPolygons() != y.GetPolygons())
            return false;
    }
    return true;
}

int Frame::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitFrame(this) : WALK_STOP;
}

// --- Text interface ---

bool Frame::IsComposed() const
{
    return m_layout && m_layout->IsValid();
}

Story::CStory* Frame::GetStory(int index) const
{
    return index == 0 && m_layout ? m_layout->GetStory() : nullptr;
}

Story::CLayout* Frame::GetTextLayout(int index) const
{
    return index >= 0 && index < GetColumnCount() ? m_layout : nullptr;
}

Story::CColumn* Frame::GetColumn(int index) const
{
    return index >= 0 && index < GetColumnCount() ? m_columns[size_t(index)].get() : nullptr;
}

bool Frame::HasText() const
{
    if (!m_layout)
        return false;
    const_cast<Frame*>(this)->ComposeText();
    for (const auto& column : m_columns)
        if (column->GetEnd() > column->GetStart())
            return true;
    return false;
}

void Frame::ComposeText()
{
    if (m_layout && !m_layout->IsValid())
        m_layout->Compose();
}

void Frame::UncomposeText()
{
    if (m_layout)
        m_layout->Uncompose();
}

// --- Columns ---

int32_t Frame::UsableWidth() const
{
    const int count = std::max(1, GetColumnCount());
    return std::abs(GetObjectSize().cx) - (count - 1) * m_gap - m_leftMargin - m_rightMargin;
}

bool Frame::IsRightToLeft() const
{
    return m_layout && m_layout->GetDirection() == FrameLayout::kRightToLeft;
}

void Frame::SetColumnCount(int count)
{
    count = std::max(1, count);
    while (GetColumnCount() < count) {
        Kernel::CPtr<Story::CColumn> column = GetTextStoryFactory()->NewColumn();
        Story::CColumn* last = GetLastColumn();
        AddColumn(column);
        if (m_layout) {
            // After the frame's last column, or where the frame's columns go.
            const int at = last ? m_layout->IndexOfColumn(last) : -1;
            if (at >= 0)
                m_layout->InsertColumn(size_t(at) + 1, column.get());
            else {
                m_columns.pop_back();
                OnRemovingFromLayout();
                m_columns.push_back(column);
                OnAddedToLayout();
            }
        }
    }
    while (GetColumnCount() > count) {
        Kernel::CPtr<Story::CColumn> column = m_columns.back();
        m_columns.pop_back();
        if (m_layout)
            m_layout->RemoveColumn(column.get());
        UnregisterColumn(column.get());
    }
    LayoutColumns();
}

void Frame::SetColumnGap(int32_t gap)
{
    if (gap == m_gap)
        return;
    m_gap = gap;
    LayoutColumns();
}

void Frame::SetLeftMargin(int32_t margin)
{
    m_leftMargin = margin;
    LayoutColumns();
}

void Frame::SetRightMargin(int32_t margin)
{
    m_rightMargin = margin;
    LayoutColumns();
}

void Frame::LayoutColumns()
{
    if (m_columns.empty())
        return;
    const CSize size = GetObjectSize();
    const int32_t top = std::min(0, size.cy);
    const int32_t bottom = std::max(0, size.cy);
    const int32_t shift = size.cx < 0 ? size.cx : 0;
    const int32_t from = m_leftMargin + shift;
    const int32_t to = std::abs(size.cx) - m_rightMargin + shift;
    const int count = GetColumnCount();
    const int32_t width = std::max<int32_t>(0, UsableWidth() / count);
    const bool rtl = IsRightToLeft();
    int32_t x = rtl ? to : from;
    for (const auto& column : m_columns) {
        if (rtl) {
            column->SetArea(CRect(x - width, top, x, bottom));
            x -= width + m_gap;
        } else {
            column->SetArea(CRect(x, top, x + width, bottom));
            x += width + m_gap;
        }
    }
    RefreshColumns();
}

std::vector<CRect> Frame::GetColumnRects() const
{
    std::vector<CRect> rects;
    for (const auto& column : m_columns)
        rects.push_back(column->GetArea());
    return rects;
}

void Frame::SetColumnRects(const std::vector<CRect>& rects)
{
    for (size_t i = 0; i < rects.size() && i < m_columns.size(); ++i)
        m_columns[i]->SetArea(rects[i]);
    RefreshColumns();
}

void Frame::RefreshColumns()
{
    for (const auto& column : m_columns) {
        ApplyWrapShapes(*column);
        column->Uncompose();
    }
    if (m_layout)
        m_layout->Invalidate();
    Invalidate();
}

void Frame::SetHtmlFrame(bool on)
{
    m_htmlFrame = on;
    if (on)
        SetBrushTransparency(CTransparencyNone());
}

// --- Chain ---

FrameLayout* Frame::GetOrCreateLayout(FrameLayout* join)
{
    if (m_layout && (!join || join == m_layout))
        return m_layout;
    LeaveLayout();
    if (join) {
        m_layoutHold = join;
        m_storyHold = join->GetStory();
        join->AppendFrame(this);
        return m_layout;
    }
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    if (Story::CRoot* root = StoryRootScope::Current())
        root->Append(story.get());
    Kernel::CPtr<FrameLayout> layout = GetTextStoryFactory()->NewFrameLayout();
    story->AppendLayout(layout.get());
    m_storyHold = story;
    m_layoutHold = layout;
    layout->AppendFrame(this);
    return m_layout;
}

void Frame::LeaveLayout()
{
    if (m_layout)
        m_layout->RemoveFrame(this);
    m_layout = nullptr;
    // Released last: they may be the final references.
    m_layoutHold.reset();
    m_storyHold.reset();
}

bool Frame::LinkTo(Frame* next)
{
    if (!next || next == this || (next->m_layout && next->m_layout == m_layout))
        return false;
    next->LeaveLayout();
    FrameLayout* layout = GetOrCreateLayout();
    next->m_layoutHold = m_layoutHold;
    next->m_storyHold = m_storyHold;
    layout->InsertFrame(size_t(layout->IndexOfFrame(this) + 1), next);
    return true;
}

Frame* Frame::GetNextFrame() const
{
    return m_layout ? dynamic_cast<Frame*>(m_layout->GetFrame(m_layout->IndexOfFrame(this) + 1)) : nullptr;
}

Frame* Frame::GetPreviousFrame() const
{
    return m_layout ? dynamic_cast<Frame*>(m_layout->GetFrame(m_layout->IndexOfFrame(this) - 1)) : nullptr;
}

int Frame::GetChainIndex() const
{
    return m_layout ? m_layout->IndexOfFrame(this) : -1;
}

int Frame::GetChainLength() const
{
    return m_layout ? int(m_layout->GetFrameCount()) : 0;
}

void Frame::OnAddedToLayout()
{
    // After the last column of the nearest frame before this one that has columns.
    const int index = m_layout->IndexOfFrame(this);
    size_t at = 0;
    for (int f = index - 1; f >= 0 && at == 0; --f)
        for (size_t c = m_layout->GetColumnCount(); c-- > 0;)
            if (m_layout->GetFrame(f)->HoldsBodyColumn(*m_layout->GetColumn(c))) {
                at = c + 1;
                break;
            }
    for (const auto& column : m_columns)
        m_layout->InsertColumn(at++, column.get());
    m_layout->Invalidate();
}

void Frame::OnRemovingFromLayout()
{
    for (const auto& column : m_columns) {
        m_layout->RemoveColumn(column.get());
        column->Uncompose();
    }
    m_layout->Invalidate();
}

void Frame::OnLayoutDestroyed()
{
    m_layout = nullptr;
}

void Frame::OnColumnComposed(Story::CColumn& column)
{
    const bool first = &column == GetFirstColumn();
    const bool last = &column == GetLastColumn();
    if (!first && !last)
        return;
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (auto* child = dynamic_cast<Frame*>(c)) {
            const int type = child->GetContinuedFrameType();
            if ((type == kContinuedFrom && first) || (type == kContinuedOn && last))
                child->PlaceAsContinued(*this);
        }
}

void Frame::PlaceAsContinued(const Frame& parent)
{
    const Story::CColumn* anchor =
        m_continuedType == kContinuedFrom ? parent.GetFirstColumn() : parent.GetLastColumn();
    if (!anchor || m_columns.empty() || !m_layout || m_layout == parent.m_layout)
        return;
    ComposeText();
    const std::vector<Story::CLine>& lines = GetFirstColumn()->GetLines();
    if (lines.empty())
        return;
    double widest = 0;
    for (const Story::CLine& line : lines)
        for (const Story::CLineRun& run : line.runs)
            widest = std::max(widest, run.left + run.width - GetFirstColumn()->GetArea().left);
    const int32_t columnWidth = GetFirstColumn()->GetArea().Width();
    const int32_t width = lines.size() == 1 ? std::max(columnWidth, int32_t(std::ceil(widest))) : columnWidth;
    const int32_t height = int32_t(std::ceil(lines.back().bottom - lines.front().top));
    const CRect& area = anchor->GetArea();
    CPoint at(area.left, area.top);
    if (m_continuedType == kContinuedOn && !anchor->GetLines().empty())
        at.y = int32_t(std::ceil(anchor->GetLines().back().bottom));
    const CSize size(std::max<int32_t>(1, width), std::max<int32_t>(1, height));
    const O2DLtGeneral place{O2DLtTranslate(at.x, at.y)};
    if (size == GetObjectSize() && place == GetTransform())
        return;
    SetSize(size);
    LayoutColumns();
    SetTransform(place);
    Invalidate();
}

bool Frame::HoldsBodyColumn(const Story::CColumn& column) const
{
    return std::any_of(m_columns.begin(), m_columns.end(), [&](const auto& c) { return c.get() == &column; });
}

// --- Wrap shapes ---

void Frame::ApplyWrapShapes(Story::CColumn& column) const
{
    column.ClearWrapShapes();
    for (const auto& shape : m_wrapShapes)
        column.AddWrapShape(shape.get());
}

std::vector<std::vector<O2DDblPoint>> Frame::WrapPolygons(const O2DPolyCurve& curve)
{
    O2DPolyPolygon flat;
    curve.ExpandAdaptive(flat, 1);
    std::vector<std::vector<O2DDblPoint>> polygons;
    for (size_t i = 0; i < flat.GetPolygonCount(); ++i) {
        const CPoint* points = flat.GetPoints(i);
        std::vector<O2DDblPoint> polygon;
        for (size_t k = 0; k < flat.GetPointCount(i); ++k)
            polygon.push_back(O2DDblPoint(points[k].x, points[k].y));
        if (polygon.size() >= 3)
            polygons.push_back(std::move(polygon));
    }
    return polygons;
}

void Frame::ResetWrapShapes(bool keepColumns)
{
    m_wrapShapes.clear();
    UpdateWrapShapes();
    if (!keepColumns)
        RefreshColumns();
}

void Frame::AddInsideShape(const O2DOutline& outline)
{
    if (outline.IsEmpty() || outline.GetAt(0).GetPolygonCount() == 0)
        return;
    const O2DPolyPolygon& first = outline.GetAt(0);
    std::vector<O2DDblPoint> polygon;
    const CPoint* points = first.GetPoints(0);
    for (size_t i = 0; i < first.GetPointCount(0); ++i)
        polygon.push_back(O2DDblPoint(points[i].x, points[i].y));
    if (polygon.size() >= 3)
        AddWrapShape(new Story::CWrapShape({std::move(polygon)}, Story::CWrapShape::kInside, 0));
}

void Frame::AddWrapShape(const Story::CWrapShape* shape)
{
    if (shape)
        m_wrapShapes.emplace_back(shape);
}

void Frame::AddWrapShape(DrawObject* shape, const O2DLtGeneral* translation)
{
    if (shape)
        AddWrapShapeFor(*shape, translation);
}

void Frame::Reflow()
{
    RefreshColumns();
    ComposeText();
}

bool Frame::AddWrapShapeFor(DrawObject& object, const O2DLtGeneral* move)
{
    const WrapOutline& wrap = object.GetWrapOutline();
    if (&object == this || wrap.IsAuto() || !wrap.GetOutline().HasPoints())
        return false;
    // The other object's space to this frame's.
    O2DLtGeneral map = object.GetTotalTransform();
    if (move)
        map.Combine(*move);
    map.Combine(GetTotalTransform().GetInverse());
    CRect box = object.GetBBox(true);
    map.ApplyTo(box);
    box.NormalizeRect();
    CRect own = GetBBox(true);
    if (!box.IntersectRect(box, own))
        return false;
    O2DPolyCurve outline = wrap.GetOutline();
    outline.Transform(map);
    std::vector<std::vector<O2DDblPoint>> polygons;
    Story::CWrapShape::Side side = Story::CWrapShape::kBothSides;
    switch (wrap.GetStyle()) {
    case Story::WRAP_TOP_AND_BOTTOM:
        side = Story::CWrapShape::kTopBottom;
        [[fallthrough]];
    case Story::WRAP_SQUARE: {
        const CRect r = outline.GetBBox();
        polygons.push_back({O2DDblPoint(r.left, r.top), O2DDblPoint(r.right, r.top), O2DDblPoint(r.right, r.bottom),
                            O2DDblPoint(r.left, r.bottom)});
        break;
    }
    default:
        polygons = WrapPolygons(outline);
        break;
    }
    if (side == Story::CWrapShape::kBothSides) {
        switch (wrap.GetSide()) {
        case Story::WRAP_SIDE_LEFT: side = Story::CWrapShape::kLeftSide; break;
        case Story::WRAP_SIDE_RIGHT: side = Story::CWrapShape::kRightSide; break;
        case Story::WRAP_SIDE_LARGEST: side = Story::CWrapShape::kLargestSide; break;
        default: break;
        }
    }
    if (polygons.empty())
        return false;
    const CRect& borders = wrap.GetBorders();
    const double standoff = std::max({0, borders.left, borders.top, borders.right, borders.bottom});
    AddWrapShape(new Story::CWrapShape(std::move(polygons), side, standoff));
    RefreshColumns();
    return true;
}

// --- Page object ---

void Frame::InitialiseInRect(const CRect& rect)
{
    const CRect r = rect.Normalized();
    SetSize(CSize(r.Width(), r.Height()));
    if (m_columns.empty())
        SetColumnCount(1);
    LayoutColumns();
    SetTransform(O2DLtGeneral(O2DLtTranslate(r.left, r.top)));
    Invalidate();
}

void Frame::ApplyScale(const O2DLtScale& scale)
{
    const CSize old = GetObjectSize();
    const int count = GetColumnCount();
    double usable = UsableWidth();
    if (usable == 0)
        usable = std::max(1, count);
    double w = old.cx * scale.GetScaleX();
    double h = old.cy * scale.GetScaleY();
    // Room for what the columns keep from the bottom edge, at least 10000 units high.
    double minHeight = kMinimumHeight;
    for (const auto& column : m_columns) {
        const CRect& a = column->GetArea();
        minHeight = std::max(minHeight, double(a.top + std::abs(old.cy) - a.bottom + 1));
    }
    const double minWidth = m_leftMargin + m_rightMargin + (count - 1) * double(m_gap) + count;
    auto raise = [](double v, double minimum) { return std::abs(v) < minimum ? std::copysign(minimum, v) : v; };
    // The minimums keep room for the columns' text; a frame without columns
    // (not laid out yet) scales as it is.
    if (!m_columns.empty()) {
        h = raise(h, minHeight);
        w = raise(w, minWidth);
    }
    const CSize size(int32_t(std::lround(w)), int32_t(std::lround(h)));
    SetSize(size);
    const double ratio = UsableWidth() / usable;
    const bool rtl = IsRightToLeft();
    const int32_t shift = size.cx < 0 ? size.cx : 0;
    int32_t x = rtl ? std::abs(size.cx) - m_rightMargin + shift : m_leftMargin + shift;
    for (const auto& column : m_columns) {
        CRect a = column->GetArea();
        const int32_t fromBottom = std::abs(old.cy) - a.bottom;
        const int32_t width = std::max<int32_t>(1, int32_t(std::lround(std::max(1, a.Width()) * ratio)));
        a.bottom = std::abs(size.cy) - fromBottom;
        if (rtl) {
            a.right = x;
            a.left = x - width;
            x -= width + m_gap;
        } else {
            a.left = x;
            a.right = x + width;
            x += width + m_gap;
        }
        column->SetArea(a);
    }
    RefreshColumns();
    const double sx = old.cx ? double(size.cx) / old.cx : 1;
    const double sy = old.cy ? double(size.cy) / old.cy : 1;
    DrawObject::ApplyScale(O2DLtScale(sx, sy));
}

void Frame::Transform(const O2DLtBase& t, bool flag)
{
    if (!m_htmlFrame) {
        DrawObject::Transform(t, flag);
        return;
    }
    // An HTML frame is never mirrored: a mirroring factor becomes 0.01.
    O2DLtScale scale;
    O2DLtRotate rotation;
    O2DLtTranslate move;
    O2DLtGeneral(t).PolarDecompose(scale, rotation, &move);
    if (scale.GetScaleX() >= 0 && scale.GetScaleY() >= 0) {
        DrawObject::Transform(t, flag);
        return;
    }
    scale.Set(scale.GetScaleX() < 0 ? 0.01 : scale.GetScaleX(), scale.GetScaleY() < 0 ? 0.01 : scale.GetScaleY());
    O2DLtGeneral fixed(scale);
    fixed.Combine(rotation);
    fixed.Combine(move);
    DrawObject::Transform(fixed, flag);
}

void Frame::RecalcBounds()
{
    DrawObject::RecalcBounds();
    const CSize size = GetObjectSize();
    CRect box(0, 0, size.cx, size.cy);
    box.NormalizeRect();
    CRect bbox = box;
    if (GetClipArea().HasPoints()) {
        box = GetClipArea().GetBBox();
        box.InflateRect(GetClipFeather(), GetClipFeather());
        box.NormalizeRect();
        bbox = box;
    } else if (!ShapeSupport::IsNoLine(GetLineStyle())) {
        InflateByLine(bbox, true);
        if (m_htmlFrame) {
            const int32_t half = ShapeSupport::LineWidth(*this) / 2;
            bbox.InflateRect(half, half);
        }
    }
    if (const Border* border = GetBorder())
        border->InflateRect(bbox, true);
    if (!m_htmlFrame)
        FitDecorationTo(bbox);
    CRect base = bbox;
    if (!GetClipArea().HasPoints())
        for (const auto& column : m_columns) {
            CRect a = column->GetArea();
            a.NormalizeRect();
            base.UnionRect(base, a);
        }
    SetPathBBox(box);
    SetBoxes(bbox, base, GetEffectBounds(base));
}

int Frame::Render(CRenderContext& rc)
{
    if (DrawEffect::RenderEffects(rc) != kRendered)
        DrawShape(rc);
    const int aborted = DrawObject::Render(rc);
    if (GetDropHighlight())
        DrawHighlight(rc);
    DrawTabOrderBadge(rc);
    return aborted;
}

void Frame::DrawShape(CRenderContext& rc)
{
    const bool clipped = GetClipArea().HasPoints();
    if (clipped)
        rc.PushClipArea(GetClipArea(), GetClipFeather());
    const CSize size = GetObjectSize();
    CRect box(0, 0, size.cx, size.cy);
    box.NormalizeRect();
    DrawBorder(rc, true, box);
    if (!m_htmlFrame)
        RenderDecoration(rc, true);
    DrawFillAndLine(rc);
    if (HintsShow(rc))
        DrawColumnGuides(rc);
    DrawText(rc);
    if (clipped)
        rc.PopClipArea();
    DrawBorder(rc, false, box);
    if (!m_htmlFrame)
        RenderDecoration(rc, false);
}

void Frame::DrawFillAndLine(CRenderContext& rc)
{
    const CFill* brush = GetBrushFill();
    rc.PushBrush(CGDIBrush(brush ? *brush : CFill::GetNull(), GetBrushTransparency()));
    rc.PushPen(CGDIPen(GetEffectivePenFill(), GetPenTransparency(), GetEffectiveLineStyle()));
    const CSize size = GetObjectSize();
    CRect box(0, 0, size.cx, size.cy);
    box.NormalizeRect();
    rc.Rectangle(box.left, box.top, box.right, box.bottom);
    rc.PopPen();
    rc.PopBrush();
}

void Frame::DrawText(CRenderContext& rc)
{
    DrawColumns(rc);
}

void Frame::DrawColumnGuides(CRenderContext& rc)
{
    // Dotted-grey column outlines, a hairline on screen.
    rc.PushBrush(CGDIBrush(CFill::GetNull()));
    rc.PushPen(CGDIPen(CRGBColour(MakeRGB(160, 160, 200)), rc.OneLogicalPixel()));
    for (const auto& column : m_columns) {
        const CRect& a = column->GetArea();
        rc.Rectangle(a.left, a.top, a.right, a.bottom);
    }
    rc.PopPen();
    rc.PopBrush();
}

void Frame::DrawBackground(CRenderContext& rc)
{
    if (rc.GetDrawMode() != 0 || !GetAppSettingBool(L"Clean Design", false))
        return;
    const bool clipped = GetClipArea().HasPoints();
    if (clipped)
        rc.PushClipArea(GetClipArea(), GetClipFeather());
    DrawColumnGuides(rc);
    if (clipped)
        rc.PopClipArea();
}

void Frame::DrawForeground(CRenderContext& rc)
{
    const CRect box = GetBBox(true);
    rc.PushBrush(CGDIBrush(CFill::GetNull()));
    rc.PushPen(CGDIPen(CRGBColour(0), std::max(1.0, rc.OneLogicalPixel())));
    rc.Rectangle(box.left, box.top, box.right, box.bottom);
    rc.PopPen();
    rc.PopBrush();
}

std::unique_ptr<ObjectPosition> Frame::CreatePosition(bool withAppearance)
{
    return std::make_unique<FrameObjectPosition>(this, withAppearance);
}

CMargins Frame::GetMargins() const
{
    int32_t top = 0, bottom = 0;
    if (const Story::CColumn* first = GetFirstColumn()) {
        top = first->GetArea().top;
        bottom = std::abs(GetObjectSize().cy) - first->GetArea().bottom;
    }
    return CMargins(m_leftMargin, top, m_rightMargin, bottom);
}

std::wstring Frame::GetKindDisplayName() const
{
    return ResText(4052, L"Text Frame");
}

std::wstring Frame::GetTypeName() const
{
    const int n = GetChainLength();
    const int k = GetChainIndex() + 1;
    std::wstring name;
    if (n < 2)
        name = m_htmlFrame ? ResText(2193, L"HTML Frame") : ResText(2192, L"Creative Frame");
    else
        name = TextNames::Format(2189, L"Creative Frame - %d of %d", {k, n});
    if (const Story::CStory* story = GetStory(0)) {
        std::wstring display = story->GetText().substr(0, 26);
        std::replace(display.begin(), display.end(), Story::CStory::kParagraphEnd, L' ');
        while (!display.empty() && display.back() == L' ')
            display.pop_back();
        if (!display.empty())
            name += n < 2 ? TextNames::Format(2194, L" - %.26s", {display})
                          : TextNames::Format(2190, L" - %.17s", {display});
    }
    return name;
}

// --- Defaults ---

void Frame::StoreDefaultAttributes(OCAttributesMgr& settings) const
{
    FrameLookDefaults::Store(*this, m_htmlFrame ? L"DefaultHtmlFrame" : L"DefaultFrame", settings);
    if (m_htmlFrame) {
        settings.Set(L"DefaultHtmlOverflowOption", m_overflow);
        return;
    }
    settings.Set(L"DefaultFrameAutoFit", m_autoFit);
    settings.Set(L"DefaultFrameVerticalAlign", m_vAlign);
    settings.Set(L"DefaultFrameNumColumns", GetColumnCount());
    settings.Set(L"DefaultFrameColumnGap", int(m_gap));
    settings.Set(L"DefaultFrameLeftMargin", int(m_leftMargin));
    settings.Set(L"DefaultFrameRightMargin", int(m_rightMargin));
    const CMargins margins = GetMargins();
    settings.Set(L"DefaultFrameTopMargin", int(margins.GetTop()));
    settings.Set(L"DefaultFrameBottomMargin", int(margins.GetBottom()));
}

void Frame::ApplyDefaultAttributes(const OCAttributesMgr& settings)
{
    const CSize size = GetObjectSize();
    ApplyDefaultAttributes(settings, CRect(0, 0, size.cx, size.cy));
}

void Frame::ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect&)
{
    FrameLookDefaults::Apply(*this, m_htmlFrame ? L"DefaultHtmlFrame" : L"DefaultFrame", settings);
    if (m_htmlFrame) {
        m_overflow = Clamp(settings.GetInt(L"DefaultHtmlOverflowOption", m_overflow), 4);
        SetColumnCount(1);
        return;
    }
    m_autoFit = settings.GetInt(L"DefaultFrameAutoFit", m_autoFit);
    m_vAlign = settings.GetInt(L"DefaultFrameVerticalAlign", m_vAlign);
    m_gap = settings.GetInt(L"DefaultFrameColumnGap", m_gap);
    m_leftMargin = settings.GetInt(L"DefaultFrameLeftMargin", m_leftMargin);
    m_rightMargin = settings.GetInt(L"DefaultFrameRightMargin", m_rightMargin);
    // A stored count beyond what a frame can show is a damaged setting.
    SetColumnCount(std::clamp(settings.GetInt(L"DefaultFrameNumColumns", 1), 1, int(kMaxColumns)));
    const int top = settings.GetInt(L"DefaultFrameTopMargin", 0);
    const int bottom = settings.GetInt(L"DefaultFrameBottomMargin", 0);
    if (top || bottom) {
        std::vector<CRect> rects = GetColumnRects();
        for (CRect& r : rects) {
            r.top += top;
            r.bottom -= bottom;
        }
        SetColumnRects(rects);
    }
}

// --- Records ---

void Frame::JoinLoadedChain(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<FrameLayout> layout)
{
    LeaveLayout();
    if (!layout)
        return;
    m_layoutHold = layout;
    m_storyHold = story;
    layout->InsertFrameInOrder(this);
}

void Frame::SerializeWrapShapes(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_wrapShapes.size());
        for (const auto& shape : m_wrapShapes) {
            ar << static_cast<uint8_t>(shape->GetSide()) << shape->GetStandoff();
            ar.WriteCount(shape->GetPolygons().size());
            for (const auto& polygon : shape->GetPolygons()) {
                ar.WriteCount(polygon.size());
                for (const O2DDblPoint& p : polygon)
                    ar << p.x << p.y;
            }
        }
        return;
    }
    WrapShapeList shapes;
    const uint64_t count = ar.ReadCount(10);
    for (uint64_t i = 0; i < count; ++i) {
        uint8_t side = 0;
        double standoff = 0;
        ar >> side >> standoff;
        if (side > Story::CWrapShape::kInside || !std::isfinite(standoff))
            ar.ThrowArchive(CArchiveException::genericException);
        std::vector<std::vector<O2DDblPoint>> polygons(ar.ReadCount(1));
        for (auto& polygon : polygons) {
            const uint64_t points = ar.ReadCount(16);
            if (points > kMaxPolygonPoints)
                ar.ThrowArchive(CArchiveException::genericException);
            polygon.resize(points);
            for (O2DDblPoint& p : polygon) {
                ar >> p.x >> p.y;
                if (!std::isfinite(p.x) || !std::isfinite(p.y))
                    ar.ThrowArchive(CArchiveException::genericException);
            }
        }
        shapes.emplace_back(new Story::CWrapShape(std::move(polygons), Story::CWrapShape::Side(side), standoff));
    }
    m_wrapShapes = std::move(shapes);
}

void Frame::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_leftMargin << m_rightMargin << m_gap;
        // The chain: its story (written once, then referred to), the layout's
        // options and direction, and the frame's place in it.
        const Story::CStory* story = GetStory(0);
        ar.WriteObject(story);
        if (story) {
            m_layout->BaseLayout::Serialize(ar);
            ar << static_cast<uint8_t>(m_layout->GetDirection()) << int32_t(GetChainIndex());
        }
        ar.WriteCount(m_columns.size());
        // Columns are the frame's own: their records stand inline.
        for (const auto& column : m_columns)
            column->Serialize(ar);
        OCFF::SerializeAsBool(ar, m_textWrap);
        ar << int32_t(m_vAlign) << int32_t(m_autoFit) << m_padding.left << m_padding.top << m_padding.right
           << m_padding.bottom;
        OCFF::SerializeAsBool(ar, m_htmlFrame);
        ar << int32_t(m_overflow) << int32_t(m_continuedType);
        SerializeWrapShapes(ar);
        if (m_htmlFrame)
            SetBrushTransparency(CTransparencyNone());
        return;
    }
    if (schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    int32_t left = 0, right = 0, gap = 0;
    ar >> left >> right >> gap;
    Kernel::CPtr<Story::CStory> story(static_cast<Story::CStory*>(ar.ReadObject(Story::CStory::GetThisClass())));
    Kernel::CPtr<FrameLayout> layout;
    int32_t chainIndex = -1;
    bool bringsStory = false;
    if (story) {
        // The first frame of a chain brings the story; the others refer to it.
        Kernel::CPtr<FrameLayout> read = GetTextStoryFactory()->NewFrameLayout();
        read->BaseLayout::Serialize(ar);
        uint8_t direction = 0;
        ar >> direction >> chainIndex;
        if (direction > FrameLayout::kRightToLeft || chainIndex < 0)
            ar.ThrowArchive(CArchiveException::genericException);
        if (Story::CLayout* existing = story->GetFirstLayout()) {
            layout = dynamic_cast<FrameLayout*>(existing);
            if (!layout)
                ar.ThrowArchive(CArchiveException::badClass);
        } else {
            layout = read;
            layout->SetDirection(FrameLayout::Direction(direction));
            story->AppendLayout(layout.get());
            bringsStory = true;
        }
    }
    const uint64_t count = ar.ReadCount(2);
    if (count > kMaxColumns)
        ar.ThrowArchive(CArchiveException::genericException);
    std::vector<Kernel::CPtr<Story::CColumn>> columns;
    for (uint64_t i = 0; i < count; ++i) {
        Kernel::CPtr<Story::CColumn> column = GetTextStoryFactory()->NewColumn();
        column->Serialize(ar);
        columns.push_back(column);
    }
    if (bringsStory)
        ReduceStoryTextEffects(story.get());
    bool textWrap = true, html = false;
    int32_t vAlign = 0, autoFit = 0, overflow = 0, continued = 0;
    CRect padding;
    OCFF::SerializeAsBool(ar, textWrap);
    if (schema >= 3)
        ar >> vAlign;
    if (schema >= 8)
        ar >> autoFit;
    if (schema >= 5)
        ar >> padding.left >> padding.top >> padding.right >> padding.bottom;
    if (schema >= 6)
        OCFF::SerializeAsBool(ar, html);
    if (schema >= 7)
        ar >> overflow;
    if (schema >= 8) {
        ar >> continued;
        SerializeWrapShapes(ar);
    }
    if (overflow < 0 || overflow > kOverflowAuto || continued < 0 || continued > kContinuedOn)
        ar.ThrowArchive(CArchiveException::genericException);
    // Everything is read: the frame takes it.
    LeaveLayout();
    ClearColumns();
    m_leftMargin = left;
    m_rightMargin = right;
    m_gap = gap;
    m_textWrap = textWrap;
    m_vAlign = vAlign;
    m_autoFit = autoFit;
    m_padding = padding;
    m_overflow = overflow;
    m_continuedType = continued;
    for (auto& column : columns)
        AddColumn(column);
    m_chainIndex = chainIndex;
    JoinLoadedChain(story, layout);
    SetHtmlFrame(html);
    UpdateWrapOutline();
    // A derived kind's record follows; it finishes the load when that is read too.
    if (GetRuntimeClass() == RUNTIME_CLASS(Frame))
        FinishLoad();
}

void Frame::FinishLoad()
{
    // Only a whole record puts its story into the root.
    Story::CStory* story = GetStory(0);
    if (story && !story->GetRoot())
        if (Story::CRoot* root = StoryRootScope::Current())
            root->Append(story);
}

void Frame::WriteWrapShapes(IClassProperty* bag) const
{
    if (m_wrapShapes.empty())
        return;
    IClassProperty* list = bag->AddProperty(L"WrapShapes");
    for (const auto& shape : m_wrapShapes) {
        IClassProperty* item = list->AddProperty(IClassProperty::ITEM_TAG);
        item->AddAttribute(L"Side", CVariant(int32_t(shape->GetSide())));
        item->AddAttribute(L"Standoff", CVariant(shape->GetStandoff()));
        for (const auto& polygon : shape->GetPolygons()) {
            std::vector<CVariantPoint> points;
            for (const O2DDblPoint& p : polygon)
                points.push_back(CVariantPoint{int32_t(std::lround(p.x)), int32_t(std::lround(p.y))});
            item->AddProperty(L"Polygon")->AddAttribute(L"Points", CVariant(std::move(points)));
        }
    }
}

void Frame::ReadWrapShapes(IClassProperty* bag)
{
    IClassProperty* list = bag->GetChild(L"WrapShapes");
    if (!list) {
        if (bag->GetLoadDefaults())
            m_wrapShapes.clear();
        return;
    }
    WrapShapeList shapes;
    for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
        const long side = item->GetAttributeInt(L"Side");
        CVariant standoff;
        item->GetAttribute(L"Standoff", standoff);
        if (side < 0 || side > Story::CWrapShape::kInside || !std::isfinite(standoff.ToDouble()))
            continue;
        std::vector<std::vector<O2DDblPoint>> polygons;
        for (IClassProperty* node : item->GetChildren(L"Polygon")) {
            CVariant value;
            if (!node->GetAttribute(L"Points", value))
                continue;
            std::vector<CVariantPoint> points;
            if (value.GetArray(points) < 0)
                continue;
            std::vector<O2DDblPoint> polygon;
            for (const CVariantPoint& p : points)
                polygon.push_back(O2DDblPoint(p.x, p.y));
            polygons.push_back(std::move(polygon));
        }
        shapes.emplace_back(new Story::CWrapShape(std::move(polygons), Story::CWrapShape::Side(side),
                                                  standoff.ToDouble()));
    }
    m_wrapShapes = std::move(shapes);
}

bool Frame::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    PropWriteInt(bag, L"LeftMargin", m_leftMargin, 0);
    PropWriteInt(bag, L"RightMargin", m_rightMargin, 0);
    PropWriteInt(bag, L"Gap", m_gap, kDefaultGap);
    PropWriteBool(bag, L"TextWrap", m_textWrap, true);
    PropWriteEnum(bag, L"VAlignType", m_vAlign, 0, kVAlignNames);
    PropWriteEnum(bag, L"AutoFit", m_autoFit, 0, kAutoFitNames);
    PropWriteBool(bag, L"HtmlFrame", m_htmlFrame, false);
    PropWriteEnum(bag, L"HtmlTextOverflowOption", m_overflow, 0, kOverflowNames);
    WriteRectProperty(bag, L"Padding", m_padding, CRect());
    WriteWrapShapes(bag);
    PropWriteEnum(bag, L"ContinuedFrameType", m_continuedType, 0, kContinuedNames);
    if (const Story::CStory* story = GetStory(0)) {
        // The story is written once per session; the chain's other frames refer to it.
        WritePropertyObject(bag, L"Story", story);
        PutChildProperties(bag, L"Layout", *m_layout);
    }
    PropWriteInt(bag, L"FrameIndex", GetChainIndex(), 0);
    IClassProperty* list = bag->AddProperty(L"Columns");
    for (const auto& column : m_columns)
        list->AddProperty(IClassProperty::ITEM_TAG)->WriteObject(column->GetRuntimeClassName(), column.get());
    return true;
}

bool Frame::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    PropReadInt(bag, L"LeftMargin", m_leftMargin, 0);
    PropReadInt(bag, L"RightMargin", m_rightMargin, 0);
    PropReadInt(bag, L"Gap", m_gap, kDefaultGap);
    PropReadBool(bag, L"TextWrap", m_textWrap, true);
    PropReadEnum(bag, L"VAlignType", m_vAlign, 0, kVAlignNames);
    PropReadEnum(bag, L"AutoFit", m_autoFit, 0, kAutoFitNames);
    bool html = m_htmlFrame;
    PropReadBool(bag, L"HtmlFrame", html, false);
    PropReadEnum(bag, L"HtmlTextOverflowOption", m_overflow, 0, kOverflowNames);
    ReadRectProperty(bag, L"Padding", m_padding, CRect());
    ReadWrapShapes(bag);
    PropReadEnum(bag, L"ContinuedFrameType", m_continuedType, 0, kContinuedNames);

    // Columns first: joining the chain puts them into the layout.
    LeaveLayout();
    if (IClassProperty* list = bag->GetChild(L"Columns")) {
        ClearColumns();
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG))
            if (Story::CColumn* column = ReadNodeObject<Story::CColumn>(item))
                AddColumn(Kernel::CPtr<Story::CColumn>(column));
    }
    int32_t index = 0;
    PropReadInt(bag, L"FrameIndex", index, 0);
    m_chainIndex = index;
    Kernel::CPtr<Story::CStory> story;
    if (IClassProperty* node = bag->GetChild(L"Story"))
        story = ReadNodeObject<Story::CStory>(node);
    IClassProperty* layoutNode = bag->GetChild(L"Layout");
    Kernel::CPtr<FrameLayout> layout;
    if (story) {
        if (Story::CLayout* existing = story->GetFirstLayout())
            layout = dynamic_cast<FrameLayout*>(existing);
        else {
            layout = GetTextStoryFactory()->NewFrameLayout();
            story->AppendLayout(layout.get());
            if (layoutNode)
                layout->SetProperties(layoutNode);
            Story::CRoot* root = bag->GetSession() ? static_cast<Story::CRoot*>(bag->GetSession()->GetStoryRoot())
                                                    : nullptr;
            if (!root)
                root = StoryRootScope::Current();
            if (root && !story->GetRoot())
                root->Append(story.get());
        }
    } else if (layoutNode && m_chainIndex >= 0) {
        // A layout whose story is missing gets the "not found" story.
        layout = GetTextStoryFactory()->NewFrameLayout();
        layout->SetProperties(layoutNode);
        story = layout->GetStory();
        if (!story)
            layout.reset();
    }
    JoinLoadedChain(story, layout);
    SetHtmlFrame(html);
    RefreshColumns();
    UpdateWrapOutline();
    UpdateFixedPorts();
    return true;
}
