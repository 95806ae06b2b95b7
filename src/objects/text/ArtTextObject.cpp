#include "objects/text/ArtTextObject.h"

#include "objects/text/ArtTextLayout.h"
#include "objects/text/ArtTextRenderer.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/pictures/PictureNames.h"
#include "objects/text/ArtTextObjectPosition.h"
#include "objects/text/StoryRootScope.h"
#include "objects/text/TextNames.h"
#include "platform/classlib/CException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IPropSession.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/BaseLayout.h"
#include "text/ReadNodeObject.h"
#include "text/TextStoryFactory.h"
#include "visitors/VisitorObject.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(ArtTextObject, TextObject, VERSIONABLE_SCHEMA | 10)

struct ArtTextObject::TextState {
    CPoint origin;
    Story::CStory::AttsState atts;
};

namespace {

// The first pass lays the text out in a column this wide and tall, so that
// only paragraph ends break lines; the column then shrinks to the text.
constexpr int32_t kOpenExtent = 72000 * 1000;

// Halves round upward, toward positive infinity.
int32_t RoundHalfUp(double v)
{
    return int32_t(std::floor(v + 0.5));
}

} // namespace

ArtTextObject::ArtTextObject() = default;

ArtTextObject::ArtTextObject(const ArtTextObject& other)
    : TextObject(other), m_vAlign(other.m_vAlign), m_origin(other.m_origin)
{
    TakeText([&](ArtisticText& text) { text.CopyFrom(other.m_text); });
}

ArtTextObject::~ArtTextObject()
{
    UnregisterColumn(m_text.GetColumn());
}

void ArtTextObject::TakeText(const std::function<void(ArtisticText&)>& change)
{
    UnregisterColumn(m_text.GetColumn());
    change(m_text);
    RegisterColumn(m_text.GetColumn());
    if (auto* layout = dynamic_cast<ArtTextLayout*>(m_text.GetLayout()))
        layout->SetObject(this);
}

void ArtTextObject::ReleaseText()
{
    TakeText([](ArtisticText& text) { text.Release(); });
}

void ArtTextObject::AdoptText(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<Story::CLayout> layout,
                              Kernel::CPtr<Story::CColumn> column)
{
    TakeText([&](ArtisticText& text) { text.Adopt(story, layout, column); });
    Invalidate();
}

bool ArtTextObject::NeedsOutlines()
{
    ArtTextRenderCheck check(*this);
    check.Render();
    return check.IsOutlinesNeeded();
}

bool ArtTextObject::HasTransparentText()
{
    ArtTextRenderCheck check(*this);
    check.Render();
    return check.HasTransparency();
}

std::unique_ptr<TextRenderer> ArtTextObject::CreateTextRenderer(CRenderContext* rc)
{
    return std::make_unique<ArtTextRenderer>(*this, rc);
}

void ArtTextObject::CreateStory(Story::CRoot* root)
{
    TakeText([&](ArtisticText& text) { text.Create(root ? root : StoryRootScope::Current()); });
    m_text.GetColumn()->SetArtisticOrigin(m_origin);
    ComposeText();
    Invalidate();
}

void ArtTextObject::CopyFrom(const DrawObject& source)
{
    const auto* other = dynamic_cast<const ArtTextObject*>(&source);
    if (other == this)
        return;
    DrawObject::CopyFrom(source);
    if (!other)
        return;
    m_vAlign = other->m_vAlign;
    m_origin = other->m_origin;
    TakeText([&](ArtisticText& text) { text.CopyFrom(other->m_text); });
}

bool ArtTextObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const ArtTextObject&>(other);
    return m_origin == o.m_origin && m_vAlign == o.m_vAlign && m_text.IsEqual(o.m_text);
}

int ArtTextObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitArtTextObject(this) : WALK_STOP;
}

bool ArtTextObject::IsComposed() const
{
    return m_text.GetLayout() && m_text.GetLayout()->IsValid();
}

Story::CStory* ArtTextObject::GetStory(int index) const
{
    return index == 0 ? m_text.GetStory() : nullptr;
}

Story::CLayout* ArtTextObject::GetTextLayout(int index) const
{
    return index == 0 ? m_text.GetLayout() : nullptr;
}

Story::CColumn* ArtTextObject::GetColumn(int index) const
{
    return index == 0 ? m_text.GetColumn() : nullptr;
}

void ArtTextObject::ComposeText()
{
    if (!HasTextStructure() || m_text.GetLayout()->IsValid())
        return;
    // First with room to spare, so that only paragraph ends break lines;
    // then in a column just wide enough, where alignment places each line.
    const CPoint o = m_text.GetColumn()->GetArtisticOrigin();
    m_text.GetColumn()->SetArea(CRect(o.x, o.y, o.x + kOpenExtent, o.y + kOpenExtent));
    m_text.GetLayout()->Invalidate();
    m_text.GetLayout()->Compose();
    double width = 0;
    double height = 0;
    for (const Story::CLine& line : m_text.GetColumn()->GetLines()) {
        for (const Story::CLineRun& run : line.runs)
            width = std::max(width, run.left + run.width - o.x);
        height = std::max(height, line.bottom - o.y);
    }
    const CRect fitted(o.x, o.y, o.x + int32_t(std::ceil(width)) + 2, o.y + int32_t(std::ceil(height)));
    if (fitted != m_composedArea)
        if (auto* layout = dynamic_cast<ArtTextLayout*>(m_text.GetLayout()))
            layout->OnArtisticFlowBoxChanged();
    m_composedArea = fitted;
    m_text.GetColumn()->SetArea(fitted);
    m_text.GetLayout()->Invalidate();
    m_text.GetLayout()->Compose();
    const CRect& area = m_text.GetColumn()->GetArea();
    SetSize(CSize(area.Width(), area.Height()));
}

bool ArtTextObject::HasText() const
{
    return m_text.GetStory() && !GetText().empty();
}

void ArtTextObject::ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta)
{
    if (!m_text.GetStory())
        return;
    m_text.GetStory()->ApplyDelta(0, m_text.GetStory()->GetLength(), delta);
    if (m_text.GetLayout())
        m_text.GetLayout()->Invalidate();
    ComposeText();
    Invalidate();
}

void ArtTextObject::InitialiseInRect(const CRect& rect)
{
    const CRect r = rect.Normalized();
    SetSize(CSize(r.Width(), r.Height()));
    m_origin = CPoint(0, 0);
    if (m_text.GetColumn())
        m_text.GetColumn()->SetArtisticOrigin(m_origin);
    // The text block hangs from its top-left corner.
    SetTransform(O2DLtGeneral(O2DLtTranslate(r.left, r.top)));
    Invalidate();
}

bool ArtTextObject::ScalePointSizes(double f)
{
    if (!HasTextStructure())
        return false;
    ComposeText();
    struct Span {
        size_t start, end;
        int size;
    };
    std::vector<Span> spans;
    for (const Story::CLine& line : m_text.GetColumn()->GetLines())
        for (const Story::CLineRun& run : line.runs) {
            if (!run.atts || run.end <= run.start)
                continue;
            const double scaled = run.atts->sizeHundredths * f;
            if (scaled <= kMinimumScaledSize)
                return false;
            spans.push_back({run.start, run.end, int(std::lround(scaled))});
        }
    // Text not composed (an empty story) takes the new size for what is typed next.
    if (spans.empty()) {
        const double scaled = Story::CGlyphAtts().sizeHundredths * f;
        if (scaled <= kMinimumScaledSize)
            return false;
        spans.push_back({0, 0, int(std::lround(scaled))});
    }
    const CPoint origin = m_text.GetColumn()->GetArtisticOrigin();
    for (const Span& span : spans) {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(span.size)));
        m_text.GetStory()->ApplyDelta(span.start, span.end, delta);
    }
    m_text.GetColumn()->SetArtisticOrigin(CPoint(RoundHalfUp(origin.x * f), RoundHalfUp(origin.y * f)));
    m_origin = m_text.GetColumn()->GetArtisticOrigin();
    m_text.GetLayout()->Invalidate();
    ComposeText();
    return true;
}

void ArtTextObject::ApplyScale(const O2DLtScale& scale)
{
    AddScale(scale);
    const double sx = GetScale().GetScaleX();
    const double sy = GetScale().GetScaleY();
    const double f = std::min(std::fabs(sx), std::fabs(sy));
    if (f != 1 && f > 0 && ScalePointSizes(f))
        SetScale(O2DLtScale(sx / f, sy / f));
    DrawObject::ApplyScale(scale);
    Invalidate();
}

void ArtTextObject::RecalcBounds()
{
    ComposeText();
    DrawObject::RecalcBounds();
    CRect box(0, 0, 0, 0);
    CRect ink(0, 0, 0, 0);
    if (m_text.GetColumn()) {
        box = m_text.GetColumn()->GetArea();
        bool first = true;
        for (const Story::CLine& line : m_text.GetColumn()->GetLines())
            for (const Story::CLineRun& run : line.runs) {
                const CRect r(int32_t(std::floor(run.left)), int32_t(std::floor(line.top)),
                              int32_t(std::ceil(run.left + run.width)), int32_t(std::ceil(line.bottom)));
                if (first)
                    ink = r;
                else
                    ink.UnionRect(ink, r);
                first = false;
            }
    }
    CRect base = box;
    if (!ink.IsRectEmpty())
        base.UnionRect(base, ink);
    // Text drawn as outlines reaches as far as its outline's width.
    if (m_text.GetColumn()) {
        ArtTextBBox outlines(*this);
        outlines.Render();
        if (!outlines.GetRect().IsRectEmpty())
            base.UnionRect(base, outlines.GetRect());
    }
    GetScale().ApplyTo(box);
    GetScale().ApplyTo(base);
    box.NormalizeRect();
    base.NormalizeRect();
    CRect path = box;
    if (GetClipArea().HasPoints()) {
        box = GetClipArea().GetBBox();
        box.InflateRect(GetClipFeather(), GetClipFeather());
        box.NormalizeRect();
        path = box;
    }
    SetPathBBox(path);
    SetBoxes(box, base, GetEffectBounds(base));
}

int ArtTextObject::Render(CRenderContext& rc)
{
    if (DrawEffect::RenderEffects(rc) != kRendered)
        DrawText(rc);
    const int aborted = DrawObject::Render(rc);
    if (GetDropHighlight())
        DrawHighlight(rc);
    DrawTabOrderBadge(rc);
    return aborted;
}

void ArtTextObject::DrawShape(CRenderContext& rc)
{
    DrawText(rc);
}

void ArtTextObject::DrawText(CRenderContext& rc)
{
    const bool clipped = GetClipArea().HasPoints();
    if (clipped)
        rc.PushClipArea(GetClipArea(), GetClipFeather());
    rc.PushWorldTransform(GetScale());
    DrawColumns(rc);
    rc.PopWorldTransform();
    if (clipped)
        rc.PopClipArea();
}

CSize ArtTextObject::GetNaturalSize() const
{
    if (!m_text.GetColumn())
        return GetObjectSize();
    const CRect& area = m_text.GetColumn()->GetArea();
    return CSize(area.Width(), area.Height());
}

std::unique_ptr<ObjectPosition> ArtTextObject::CreatePosition(bool withAppearance)
{
    return std::make_unique<ArtTextObjectPosition>(this, withAppearance);
}

std::shared_ptr<ArtTextObject::TextState> ArtTextObject::CaptureTextState() const
{
    auto state = std::make_shared<TextState>();
    state->origin = m_text.GetColumn() ? m_text.GetColumn()->GetArtisticOrigin() : m_origin;
    if (m_text.GetStory())
        state->atts = m_text.GetStory()->GetAttsState();
    return state;
}

void ArtTextObject::RestoreTextState(const TextState& state)
{
    if (m_text.GetStory())
        m_text.GetStory()->RestoreAttsState(state.atts);
    m_origin = state.origin;
    if (m_text.GetColumn())
        m_text.GetColumn()->SetArtisticOrigin(state.origin);
    if (m_text.GetLayout())
        m_text.GetLayout()->Invalidate();
    ComposeText();
    Invalidate();
}

std::wstring ArtTextObject::GetKindDisplayName() const
{
    return ResText(4040, L"Artistic Text");
}

std::wstring ArtTextObject::GetTypeName() const
{
    std::wstring name = GetText().substr(0, 26);
    std::replace(name.begin(), name.end(), Story::CStory::kParagraphEnd, L' ');
    return TextNames::Format(2173, L"Artistic Text %.26s", {name});
}

bool ArtTextObject::CanHaveHyperlink() const
{
    const DrawObject* parent = GetDrawParent();
    if (!parent)
        return false;
    const std::string cls = parent->GetRuntimeClass()->m_lpszClassName;
    return cls == "ThreeDObject" || cls == "WarpObject";
}

void ArtTextObject::StoreDefaultAttributes(OCAttributesMgr& settings) const
{
    settings.Set(L"DefaultArtisticTextVerticalAlign", m_vAlign);
    if (!m_text.GetStory())
        return;
    const bool rtl = m_text.GetStory()->GetDirection() == Story::CStory::kRightToLeft;
    settings.Set(rtl ? L"DefaultArtisticTextTextAttsR2l" : L"DefaultArtisticTextTextAtts", *m_text.GetStory()->GetGlyphAtts(0));
}

void ArtTextObject::ApplyDefaultAttributes(const OCAttributesMgr& settings)
{
    m_vAlign = settings.GetInt(L"DefaultArtisticTextVerticalAlign", 0);
    if (!m_text.GetStory())
        return;
    const bool rtl = m_text.GetStory()->GetDirection() == Story::CStory::kRightToLeft;
    const CObject* value = nullptr;
    if (settings.GetConst(rtl ? L"DefaultArtisticTextTextAttsR2l" : L"DefaultArtisticTextTextAtts", value))
        if (const auto* delta = dynamic_cast<const Story::CGlyphAttsDelta*>(value))
            ApplyGlyphDelta(*delta);
}

void ArtTextObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    TakeText([&](ArtisticText& text) { text.Serialize(ar); });
    ar.IsStoring() ? ar << m_origin.x << m_origin.y : ar >> m_origin.x >> m_origin.y;
    if (ar.IsStoring() || schema >= 2)
        OCFF::SerializeAsByte(ar, m_vAlign);
    else
        m_vAlign = 0;
    if (ar.IsLoading())
        UpdateWrapOutline();
}

bool ArtTextObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    WritePointProperty(bag, L"Origin", m_origin, CPoint());
    PropWriteInt(bag, L"VAlignType", m_vAlign, 0);
    m_text.WriteProperties(bag);
    return true;
}

bool ArtTextObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    ReadPointProperty(bag, L"Origin", m_origin, CPoint());
    PropReadInt(bag, L"VAlignType", m_vAlign, 0);
    TakeText([&](ArtisticText& text) {
        if (!text.ReadProperties(bag) && bag->GetLoadDefaults())
            text.Release();
    });
    UpdateFixedPorts();
    Invalidate();
    return true;
}
