#include "attributes/ObStyleAtt_LineStyle.h"

#include "attributes/ObStyle.h"
#include "attributes/OwnedObjectIO.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CLineStyle.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(ObStyleAtt_LineStyleComponent, ObStyleAtt_Component, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(ObStyleAtt_LineStyle, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kComponentKindSchema = 1;

struct ComponentBit {
    uint32_t id;
    unsigned bit;
};
// The components in display order with their bits of the property mask.
constexpr ComponentBit kComponents[] = {
    {52, OrvelGDI::kLineWeight},     {56, OrvelGDI::kLineJoin},        {58, OrvelGDI::kLineCap},
    {54, OrvelGDI::kLineStartEnd},   {55, OrvelGDI::kLineFinishEnd},   {53, OrvelGDI::kLineBehindFill},
    {57, OrvelGDI::kLineScaleWithObject}, {60, OrvelGDI::kLineEndScale}, {61, OrvelGDI::kLineInternalEnds},
    {63, OrvelGDI::kLineAlignment},
};

// A stored component list of more entries than this is damaged.
constexpr uint32_t kMaxStoredComponents = 64;

} // namespace

bool ObStyleAtt_LineStyleComponent::IsEnabled() const
{
    const auto* parent = DynamicDowncast<ObStyleAtt_LineStyle>(GetParent());
    return parent && parent->GetLineStyle() && !parent->GetLineStyle()->IsNone();
}

void ObStyleAtt_LineStyleComponent::Serialize(CArchive& ar)
{
    int schema = kComponentKindSchema;
    OCFF::SerializeSchema(ar, schema);
    ObStyleAtt_Component::Serialize(ar);
}

ObStyleAtt_LineStyle::ObStyleAtt_LineStyle(const OrvelGDI::CLineStyle* lineStyle)
    : ObStyleAtt(kId), m_lineStyle(lineStyle ? lineStyle->Clone() : nullptr)
{
}

ObStyleAtt_LineStyle::ObStyleAtt_LineStyle(const ObStyleAtt_LineStyle& other) : IPropHandler(), ObStyleAtt(other)
{
    CopyFrom(other);
}

ObStyleAtt_LineStyle::~ObStyleAtt_LineStyle() = default;

ObStyleAtt_LineStyle& ObStyleAtt_LineStyle::CopyFrom(const ObStyleAtt_LineStyle& other)
{
    ObStyleAtt::CopyFrom(other);
    if (this == &other)
        return *this;
    m_lineStyle = other.m_lineStyle ? other.m_lineStyle->Clone() : nullptr;
    m_scalableSource = other.m_scalableSource;
    if (m_components.empty())
        BuildComponents();
    for (const auto& source : other.m_components) {
        if (ObStyleAtt_LineStyleComponent* own = FindComponent(source->GetId()))
            own->CopyComponentFrom(source.get());
    }
    return *this;
}

void ObStyleAtt_LineStyle::BuildComponents()
{
    for (const ComponentBit& c : kComponents) {
        if (!FindComponent(c.id))
            m_components.push_back(std::make_unique<ObStyleAtt_LineStyleComponent>(c.id, this));
    }
}

ObStyleAtt_LineStyleComponent* ObStyleAtt_LineStyle::FindComponent(uint32_t id) const
{
    auto it = std::find_if(m_components.begin(), m_components.end(), [&](const auto& c) { return c->GetId() == id; });
    return it == m_components.end() ? nullptr : it->get();
}

unsigned ObStyleAtt_LineStyle::GetLineStyleMask(const ObStyle& style) const
{
    unsigned mask = 0;
    for (const ComponentBit& c : kComponents) {
        if (style.GetAttBools().Contains(c.id))
            mask |= c.bit;
    }
    return mask ? mask | OrvelGDI::kLinePattern : 0;
}

void ObStyleAtt_LineStyle::SetFromLineStyleMask(ObStyle& style, unsigned mask) const
{
    for (const ComponentBit& c : kComponents) {
        if (mask & c.bit)
            style.GetAttBools().Add(c.id);
        else
            style.GetAttBools().Remove(c.id);
    }
}

void ObStyleAtt_LineStyle::SetLineStyle(std::unique_ptr<OrvelGDI::CLineStyle> lineStyle)
{
    m_lineStyle = std::move(lineStyle);
}

void ObStyleAtt_LineStyle::SetScalableSource(const CRect& source)
{
    m_scalableSource = source;
    BuildComponents();
}

bool ObStyleAtt_LineStyle::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_LineStyle>(other);
    if (!o || m_scalableSource != o->m_scalableSource || m_components.size() != o->m_components.size() ||
        bool(m_lineStyle) != bool(o->m_lineStyle))
        return false;
    if (m_lineStyle && !(*m_lineStyle == *o->m_lineStyle))
        return false;
    return std::all_of(o->m_components.begin(), o->m_components.end(),
                       [&](const auto& c) { return FindComponent(c->GetId()) != nullptr; });
}

void ObStyleAtt_LineStyle::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    ObStyleAtt::Serialize(ar);
    OCFF::Serialize(ar, m_scalableSource.left);
    OCFF::Serialize(ar, m_scalableSource.top);
    OCFF::Serialize(ar, m_scalableSource.right);
    OCFF::Serialize(ar, m_scalableSource.bottom);
    SerializeOptionalOwned(ar, m_lineStyle);
    std::vector<std::unique_ptr<ObStyleAtt_LineStyleComponent>> read =
        SerializeComponentList(ar, m_components, this, kMaxStoredComponents);
    if (!ar.IsStoring())
        m_components = std::move(read);
}

bool ObStyleAtt_LineStyle::GetProperties(IClassProperty* bag) const
{
    ObStyleAtt::GetProperties(bag);
    WriteRectProperty(bag, L"ScalableSource", m_scalableSource, CRect());
    WritePropertyObject(bag, L"LineStyle", m_lineStyle.get());
    std::vector<const ObStyleAtt_LineStyleComponent*> list;
    for (const auto& c : m_components)
        list.push_back(c.get());
    WritePropertyObjectList(bag, L"Components", list.begin(), list.end());
    return true;
}

bool ObStyleAtt_LineStyle::SetProperties(IClassProperty* bag)
{
    ObStyleAtt::SetProperties(bag);
    ReadRectProperty(bag, L"ScalableSource", m_scalableSource, CRect());
    ReadOptionalOwnedKeep(bag, L"LineStyle", m_lineStyle);
    std::vector<ObStyleAtt_LineStyleComponent*> read;
    bool ok = true;
    if (bag->GetChild(L"Components") || bag->GetLoadDefaults()) {
        ok = ReadPropertyObjectList(bag, L"Components", read);
        m_components.clear();
        for (ObStyleAtt_LineStyleComponent* c : read) {
            if (!c)
                continue;
            c->SetParent(this);
            m_components.emplace_back(c);
        }
    }
    return ok;
}
