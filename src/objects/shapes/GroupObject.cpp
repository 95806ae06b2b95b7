#include "objects/shapes/GroupObject.h"

#include "attributes/WebExportInfo.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/pictures/PictureNames.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DShapeMan.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(GroupObject, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {

template <class F>
void ForEachMember(const Tree& group, F f)
{
    for (Tree* c = group.GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = DrawObject::AsDrawObject(c))
            f(*d);
}

} // namespace

GroupObject::GroupObject(const GroupObject& other) : DrawObject(other), m_combined(other.m_combined) {}

void GroupObject::CopyGroupFrom(const GroupObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(other);
    m_combined = other.m_combined;
}

bool GroupObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    return DrawObject::IsSameAs(other, flags) && m_combined == static_cast<const GroupObject&>(other).m_combined;
}

int GroupObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitGroupObject(this) : WALK_STOP;
}

int GroupObject::GetMemberCount() const
{
    int n = 0;
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        ++n;
    return n;
}

template <class Pred>
bool GroupObject::AllMembers(Pred pred) const
{
    bool all = true;
    ForEachMember(*this, [&](DrawObject& d) { all = all && pred(d); });
    return all;
}

template <class Pred>
bool GroupObject::AnyMember(Pred pred) const
{
    bool any = false;
    ForEachMember(*this, [&](DrawObject& d) { any = any || pred(d); });
    return any;
}

void GroupObject::NormaliseOrigin()
{
    const CRect box = GetBBox();
    SetTransform(O2DLtGeneral(O2DLtTranslate(box.left, box.top)));
    Invalidate();
    const O2DLtTranslate back(-double(box.left), -double(box.top));
    ForEachMember(*this, [&](DrawObject& d) { d.Transform(back, false); });
    InvalidateBounds();
}

bool GroupObject::HasHtmlTextMember() const
{
    return AnyMember([](const DrawObject& d) {
        const auto* group = dynamic_cast<const GroupObject*>(&d);
        return group ? group->HasHtmlTextMember() : d.IsHtmlText();
    });
}

const char* GroupObject::GetEditToolName() const
{
    return HasText() ? "MultiTextTool" : "SelectTool";
}

std::wstring GroupObject::FormatWithMemberCount(unsigned id, const wchar_t* fallback) const
{
    std::wstring text = FormatResString(id, {});
    if (text.empty())
        text = fallback;
    const size_t at = text.find(L"%d");
    if (at != std::wstring::npos)
        text.replace(at, 2, std::to_wstring(GetMemberCount()));
    return text;
}

std::wstring GroupObject::GetTypeName() const
{
    return FormatWithMemberCount(2198, L"Group - %d objects");
}

std::wstring GroupObject::GetNameBase() const
{
    return ResText(2199, L"Group");
}

bool GroupObject::SupportsIrregularCrop() const
{
    return AllMembers([](const DrawObject& d) { return d.SupportsIrregularCrop(); });
}

bool GroupObject::CanMakeThreeD() const
{
    return AllMembers([](const DrawObject& d) { return d.CanMakeThreeD(); });
}

bool GroupObject::CanHaveEffects() const
{
    return AllMembers([](const DrawObject& d) { return d.CanHaveEffects(); });
}

bool GroupObject::CanAnchorToText(int anchorKind) const
{
    return AllMembers([&](const DrawObject& d) { return d.CanAnchorToText(anchorKind); });
}

bool GroupObject::HasText() const
{
    return AnyMember([](const DrawObject& d) { return d.HasText(); });
}

bool GroupObject::IsHtmlText() const
{
    bool any = false;
    const bool all = AllMembers([&](const DrawObject& d) {
        any = true;
        return d.IsHtmlText();
    });
    return any && all;
}

bool GroupObject::IsGraphicExportSafe() const
{
    return AllMembers([](const DrawObject& d) { return d.IsGraphicExportSafe(); });
}

bool GroupObject::PassesGroupCheck() const
{
    return AllMembers([](const DrawObject& d) { return d.PassesGroupCheck(); });
}

bool GroupObject::HasPolyFillMode() const
{
    return AnyMember([](const DrawObject& d) { return d.HasPolyFillMode(); });
}

int32_t GroupObject::GetMembersPolyFillMode() const
{
    int32_t common = 0;
    bool differ = false;
    ForEachMember(*this, [&](DrawObject& d) {
        if (!d.HasPolyFillMode())
            return;
        const int32_t mode = d.GetPolyFillMode();
        if (common == 0)
            common = mode;
        else if (common != mode)
            differ = true;
    });
    return differ ? 0 : common;
}

void GroupObject::SetMembersPolyFillMode(int32_t mode)
{
    ForEachMember(*this, [&](DrawObject& d) {
        if (d.HasPolyFillMode()) {
            d.SetPolyFillMode(mode);
            d.Invalidate();
        }
    });
}

bool GroupObject::IsSavedAsOneGraphic() const
{
    const WebExportInfo* info = GetWebExportInfo();
    return info && info->treeOutputType == WebExportInfo::kSingleGraphic;
}

void GroupObject::PushDown(unsigned what)
{
    const CRect groupBox = GetSpreadBounds();
    ForEachMember(*this, [&](DrawObject& d) {
        const CRect memberBox = d.GetSpreadBounds();
        const O2DLtTranslate shift(double(groupBox.left) - memberBox.left, double(groupBox.top) - memberBox.top);
        auto give = [&](const CFill* fill, void (DrawObject::*setter)(const CFill&)) {
            if (!fill)
                return;
            std::unique_ptr<CFill> copy = fill->Clone();
            copy->Transform(shift);
            (d.*setter)(*copy);
        };
        if (what & kPen)
            give(GetPenFill(), &DrawObject::SetPenFill);
        if (what & kPenTransparency)
            give(GetPenTransparency(), &DrawObject::SetPenTransparency);
        if (what & kBrush)
            give(GetBrushFill(), &DrawObject::SetBrushFill);
        if (what & kBrushTransparency)
            give(GetBrushTransparency() ? GetBrushTransparency() : &CFill::GetNull(), &DrawObject::SetBrushTransparency);
        if ((what & kLine) && GetLineStyle())
            d.SetLineStyle(*GetLineStyle());
        if (what & kBorder)
            d.SetBorder(GetBorder());
    });
}

void GroupObject::SetPenFill(const CFill& fill)
{
    DrawObject::SetPenFill(fill);
    PushDown(kPen);
}

void GroupObject::SetPenTransparency(const CFill& fill)
{
    DrawObject::SetPenTransparency(fill);
    PushDown(kPenTransparency);
}

void GroupObject::SetBrushFill(const CFill& fill)
{
    DrawObject::SetBrushFill(fill);
    PushDown(kBrush);
}

void GroupObject::SetBrushTransparency(const CFill& fill)
{
    DrawObject::SetBrushTransparency(fill);
    PushDown(kBrushTransparency);
}

void GroupObject::SetLineStyle(const CLineStyle& style)
{
    DrawObject::SetLineStyle(style);
    PushDown(kLine);
}

bool GroupObject::SetBorder(const Border* border)
{
    const bool changed = DrawObject::SetBorder(border);
    PushDown(kBorder);
    return changed;
}

int GroupObject::Render(CRenderContext& rc)
{
    if (DrawEffect::RenderEffects(rc) != kRendered)
        DrawShape(rc);
    return rc.IsAborted() ? 1 : 0;
}

void GroupObject::DrawShape(CRenderContext& rc)
{
    RenderDecoration(rc, true);
    const bool clipped = GetClipArea().HasPoints();
    if (clipped)
        rc.PushClipArea(GetClipArea(), GetClipFeather());
    DrawObject::Render(rc);
    if (clipped)
        rc.PopClipArea();
    RenderDecoration(rc, false);
}

int GroupObject::RenderForOutput(CRenderContext& rc)
{
    ForEachMember(*this, [&](DrawObject& d) {
        rc.PushWorldTransform(d.GetLocalTransform());
        d.RenderForOutput(rc);
        rc.PopWorldTransform();
    });
    return rc.IsAborted() ? 1 : 0;
}

bool GroupObject::HitTest(int32_t x, int32_t y, int32_t tolerance, bool useAlpha)
{
    return HitTestAlpha(x, y, tolerance, useAlpha);
}

bool GroupObject::HitTestRect(const CRect& /*rect*/, int* relation)
{
    if (relation)
        *relation = REL_NONE;
    return false;
}

void GroupObject::RecalcBounds()
{
    DrawObject::RecalcBounds();
    const O2DPolyCurve& clip = GetClipArea();
    if (!clip.HasPoints() && !GetDecoration())
        return;
    CRect box = GetBBox();
    CRect path = GetPathBBox();
    CRect visible = GetVisibleBBox();
    CRect base = GetBaseBBox();
    if (clip.HasPoints()) {
        path = clip.GetBBox();
        path.InflateRect(GetClipFeather(), GetClipFeather());
        path.NormalizeRect();
        box = visible = base = path;
    }
    SetPathBBox(path);
    if (GetDecoration()) {
        FitDecorationTo(box);
        visible.UnionRect(visible, box);
    }
    SetBoxes(box, base, visible);
}

void GroupObject::GetWrapShape(O2DPolyCurve& shape)
{
    O2DPolyCurve result;
    ForEachMember(*this, [&](DrawObject& d) {
        O2DPolyCurve member;
        d.GetWrapShape(member);
        member.Transform(d.GetLocalTransform());
        if (result.IsEmpty() || !CRect().IntersectRect(result.GetBBox(), member.GetBBox())) {
            result.AddCurves(member);
            return;
        }
        O2DPolyPolygon a, b, united;
        result.ExpandAdaptive(a, 1);
        member.ExpandAdaptive(b, 1);
        O2DShapeMan::GpcPolygonClip(a, b, united, 3);
        result.DeleteAll();
        result.AddCurves(united);
    });
    if (GetClipArea().HasPoints() && !result.IsEmpty()) {
        O2DPolyCurve box, cut;
        box.AddRect(GetBBox());
        O2DShapeMan::GpcPolycurveClip(result, box, cut, 1);
        result = cut;
    }
    shape.AddCurves(result);
}

void GroupObject::ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports)
{
    ForEachMember(*this, [&](DrawObject& d) {
        std::vector<std::unique_ptr<Port>> own;
        d.ListFixedPorts(own);
        const O2DLtGeneral t = d.GetLocalTransform();
        for (const auto& port : own) {
            CPoint p = port->GetPosition();
            t.ApplyTo(p);
            ports.push_back(std::make_unique<Port>(this, p));
        }
    });
}

void GroupObject::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    DrawObject::Serialize(ar);
    OCFF::SerializeAsBool(ar, m_combined);
}

bool GroupObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    PropWriteBool(bag, L"Combined", m_combined, false);
    return true;
}

bool GroupObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    PropReadBool(bag, L"Combined", m_combined, false);
    UpdateFixedPorts();
    return true;
}
