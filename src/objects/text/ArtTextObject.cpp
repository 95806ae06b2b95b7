#include "objects/text/ArtTextObject.h"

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

Kernel::CPtr<Story::CLayout> NewArtisticLayout()
{
    Kernel::CPtr<BaseLayout> layout(new BaseLayout);
    layout->ApplyShowOptions();
    layout->SetIsArtistic(true);
    return layout;
}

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
    if (!other.HasTextStructure())
        return;
    Kernel::CPtr<Story::CStory> story = other.m_story->Clone();
    if (Story::CRoot* root = other.m_story->GetRoot())
        root->Append(story.get());
    Adopt(story, other.m_layout->BaseClone(), other.m_column->Clone());
}

ArtTextObject::~ArtTextObject()
{
    Release();
}

void ArtTextObject::Release()
{
    if (m_layout && m_column)
        m_layout->RemoveColumn(m_column.get());
    if (m_story) {
        if (m_layout)
            m_story->RemoveLayout(m_layout.get());
        m_story->RemoveFromRoot();
    }
    UnregisterColumn(m_column.get());
    m_column.reset();
    m_layout.reset();
    m_story.reset();
}

void ArtTextObject::Adopt(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<Story::CLayout> layout,
                          Kernel::CPtr<Story::CColumn> column)
{
    Release();
    if (!story || !layout || !column)
        return;
    m_story = story;
    m_layout = layout;
    m_column = column;
    if (!m_layout->GetStory())
        m_story->AppendLayout(m_layout.get());
    m_layout->SetIsArtistic(true);
    m_column->SetArtistic(true);
    m_layout->AppendColumn(m_column.get());
    RegisterColumn(m_column.get());
    m_layout->Invalidate();
}

void ArtTextObject::CreateStory(Story::CRoot* root)
{
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    if (!root)
        root = StoryRootScope::Current();
    if (root)
        root->Append(story.get());
    Kernel::CPtr<Story::CColumn> column = GetTextStoryFactory()->NewColumn();
    column->SetArtisticOrigin(m_origin);
    Adopt(story, NewArtisticLayout(), column);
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
    if (other->HasTextStructure()) {
        Kernel::CPtr<Story::CStory> story = other->m_story->Clone();
        if (Story::CRoot* root = other->m_story->GetRoot())
            root->Append(story.get());
        Adopt(story, other->m_layout->BaseClone(), other->m_column->Clone());
    }
}

bool ArtTextObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const ArtTextObject&>(other);
    if (m_origin != o.m_origin || m_vAlign != o.m_vAlign)
        return false;
    if ((m_story == nullptr) != (o.m_story == nullptr) || (m_story && !m_story->IsEqual(*o.m_story)))
        return false;
    return (m_layout == nullptr) == (o.m_layout == nullptr) && (!m_layout || m_layout->IsEqual(*o.m_layout));
}

int ArtTextObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitArtTextObject(this) : WALK_STOP;
}

bool ArtTextObject::IsComposed() const
{
    return m_layout && m_layout->IsValid();
}

Story::CStory* ArtTextObject::GetStory(int index) const
{
    return index == 0 ? m_story.get() : nullptr;
}

Story::CLayout* ArtTextObject::GetTextLayout(int index) const
{
    return index == 0 ? m_layout.get() : nullptr;
}

Story::CColumn* ArtTextObject::GetColumn(int index) const
{
    return index == 0 ? m_column.get() : nullptr;
}

void ArtTextObject::ComposeText()
{
    if (!HasTextStructure() || m_layout->IsValid())
        return;
    // First with room to spare, so that only paragraph ends break lines;
    // then in a column just wide enough, where alignment places each line.
    const CPoint o = m_column->GetArtisticOrigin();
    m_column->SetArea(CRect(o.x, o.y, o.x + kOpenExtent, o.y + kOpenExtent));
    m_layout->Invalidate();
    m_layout->Compose();
    double width = 0;
    double height = 0;
    for (const Story::CLine& line : m_column->GetLines()) {
        for (const Story::CLineRun& run : line.runs)
            width = std::max(width, run.left + run.width - o.x);
        height = std::max(height, line.bottom - o.y);
    }
    m_column->SetArea(CRect(o.x, o.y, o.x + int32_t(std::ceil(width)) + 2, o.y + int32_t(std::ceil(height))));
    m_layout->Invalidate();
    m_layout->Compose();
    const CRect& area = m_column->GetArea();
    SetSize(CSize(area.Width(), area.Height()));
}

bool ArtTextObject::HasText() const
{
    return m_story && !GetText().empty();
}

void ArtTextObject::ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta)
{
    if (!m_story)
        return;
    m_story->ApplyDelta(0, m_story->GetLength(), delta);
    if (m_layout)
        m_layout->Invalidate();
    ComposeText();
    Invalidate();
}

void ArtTextObject::InitialiseInRect(const CRect& rect)
{
    const CRect r = rect.Normalized();
    SetSize(CSize(r.Width(), r.Height()));
    m_origin = CPoint(0, 0);
    if (m_column)
        m_column->SetArtisticOrigin(m_origin);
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
    for (const Story::CLine& line : m_column->GetLines())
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
    const CPoint origin = m_column->GetArtisticOrigin();
    for (const Span& span : spans) {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(span.size)));
        m_story->ApplyDelta(span.start, span.end, delta);
    }
    m_column->SetArtisticOrigin(CPoint(RoundHalfUp(origin.x * f), RoundHalfUp(origin.y * f)));
    m_origin = m_column->GetArtisticOrigin();
    m_layout->Invalidate();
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
    if (m_column) {
        box = m_column->GetArea();
        bool first = true;
        for (const Story::CLine& line : m_column->GetLines())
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
    if (DrawEffect::Render(rc) != kRendered)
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
    if (!m_column)
        return GetObjectSize();
    const CRect& area = m_column->GetArea();
    return CSize(area.Width(), area.Height());
}

std::unique_ptr<ObjectPosition> ArtTextObject::CreatePosition(bool withAppearance)
{
    return std::make_unique<ArtTextObjectPosition>(this, withAppearance);
}

std::shared_ptr<ArtTextObject::TextState> ArtTextObject::CaptureTextState() const
{
    auto state = std::make_shared<TextState>();
    state->origin = m_column ? m_column->GetArtisticOrigin() : m_origin;
    if (m_story)
        state->atts = m_story->GetAttsState();
    return state;
}

void ArtTextObject::RestoreTextState(const TextState& state)
{
    if (m_story)
        m_story->RestoreAttsState(state.atts);
    m_origin = state.origin;
    if (m_column)
        m_column->SetArtisticOrigin(state.origin);
    if (m_layout)
        m_layout->Invalidate();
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
    if (!m_story)
        return;
    const bool rtl = m_story->GetDirection() == Story::CStory::kRightToLeft;
    settings.Set(rtl ? L"DefaultArtisticTextTextAttsR2l" : L"DefaultArtisticTextTextAtts", *m_story->GetGlyphAtts(0));
}

void ArtTextObject::ApplyDefaultAttributes(const OCAttributesMgr& settings)
{
    m_vAlign = settings.GetInt(L"DefaultArtisticTextVerticalAlign", 0);
    if (!m_story)
        return;
    const bool rtl = m_story->GetDirection() == Story::CStory::kRightToLeft;
    const CObject* value = nullptr;
    if (settings.GetConst(rtl ? L"DefaultArtisticTextTextAttsR2l" : L"DefaultArtisticTextTextAtts", value))
        if (const auto* delta = dynamic_cast<const Story::CGlyphAttsDelta*>(value))
            ApplyGlyphDelta(*delta);
}

void ArtTextObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        bool whole = HasTextStructure();
        OCFF::SerializeAsBool(ar, whole);
        if (whole) {
            ar.WriteObject(m_story.get());
            m_layout->Story::CLayout::Serialize(ar);
            m_column->Serialize(ar);
        }
        ar << m_origin.x << m_origin.y;
        OCFF::SerializeAsByte(ar, m_vAlign);
        return;
    }
    if (schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    bool whole = false;
    OCFF::SerializeAsBool(ar, whole);
    Kernel::CPtr<Story::CStory> story;
    Kernel::CPtr<Story::CLayout> layout;
    Kernel::CPtr<Story::CColumn> column;
    if (whole) {
        story.reset(static_cast<Story::CStory*>(ar.ReadNewObject(Story::CStory::GetThisClass())));
        layout = NewArtisticLayout();
        layout->Story::CLayout::Serialize(ar);
        column = GetTextStoryFactory()->NewColumn();
        column->Serialize(ar);
        if (!story)
            ar.ThrowArchive(CArchiveException::genericException);
    }
    CPoint origin;
    ar >> origin.x >> origin.y;
    int vAlign = 0;
    if (schema >= 2)
        OCFF::SerializeAsByte(ar, vAlign);
    m_origin = origin;
    m_vAlign = vAlign;
    if (story && !story->GetRoot())
        if (Story::CRoot* root = StoryRootScope::Current())
            root->Append(story.get());
    Adopt(story, layout, column);
    UpdateWrapOutline();
}

bool ArtTextObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    WritePointProperty(bag, L"Origin", m_origin, CPoint());
    PropWriteInt(bag, L"VAlignType", m_vAlign, 0);
    if (HasTextStructure()) {
        WritePropertyObject(bag, L"Story", m_story.get());
        PutChildProperties(bag, L"Layout", *m_layout);
        WritePropertyObject(bag, L"Column", m_column.get());
    }
    return true;
}

bool ArtTextObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    ReadPointProperty(bag, L"Origin", m_origin, CPoint());
    PropReadInt(bag, L"VAlignType", m_vAlign, 0);
    Kernel::CPtr<Story::CStory> story;
    Kernel::CPtr<Story::CColumn> column;
    if (IClassProperty* node = bag->GetChild(L"Story"))
        story = ReadNodeObject<Story::CStory>(node);
    if (IClassProperty* node = bag->GetChild(L"Column"))
        column = ReadNodeObject<Story::CColumn>(node);
    if (story && story->GetLayoutCount() == 0) {
        Kernel::CPtr<Story::CLayout> layout = NewArtisticLayout();
        story->AppendLayout(layout.get());
        GetChildProperties(bag, L"Layout", *layout);
        Story::CRoot* root =
            bag->GetSession() ? static_cast<Story::CRoot*>(bag->GetSession()->GetStoryRoot()) : nullptr;
        if (!root)
            root = StoryRootScope::Current();
        if (root && !story->GetRoot())
            root->Append(story.get());
        if (!column) {
            column = GetTextStoryFactory()->NewColumn();
            column->SetArtisticOrigin(m_origin);
        }
        Adopt(story, layout, column);
    } else if (bag->GetLoadDefaults()) {
        Release();
    }
    UpdateFixedPorts();
    Invalidate();
    return true;
}
