#include "objects/text/PathTextObject.h"

#include "objects/text/PathTextRenderer.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/ObjectPosition.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/PictureNames.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/shapes/QuickShape.h"
#include "platform/classlib/CException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyCurveMetrics.h"
#include "platform/geometry/O2DQuickShape.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CRenderSessions.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CFont.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "text/ReadNodeObject.h"
#include "visitors/VisitorObject.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(PathTextObject, ArtTextObject, VERSIONABLE_SCHEMA | 10)

namespace {

// A stored count of curve frames beyond this is a damaged record.
constexpr uint64_t kMaxCurves = 10000;

// The outlines a source gives text to follow, in the coordinates above it.
void CollectPath(DrawObject& object, const O2DLtGeneral& toTarget, O2DPolyCurve& path)
{
    O2DLtGeneral total = object.GetLocalTransform();
    total.Combine(toTarget);
    if (const auto* shape = dynamic_cast<const QuickShape*>(&object)) {
        O2DPolyCurve outline;
        const CSize size = shape->GetObjectSize();
        shape->GetQuickShape().GetOutline(outline, CRect(0, 0, size.cx, size.cy));
        outline.Transform(total);
        path.AddCurves(outline);
    } else if (const auto* curve = dynamic_cast<const PolyCurveObject*>(&object)) {
        O2DPolyCurve copy = curve->GetCurve();
        copy.Transform(total);
        path.AddCurves(copy);
    } else if (auto* bitmap = dynamic_cast<BitmapObject*>(&object)) {
        // A picture's box, run the other way round from the picture's own outline.
        const CSize size = bitmap->GetObjectSize();
        O2DPolyCurve box;
        box.AddRect(CRect(0, 0, size.cx, size.cy));
        if (!box.IsEmpty()) {
            O2DCurve first = box.GetAt(0);
            first.Reverse();
            first.Transform(bitmap->GetScale());
            first.Transform(total);
            path.Add(first);
        }
    } else {
        for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
            if (DrawObject* child = DrawObject::AsDrawObject(c))
                CollectPath(*child, total, path);
    }
}

bool HasPathSource(DrawObject& object)
{
    if (dynamic_cast<QuickShape*>(&object) || dynamic_cast<PolyCurveObject*>(&object) ||
        dynamic_cast<BitmapObject*>(&object))
        return true;
    for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* child = DrawObject::AsDrawObject(c); child && HasPathSource(*child))
            return true;
    return false;
}

// The path, and in full capture each frame's origin and attributes, put back.
class PathTextObjectPosition : public ObjectPosition {
public:
    PathTextObjectPosition(PathTextObject* object, bool withAppearance)
        : ObjectPosition(object, withAppearance), m_object(object)
    {
        if (object->GetPath())
            m_path = std::make_unique<O2DPolyCurve>(*object->GetPath());
        if (!withAppearance)
            return;
        for (const auto& curve : object->GetCurves())
            if (Story::CStory* story = curve->GetStory())
                m_states.push_back(story->GetAttsState());
            else
                m_states.emplace_back();
    }

    void Apply(bool refresh) override
    {
        if (m_path && m_object->GetPath())
            m_object->SetPath(*m_path);
        const auto& curves = m_object->GetCurves();
        for (size_t i = 0; i < m_states.size() && i < curves.size(); ++i)
            if (Story::CStory* story = curves[i]->GetStory()) {
                story->RestoreAttsState(m_states[i]);
                curves[i]->Uncompose();
            }
        if (refresh)
            m_object->RefreshCurves();
        ObjectPosition::Apply(refresh);
    }

private:
    PathTextObject* m_object;
    std::unique_ptr<O2DPolyCurve> m_path;
    std::vector<Story::CStory::AttsState> m_states;
};

} // namespace

PathTextObject::PathTextObject() = default;

PathTextObject::PathTextObject(const O2DPolyCurve& curve) : m_path(std::make_unique<O2DPolyCurve>(curve)) {}

PathTextObject::PathTextObject(const PathTextObject& other)
    : ArtTextObject(other), m_path(other.m_path ? std::make_unique<O2DPolyCurve>(*other.m_path) : nullptr),
      m_textRect(other.m_textRect), m_styleId(other.m_styleId)
{
    for (const auto& curve : other.m_curves)
        m_curves.push_back(curve->Clone(this));
    for (const auto& curve : m_curves)
        RegisterColumn(curve->GetColumn());
}

PathTextObject::~PathTextObject()
{
    while (!m_curves.empty()) {
        UnregisterColumn(m_curves.back()->GetColumn());
        if (m_curves.back()->GetOwner() == this)
            m_curves.back()->SetOwner(nullptr);
        m_curves.pop_back();
    }
}

void PathTextObject::CopyFrom(const DrawObject& source)
{
    ArtTextObject::CopyFrom(source);
    if (const auto* other = dynamic_cast<const PathTextObject*>(&source))
        CopyPathTextState(*other);
}

void PathTextObject::CopyPathTextState(const PathTextObject& other)
{
    if (&other == this)
        return;
    if (other.m_path)
        m_path = std::make_unique<O2DPolyCurve>(*other.m_path);
    else
        m_path.reset();
    m_textRect = other.m_textRect;
    m_styleId = other.m_styleId;
    for (const auto& curve : m_curves)
        UnregisterColumn(curve->GetColumn());
    m_curves = other.m_curves;
    for (const auto& curve : m_curves)
        RegisterColumn(curve->GetColumn());
}

bool PathTextObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!ArtTextObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const PathTextObject&>(other);
    if ((m_path == nullptr) != (o.m_path == nullptr) || (m_path && !(*m_path == *o.m_path)))
        return false;
    if (m_styleId != o.m_styleId || m_curves.size() != o.m_curves.size())
        return false;
    for (size_t i = 0; i < m_curves.size(); ++i)
        if (!m_curves[i]->IsSameAs(*o.m_curves[i]))
            return false;
    return true;
}

int PathTextObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitPathTextObject(this) : WALK_STOP;
}

void PathTextObject::Init(DrawObject* source, const CPoint* point)
{
    m_textRect = CRect();
    for (const auto& curve : m_curves)
        UnregisterColumn(curve->GetColumn());
    m_curves.clear();
    m_styleId = -1;
    m_path.reset();
    BuildPath(source);
    if (!point || !m_path)
        return;
    CPoint local = *point;
    GetLocalTransform().GetInverse().ApplyTo(local);
    double distance = 0;
    int subCurve = 0;
    if (GetPathDistanceAtPoint(local, distance, subCurve))
        if (PathTextCurve* curve = GetOrCreateCurve(subCurve))
            curve->SetStartAtDistance(distance);
}

void PathTextObject::BuildPath(DrawObject* source)
{
    if (!source)
        return;
    for (const auto& curve : m_curves)
        UnregisterColumn(curve->GetColumn());
    m_curves.clear();
    auto path = std::make_unique<O2DPolyCurve>();
    O2DLtGeneral above = source->GetDrawParent() ? source->GetDrawParent()->GetTotalTransform() : O2DLtGeneral();
    CollectPath(*source, above, *path);
    const CRect box = path->GetBBox();
    path->Transform(O2DLtTranslate(-box.left, -box.top));
    m_path = std::move(path);
    SetTransform(O2DLtGeneral(O2DLtTranslate(box.left, box.top)));
    SetSize(CSize(box.Width(), box.Height()));
    Invalidate();
}

bool PathTextObject::CanFitTextToPath(DrawObject* object)
{
    return object && HasPathSource(*object);
}

void PathTextObject::SetPath(const O2DPolyCurve& path)
{
    m_path = std::make_unique<O2DPolyCurve>(path);
    RefreshCurves();
    Invalidate();
}

PathTextCurve* PathTextObject::FindCurve(int curveIndex) const
{
    for (const auto& curve : m_curves)
        if (curve->GetCurveIndex() == curveIndex)
            return curve.get();
    return nullptr;
}

PathTextCurve* PathTextObject::GetOrCreateCurve(int curveIndex)
{
    if (PathTextCurve* found = FindCurve(curveIndex))
        return found;
    if (!m_path || curveIndex < 0 || size_t(curveIndex) >= m_path->GetSize())
        return nullptr;
    Kernel::CPtr<PathTextCurve> curve(new PathTextCurve(this));
    curve->SetCurveIndex(curveIndex);
    curve->SetCurve(&m_path->GetAt(size_t(curveIndex)));
    curve->UpdateFlowBox();
    RegisterColumn(curve->GetColumn());
    m_curves.push_back(curve);
    // No preset style data here: a style no longer shapes the curves.
    m_styleId = -1;
    Invalidate();
    return curve.get();
}

bool PathTextObject::GetPathDistanceAtPoint(CPoint point, double& distance, int& subCurve) const
{
    if (!m_path)
        return false;
    O2DPolyCurveMetrics metrics;
    metrics.Set(*m_path);
    return metrics.GetDistanceAtPoint(O2DDblPoint(point.x, point.y), distance, subCurve);
}

void PathTextObject::InvalidateCurves(int curveIndex, bool quiet)
{
    if (!quiet)
        ArtTextObject::Invalidate();
    for (const auto& curve : m_curves)
        if (curveIndex == -1 || curve->GetCurveIndex() == curveIndex)
            curve->InvalidateTextBox();
}

void PathTextObject::Invalidate(uint32_t delayMs)
{
    DrawObject::Invalidate(delayMs);
    for (const auto& curve : m_curves)
        curve->InvalidateTextBox();
}

bool PathTextObject::AreAllComposed() const
{
    return std::all_of(m_curves.begin(), m_curves.end(),
                       [](const auto& c) { return !c->GetLayout() || c->GetLayout()->IsValid(); });
}

void PathTextObject::RefreshCurve(int curveIndex)
{
    if (PathTextCurve* curve = FindCurve(curveIndex))
        curve->Refresh();
}

void PathTextObject::RefreshCurves()
{
    for (const auto& curve : m_curves)
        curve->Refresh();
}

Story::CStory* PathTextObject::GetStory(int index) const
{
    return index >= 0 && index < GetColumnCount() ? m_curves[size_t(index)]->GetStory() : nullptr;
}

Story::CLayout* PathTextObject::GetTextLayout(int index) const
{
    return index >= 0 && index < GetColumnCount() ? m_curves[size_t(index)]->GetLayout() : nullptr;
}

Story::CColumn* PathTextObject::GetColumn(int index) const
{
    return index >= 0 && index < GetColumnCount() ? m_curves[size_t(index)]->GetColumn() : nullptr;
}

void PathTextObject::ComposeText()
{
    for (const auto& curve : m_curves)
        curve->Compose();
}

void PathTextObject::UncomposeText()
{
    for (const auto& curve : m_curves)
        curve->Uncompose();
}

bool PathTextObject::HasText() const
{
    return std::any_of(m_curves.begin(), m_curves.end(), [](const auto& c) { return c->HasText(); });
}

void PathTextObject::InitialiseInRect(const CRect& rect)
{
    const CRect r = rect.Normalized();
    SetSize(CSize(r.Width(), r.Height()));
}

void PathTextObject::ApplyScale(const O2DLtScale& scale)
{
    const double sx = scale.GetScaleX();
    const double sy = scale.GetScaleY();
    const CRect box = GetBBox(true);
    if (m_path && std::fabs(box.Width() * sx) >= kMinimumScaledExtent &&
        std::fabs(box.Height() * sy) >= kMinimumScaledExtent) {
        m_path->Transform(scale);
        RefreshCurves();
        const double s = std::min(std::fabs(sx), std::fabs(sy));
        if (s > 1e-6 && std::fabs(std::fabs(sx) - 1) > 1e-6 && std::fabs(std::fabs(sy) - 1) > 1e-6) {
            // Every frame's point sizes follow the uniform part.
            for (const auto& curve : m_curves) {
                Story::CStory* story = curve->GetStory();
                Story::CColumn* column = curve->GetColumn();
                if (!story || !column)
                    continue;
                curve->Compose();
                std::vector<std::tuple<size_t, size_t, int>> spans;
                for (const Story::CLine& line : column->GetLines())
                    for (const Story::CLineRun& run : line.runs)
                        if (run.atts && run.end > run.start)
                            spans.emplace_back(run.start, run.end,
                                               std::max(1, int(std::lround(run.atts->sizeHundredths * s))));
                for (const auto& [from, to, size] : spans) {
                    Story::CGlyphAttsDelta delta;
                    delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(size)));
                    story->ApplyDelta(from, to, delta);
                }
                curve->Uncompose();
                curve->Compose();
            }
        }
    } else if (m_path) {
        RefreshCurves();
    }
    DrawObject::ApplyScale(scale);
    Invalidate();
}

void PathTextObject::RecalcBounds()
{
    ComposeText();
    DrawObject::RecalcBounds();
    const CRect pathBox = m_path ? m_path->GetBBox() : CRect();
    m_textRect = CRect();
    bool first = true;
    for (const auto& curve : m_curves)
        if (curve->HasText()) {
            const CRect box = curve->GetTextBox();
            if (first)
                m_textRect = box;
            else
                m_textRect.UnionRect(m_textRect, box);
            first = false;
        }
    CRect box = pathBox;
    if (!first) {
        if (m_path)
            box.UnionRect(pathBox, m_textRect);
        else
            box = m_textRect;
    }
    CRect path = box;
    if (GetClipArea().HasPoints()) {
        path = GetClipArea().GetBBox();
        path.InflateRect(GetClipFeather(), GetClipFeather());
        path.NormalizeRect();
        box = path;
    }
    SetPathBBox(path);
    SetBoxes(box, box, GetEffectBounds(box));
}

bool PathTextObject::HitTest(int32_t x, int32_t y, int32_t tolerance, bool)
{
    if (!AreBoxesValid())
        RecalcBounds();
    CRect r = m_textRect;
    if (r.IsRectEmpty())
        return false;
    r.InflateRect(tolerance, tolerance);
    return r.PtInRect(CPoint(x, y));
}

void PathTextObject::DrawText(CRenderContext& rc)
{
    const bool clipped = GetClipArea().HasPoints();
    if (clipped)
        rc.PushClipArea(GetClipArea(), GetClipFeather());
    // Highlights first, then the text, as frames draw theirs.
    PathTextRenderer backgrounds(*this, &rc);
    backgrounds.SetDrawText(false);
    backgrounds.SetDrawBackgrounds(true);
    backgrounds.SetSpellingMarks(false);
    if (backgrounds.RenderPathText())
        PathTextRenderer(*this, &rc).RenderPathText();
    if (clipped)
        rc.PopClipArea();
}

std::unique_ptr<ObjectPosition> PathTextObject::CreatePosition(bool withAppearance)
{
    return std::make_unique<PathTextObjectPosition>(this, withAppearance);
}

std::wstring PathTextObject::GetTypeName() const
{
    return ResText(2210, L"Path Text");
}

void PathTextObject::StoreDefaultAttributes(OCAttributesMgr& settings) const
{
    ArtTextObject::StoreDefaultAttributes(settings);
    // Without a curve frame there is no layout to ask: nothing is stored.
    if (!m_curves.empty() && m_curves.front()->GetLayout())
        settings.Set(L"DefaultPathTextAutoFit", 0);
}

void PathTextObject::ApplyDefaultAttributes(const OCAttributesMgr& settings)
{
    ArtTextObject::ApplyDefaultAttributes(settings);
    settings.GetInt(L"DefaultPathTextAutoFit", 0);
}

void PathTextObject::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    (void)schema;
    ArtTextObject::Serialize(ar);
    if (ar.IsStoring()) {
        bool hasPath = bool(m_path);
        OCFF::SerializeAsBool(ar, hasPath);
        if (m_path)
            m_path->Serialize(ar);
        ar << int32_t(m_curves.size());
        for (const auto& curve : m_curves)
            ar.WriteObject(curve.get());
        ar << int32_t(m_styleId);
        return;
    }
    bool hasPath = false;
    OCFF::SerializeAsBool(ar, hasPath);
    std::unique_ptr<O2DPolyCurve> path;
    if (hasPath) {
        path = std::make_unique<O2DPolyCurve>();
        path->Serialize(ar);
    }
    int32_t count = 0;
    ar >> count;
    if (count < 0 || uint64_t(count) > kMaxCurves)
        ar.ThrowArchive(CArchiveException::genericException);
    std::vector<Kernel::CPtr<PathTextCurve>> curves;
    for (int32_t i = 0; i < count; ++i) {
        Kernel::CPtr<PathTextCurve> curve(
            static_cast<PathTextCurve*>(ar.ReadNewObject(RUNTIME_CLASS(PathTextCurve))));
        if (!curve)
            ar.ThrowArchive(CArchiveException::genericException);
        curves.push_back(curve);
    }
    int32_t style = -1;
    ar >> style;
    m_path = std::move(path);
    for (const auto& curve : m_curves)
        UnregisterColumn(curve->GetColumn());
    m_curves = std::move(curves);
    m_styleId = style;
    for (const auto& curve : m_curves) {
        curve->SetOwner(this);
        RegisterColumn(curve->GetColumn());
    }
    RefreshCurves();
    Invalidate();
}

bool PathTextObject::GetProperties(IClassProperty* bag) const
{
    ArtTextObject::GetProperties(bag);
    if (m_path)
        m_path->GetProperties(bag->AddProperty(L"Path"));
    IClassProperty* list = bag->AddProperty(L"Curves");
    for (const auto& curve : m_curves)
        list->AddProperty(IClassProperty::ITEM_TAG)->WriteObject(curve->GetRuntimeClassName(), curve.get());
    PropWriteInt(bag, L"StyleID", m_styleId, -1);
    return true;
}

bool PathTextObject::SetProperties(IClassProperty* bag)
{
    ArtTextObject::SetProperties(bag);
    if (IClassProperty* node = bag->GetChild(L"Path")) {
        auto path = std::make_unique<O2DPolyCurve>();
        if (path->SetProperties(node))
            m_path = std::move(path);
    }
    if (IClassProperty* list = bag->GetChild(L"Curves")) {
        for (const auto& curve : m_curves)
            UnregisterColumn(curve->GetColumn());
        m_curves.clear();
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG))
            if (PathTextCurve* curve = ReadNodeObject<PathTextCurve>(item)) {
                Kernel::CPtr<PathTextCurve> held(curve);
                held->SetOwner(this);
                RegisterColumn(held->GetColumn());
                m_curves.push_back(held);
            }
    }
    PropReadInt(bag, L"StyleID", m_styleId, -1);
    RefreshCurves();
    UpdateFixedPorts();
    Invalidate();
    return true;
}
