#include "text/GlyphObject.h"

#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/DrawObject.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IPropSession.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CRenderSessions.h"
#include "platform/story/CLayout.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CLine.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/FloatingPlacement.h"
#include "text/GlyphAnchorRecord.h"
#include "text/ReadNodeObject.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Halves go upwards.
double RoundNearest(double v)
{
    return std::floor(v + 0.5);
}

// How text passes a floating object, from the object's wrap settings.
Story::CWrapShape::Side WrapSide(const WrapOutline& wrap)
{
    if (wrap.GetStyle() == Story::WRAP_TOP_AND_BOTTOM)
        return Story::CWrapShape::kTopBottom;
    switch (wrap.GetSide()) {
    case Story::WRAP_SIDE_LEFT: return Story::CWrapShape::kLeftSide;
    case Story::WRAP_SIDE_RIGHT: return Story::CWrapShape::kRightSide;
    case Story::WRAP_SIDE_LARGEST: return Story::CWrapShape::kLargestSide;
    default: return Story::CWrapShape::kBothSides;
    }
}

// The anchor mark is this wide for its height; the picture mark as wide as
// tall, with a tenth of that either side.
constexpr double kAnchorAspect = 0.6;
constexpr double kPictureMarkAspect = 1.0;

// The older form's defaults: alignment 2, an indent of 22500 and margins of 4500.
constexpr int kLegacyAlign = 2;
constexpr int32_t kLegacyIndent = 22500;
constexpr int32_t kLegacyMargin = 4500;

} // namespace

GlyphObject::GlyphObject() = default;

GlyphObject::GlyphObject(std::unique_ptr<DrawObject> object, KendrelDoc* document)
    : m_object(std::move(object)), m_document(document)
{
    Adopt();
}

GlyphObject::GlyphObject(const GlyphObject& other)
    : Story::CGlyphPlaceHolder(), IInlineHolder(), m_object(other.m_object ? other.m_object->Duplicate() : nullptr),
      m_document(other.m_document), m_settings(other.m_settings)
{
    Adopt();
}

GlyphObject::~GlyphObject()
{
    // The object dies with the glyph: it must not call back into it.
    if (m_object)
        m_object->SetInlineHolder(nullptr);
}

void GlyphObject::Adopt()
{
    if (m_object)
        m_object->SetInlineHolder(this);
}

void GlyphObject::SetObject(std::unique_ptr<DrawObject> object)
{
    // The object taken out goes with the pointer handed back.
    ExchangeObject(std::move(object));
}

void GlyphObject::SetObject(DrawObject* object)
{
    if (object == m_object.get())
        return;
    if (!object) {
        // Not deleted: the object is dying, or has been taken out and is owned elsewhere.
        (void)m_object.release();
        return;
    }
    SetObject(std::unique_ptr<DrawObject>(object));
}

Story::CStory* GlyphObject::FindStory(size_t& position) const
{
    Story::CRoot* root = m_document ? m_document->GetStoryRoot() : nullptr;
    for (size_t i = 0; root && i < root->GetStoryCount(); ++i) {
        Story::CStory* story = root->GetStory(i);
        if (!story)
            continue;
        for (const auto& [offset, glyph] : story->GetPlaceHolders())
            if (glyph.get() == this) {
                position = offset;
                return story;
            }
    }
    return nullptr;
}

std::unique_ptr<InlineAnchorRecord> GlyphObject::MakeAnchorRecord()
{
    return std::make_unique<GlyphAnchorRecord>(*this);
}

void GlyphObject::RemoveFromStory()
{
    size_t position = 0;
    if (Story::CStory* story = FindStory(position))
        story->DeleteText(position, position + 1);
}

std::unique_ptr<DrawObject> GlyphObject::ExchangeObject(std::unique_ptr<DrawObject> object)
{
    // The object handed back is out of the text: it must not answer to this glyph.
    if (m_object)
        m_object->SetInlineHolder(nullptr);
    std::swap(m_object, object);
    Adopt();
    return object;
}

CRect GlyphObject::GetBox() const
{
    return m_object ? m_object->GetBBox(true) : CRect();
}

CRect GlyphObject::GetMargins() const
{
    return m_object ? m_object->GetWrapOutline().GetBorders() : CRect();
}

void GlyphObject::SetRunMetrics(double fontSize, double ascent, double descent) const
{
    m_fontSize = fontSize;
    m_fontAscent = ascent;
    m_fontDescent = descent;
}

void GlyphObject::SetRunAtts(const Story::CGlyphAtts& atts) const
{
    m_wrapTopBottom = atts.objectWrapTopBottom;
    m_floatingIcon = atts.floatingAsIcon;
    m_inlineIcon = atts.objectAsIcon;
}

double GlyphObject::GetInlineScale() const
{
    if (m_settings.isFloating || !m_settings.isInlineScale)
        return 1;
    const CRect box = GetBox(), margins = GetMargins();
    const double height = double(box.Height()) + margins.top + margins.bottom;
    return height == 0 ? 1 : m_fontSize * m_settings.inlineScale / 100 / height;
}

double GlyphObject::GetInlineHeight() const
{
    if (m_settings.isInlineScale)
        return m_fontSize * m_settings.inlineScale / 100;
    const CRect box = GetBox(), margins = GetMargins();
    return double(box.Height()) + margins.top + margins.bottom;
}

double GlyphObject::GetOffsetDown() const
{
    return RoundNearest(GetInlineHeight() * m_settings.inlineOffset / 100);
}

double GlyphObject::GetWidth() const
{
    if (!m_object)
        return 0;
    if (m_settings.isFloating)
        return m_floatingIcon ? m_fontSize * kAnchorAspect : 0;
    if (m_inlineIcon)
        return m_fontAscent * kPictureMarkAspect * 1.2;
    const CRect box = GetBox(), margins = GetMargins();
    return (double(box.Width()) + margins.left + margins.right) * GetInlineScale();
}

double GlyphObject::GetAscent() const
{
    if (!IsDrawnInline())
        return m_fontAscent;
    const double h = GetInlineHeight();
    switch (m_settings.inlineAlign) {
    case AnchoredObjectSettings::INLINE_MIDDLE:
        return m_fontAscent + (h - m_fontAscent) / 2;
    case AnchoredObjectSettings::INLINE_BOTTOM:
        return h;
    case AnchoredObjectSettings::INLINE_DESCENDER:
        return h - GetDescent();
    case AnchoredObjectSettings::INLINE_TOP:
    default:
        return m_fontAscent;
    }
}

double GlyphObject::GetDescent() const
{
    if (!IsDrawnInline())
        return m_settings.isFloating && m_floatingIcon ? m_fontDescent : 0;
    const double h = std::trunc(GetInlineHeight());
    const double d = GetOffsetDown();
    switch (m_settings.inlineAlign) {
    case AnchoredObjectSettings::INLINE_MIDDLE:
        return d + (h - m_fontAscent) / 2;
    case AnchoredObjectSettings::INLINE_BOTTOM:
        return d;
    case AnchoredObjectSettings::INLINE_DESCENDER:
        return d + m_fontDescent;
    case AnchoredObjectSettings::INLINE_TOP:
    default:
        return d + h - m_fontAscent;
    }
}

void GlyphObject::Draw(OrvelGDI::CRenderContext& rc, double x, double baseline) const
{
    if (!m_object || m_object->IsHiddenByMaster())
        return;
    if (m_settings.isFloating) {
        if (m_atAnchor || m_floatingIcon)
            DrawAnchorIcon(rc, x, baseline);
        return;
    }
    if (m_inlineIcon) {
        DrawInlineIcon(rc, x, baseline);
        return;
    }
    const double scale = GetInlineScale();
    const CRect margins = GetMargins();
    // The box's top-left goes to the target point, margins and all scaled with it.
    const double left = x + RoundNearest(margins.left * scale);
    const double top = baseline - GetAscent() + GetOffsetDown() + RoundNearest(margins.top * scale);
    RenderAt(rc, left, top, scale);
}

void GlyphObject::DrawFloating(OrvelGDI::CRenderContext& rc, double left, double top) const
{
    if (m_settings.isFloating && m_object && !m_object->IsHiddenByMaster())
        RenderAt(rc, left, top, 1);
}

void GlyphObject::RenderAt(OrvelGDI::CRenderContext& rc, double left, double top, double scale) const
{
    const CRect box = GetBox();
    O2DLtGeneral place{O2DLtTranslate(-box.left, -box.top)};
    place.Combine(O2DLtScale(scale, scale));
    place.Combine(O2DLtTranslate(left, top));
    rc.PushWorldTransform(place);
    rc.PushWorldTransform(m_object->GetLocalTransform());
    m_object->Render(rc);
    rc.PopWorldTransform();
    rc.PopWorldTransform();
}

Story::CGlyphPlaceHolder::FloatResult GlyphObject::PlaceFloating(const Story::CLayout& layout,
                                                                 const Story::CColumn& column,
                                                                 const Story::CLine& line, const Story::CLineRun& run,
                                                                 Floating& placed) const
{
    // A run that shows objects as their marks leaves a floating object unplaced too.
    m_atAnchor = m_settings.isFloating && m_object && (layout.Get(Story::CLayout::kHideFloating) || m_inlineIcon);
    if (!m_settings.isFloating || !m_object || m_atAnchor)
        return kInLine;
    const CRect box = GetBox(), margins = GetMargins();
    auto boxOf = [](const CRect& r) {
        return FloatingPlacement::Box{double(r.left), double(r.top), double(r.right), double(r.bottom)};
    };
    FloatingPlacement::Areas areas = FloatingPlacement::ColumnAreas(boxOf(column.GetArea()));
    if (Story::CLayout::PageAreas page; layout.GetPageAreas(column, page)) {
        areas.frame = boxOf(page.frame);
        areas.pageMargin = boxOf(page.pageMargin);
        areas.page = boxOf(page.page);
        areas.leftPage = page.leftPage;
    }
    if (line.para) {
        areas.textMargin.left += line.para->leftIndent;
        areas.textMargin.right -= line.para->rightIndent;
    }
    const double width = box.Width(), height = box.Height();
    // Beside the text before it on its line the object stands from the
    // line's top; where it has no room there, from below the line.
    const double outerWidth = width + margins.left + margins.right, outerHeight = height + margins.top + margins.bottom;
    if (FitsBesideLine(line, run, areas.textMargin.left, areas.textMargin.right, outerWidth, outerHeight, placed))
        areas.glyph = {run.left, line.top, run.left, line.bottom};
    else
        areas.glyph = {run.left, line.bottom, run.left, 2 * line.bottom - line.top};
    FloatingPlacement::Result at = FloatingPlacement::Place(m_settings, width, height, margins, areas);
    // Clear of the objects placed before it, unless it may overlap them.
    if (at.fits && placed.others && m_settings.collision != AnchoredObjectSettings::COLLISION_ALLOW) {
        double left = at.left - margins.left;
        at.fits = Story::CColumn::TryFitWrapShape(*placed.others, left, outerWidth, at.top - margins.top,
                                                   at.top + height + margins.bottom, at.boundLeft - margins.left,
                                                   at.boundRight + margins.right, at.direction);
        at.left = left + margins.left;
    }
    placed.left = at.left;
    placed.top = at.top;
    placed.width = width;
    placed.height = height;
    // The text keeps the wrap margins' distance from the box.
    const double l = at.left - margins.left, t = at.top - margins.top;
    const double r = at.left + width + margins.right, b = at.top + height + margins.bottom;
    std::vector<std::vector<O2DDblPoint>> polygons{{{l, t}, {r, t}, {r, b}, {l, b}}};
    placed.shape = Kernel::CPtr<const Story::CWrapShape>(
        new Story::CWrapShape(std::move(polygons),
                              m_wrapTopBottom ? Story::CWrapShape::kTopBottom : WrapSide(m_object->GetWrapOutline()), 0));
    return at.fits ? kFloated : kNoFit;
}

bool GlyphObject::FitsBesideLine(const Story::CLine& line, const Story::CLineRun& run, double left, double right,
                                 double width, double height, const Floating& placed) const
{
    std::vector<std::pair<double, double>> free{{left, right}};
    if (placed.others)
        for (const auto& shape : *placed.others)
            if (shape)
                free = shape->Narrow(free, line.top, line.top + height);
    double room = 0;
    for (const auto& [from, to] : free)
        room = std::max(room, to - from);
    return room >= width + std::max(0.0, run.left - line.left);
}

void GlyphObject::DrawAnchorIcon(OrvelGDI::CRenderContext& rc, double x, double baseline) const
{
    const double h = m_fontAscent > 0 ? m_fontAscent : 7200;
    const double w = h * 0.6, top = baseline - h;
    const double mid = x + w / 2;
    // The ring, the shank with its stock, and the arms.
    const O2DDblPoint points[] = {
        {mid - h / 10, top + h / 10}, {mid, top}, {mid + h / 10, top + h / 10}, {mid, top + h / 5}, {mid - h / 10, top + h / 10},
        {mid, top + h / 5}, {mid, baseline},
        {mid - w / 3, top + h * 0.35}, {mid + w / 3, top + h * 0.35},
        {x, baseline - h * 0.35}, {mid, baseline}, {x + w, baseline - h * 0.35},
    };
    const size_t counts[] = {5, 2, 2, 3};
    const OrvelGDI::CFillSolid blue(OrvelGDI::CRGBColour(0xC06000));
    OrvelGDI::CPenSession pen(rc, OrvelGDI::CGDIPen(blue, nullptr, OrvelGDI::CLineStyleSolid(h / 12)));
    rc.PolyPolyline(points, counts, std::size(counts));
}

void GlyphObject::DrawInlineIcon(OrvelGDI::CRenderContext& rc, double x, double baseline) const
{
    const double h = m_fontAscent > 0 ? m_fontAscent : 7200;
    const double w = h * kPictureMarkAspect, left = x + w / 10, top = baseline - h;
    // A frame with a hill and a sun in it.
    const O2DDblPoint points[] = {
        {left, top}, {left + w, top}, {left + w, baseline}, {left, baseline}, {left, top},
        {left, baseline - h * 0.2}, {left + w * 0.35, baseline - h * 0.55}, {left + w * 0.6, baseline - h * 0.3},
        {left + w * 0.75, baseline - h * 0.45}, {left + w, baseline - h * 0.2},
        {left + w * 0.7, top + h * 0.2}, {left + w * 0.8, top + h * 0.3}, {left + w * 0.7, top + h * 0.4},
        {left + w * 0.6, top + h * 0.3}, {left + w * 0.7, top + h * 0.2},
    };
    const size_t counts[] = {5, 5, 5};
    const OrvelGDI::CFillSolid blue(OrvelGDI::CRGBColour(0xC06000));
    OrvelGDI::CPenSession pen(rc, OrvelGDI::CGDIPen(blue, nullptr, OrvelGDI::CLineStyleSolid(h / 12)));
    rc.PolyPolyline(points, counts, std::size(counts));
}

bool GlyphObject::WriteProperties(IClassProperty* node) const
{
    if (!node || !m_object)
        return false;
    node->AddProperty(L"object")->WriteObject(m_object->GetRuntimeClassName(), m_object.get());
    m_settings.WriteProperties(node);
    return true;
}

bool GlyphObject::ReadProperties(IClassProperty* node)
{
    IClassProperty* child = node ? node->GetChild(L"object") : nullptr;
    DrawObject* read = child ? ReadNodeObject<DrawObject>(child) : nullptr;
    if (!read)
        return false;
    SetObject(std::unique_ptr<DrawObject>(read));
    // A glyph read with its story belongs to the document being read.
    if (!m_document)
        if (IPropSession* session = node->GetSession())
            m_document = dynamic_cast<KendrelDoc*>(session->GetDocument());
    m_settings = AnchoredObjectSettings();
    if (m_settings.ReadProperties(node))
        return true;
    int32_t align = kLegacyAlign, indent = kLegacyIndent;
    PropReadInt(node, L"align", align, kLegacyAlign);
    PropReadInt(node, L"indent", indent, kLegacyIndent);
    CRect margins(kLegacyMargin, kLegacyMargin, kLegacyMargin, kLegacyMargin);
    ReadRectProperty(node, L"margins", margins, margins);
    AnchoredObjectSettings::LegacyWrap wrap;
    if (AnchoredObjectSettings::FromLegacy(align, indent, {margins.left, margins.top, margins.right, margins.bottom},
                                           m_settings, wrap))
        m_object->SetWrapSettings(CRect(wrap.margins.left, wrap.margins.top, wrap.margins.right, wrap.margins.bottom),
                                  wrap.mode, wrap.side);
    return true;
}
