#include "attributes/styles/ObStyleAtt_FilterEffect.h"

#include "attributes/ObStyle.h"
#include "attributes/OwnedObjectIO.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/raster/effects/CLayerEffects.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(ObStyleAtt_FilterEffectComponent, ObStyleAtt_Component, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(ObStyleAtt_FilterEffect, ObStyleAtt_Object, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kComponentKindSchema = 1;
// More stored components than the full list twice over is a damaged record.
constexpr uint32_t kMaxStoredComponents = 1024;

struct IdRun {
    uint32_t first, last; // inclusive
};
// The components in display order.
constexpr IdRun kOrder[] = {
    {400, 400}, {401, 414}, {425, 438}, {450, 456}, {475, 481}, {500, 500}, {501, 508}, {525, 532},
    {533, 533}, {550, 554}, {575, 575}, {782, 782}, {783, 783}, {576, 576}, {577, 587}, {625, 628},
    {629, 629}, {650, 657}, {675, 675}, {676, 686}, {700, 708}, {709, 709}, {725, 734}, {635, 638},
    {791, 797}, {750, 750}, {751, 756}, {775, 780}, {782, 790}, {800, 802}, {803, 803}, {804, 804},
    {825, 828}, {560, 570}, {810, 816}, {415, 420}, {829, 829},
};

struct EffectRange {
    uint32_t header, last, flagsEnd; // ids header..last belong to the effect; flags run to flagsEnd (exclusive)
};
// By effect index: drop shadow, inner shadow, outer glow, inner glow, bevel,
// 3-D, colour fill, feather, outline, reflection, blur.
constexpr EffectRange kEffects[] = {
    {401, 413, 414}, {425, 437, 438}, {475, 480, 481}, {450, 455, 456}, {500, 532, 533}, {575, 803, 804},
    {550, 553, 554}, {825, 827, 828}, {810, 815, 816}, {415, 419, 420}, {560, 569, 570},
};

bool IsEffectHeader(uint32_t id)
{
    return std::any_of(std::begin(kEffects), std::end(kEffects), [id](const EffectRange& e) { return e.header == id; });
}

} // namespace

bool ObStyleAtt_FilterEffectComponent::IsEnabled() const
{
    if (IsEffectHeader(GetId()))
        return true;
    const auto* parent = DynamicDowncast<ObStyleAtt_FilterEffect>(GetParent());
    return parent && parent->IsComponentEffectEnabled(GetId());
}

void ObStyleAtt_FilterEffectComponent::Serialize(CArchive& ar)
{
    int schema = kComponentKindSchema;
    OCFF::SerializeSchema(ar, schema);
    ObStyleAtt_Component::Serialize(ar);
}

ObStyleAtt_FilterEffect::ObStyleAtt_FilterEffect(const CLayerEffects* effects) : ObStyleAtt_Object(kId)
{
    SetEffects(effects);
}

ObStyleAtt_FilterEffect::ObStyleAtt_FilterEffect(const ObStyleAtt_FilterEffect& other)
    : IPropHandler(), ObStyleAtt_Object(other)
{
    CopyFrom(other);
}

ObStyleAtt_FilterEffect::~ObStyleAtt_FilterEffect() = default;

void ObStyleAtt_FilterEffect::SetEffects(const CLayerEffects* effects)
{
    m_effects = effects ? std::make_unique<CLayerEffects>(*effects) : nullptr;
}

ObStyleAtt_FilterEffect& ObStyleAtt_FilterEffect::CopyFrom(const ObStyleAtt_FilterEffect& other)
{
    ObStyleAtt::CopyFrom(other);
    if (this == &other)
        return *this;
    SetEffects(other.m_effects.get());
    m_scalableSource = other.m_scalableSource;
    BuildComponents();
    for (const auto& source : other.m_components)
        if (ObStyleAtt_FilterEffectComponent* own = FindComponent(source->GetId()))
            own->CopyComponentFrom(source.get());
    return *this;
}

void ObStyleAtt_FilterEffect::BuildComponents()
{
    if (!m_components.empty())
        return;
    for (const IdRun& run : kOrder)
        for (uint32_t id = run.first; id <= run.last; ++id)
            m_components.push_back(std::make_unique<ObStyleAtt_FilterEffectComponent>(id, this));
}

void ObStyleAtt_FilterEffect::SetScalableSource(const CRect& source)
{
    m_scalableSource = source;
    BuildComponents();
}

ObStyleAtt_FilterEffectComponent* ObStyleAtt_FilterEffect::FindComponent(uint32_t id) const
{
    for (const auto& c : m_components)
        if (c->GetId() == id)
            return c.get();
    return nullptr;
}

int ObStyleAtt_FilterEffect::EffectOfComponent(uint32_t id)
{
    for (size_t i = 0; i < std::size(kEffects); ++i)
        if (id >= kEffects[i].header && id <= kEffects[i].last)
            return static_cast<int>(i);
    return -1;
}

bool ObStyleAtt_FilterEffect::IsComponentEffectEnabled(uint32_t id) const
{
    const int index = EffectOfComponent(id);
    if (index < 0 || !m_effects)
        return false;
    const CLayerEffect* effect = m_effects->GetEffect(index);
    return effect && effect->IsEnabled();
}

void ObStyleAtt_FilterEffect::SyncStyleFlags(ObStyle& style) const
{
    if (!m_effects)
        return;
    for (size_t i = 0; i < std::size(kEffects); ++i) {
        const CLayerEffect* effect = m_effects->GetEffect(static_cast<int>(i));
        if (!effect)
            continue;
        for (uint32_t id = kEffects[i].header; id < kEffects[i].flagsEnd; ++id) {
            if (effect->IsEnabled()) {
                if (!style.GetAttBools().Contains(id))
                    style.GetAttBools().Add(id);
            } else {
                while (style.GetAttBools().Contains(id))
                    style.GetAttBools().Remove(id);
            }
        }
    }
}

bool ObStyleAtt_FilterEffect::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_FilterEffect>(other);
    if (!o || m_scalableSource != o->m_scalableSource || bool(m_effects) != bool(o->m_effects)
        || m_components.size() != o->m_components.size())
        return false;
    if (m_effects && !m_effects->IsEqual(*o->m_effects))
        return false;
    return std::all_of(o->m_components.begin(), o->m_components.end(),
                       [&](const auto& c) { return FindComponent(c->GetId()) != nullptr; });
}

void ObStyleAtt_FilterEffect::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 1 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    ObStyleAtt_Object::Serialize(ar);
    OCFF::Serialize(ar, m_scalableSource.left);
    OCFF::Serialize(ar, m_scalableSource.top);
    OCFF::Serialize(ar, m_scalableSource.right);
    OCFF::Serialize(ar, m_scalableSource.bottom);
    SerializeOptionalOwned(ar, m_effects);
    std::vector<std::unique_ptr<ObStyleAtt_FilterEffectComponent>> read =
        SerializeComponentList(ar, m_components, this, kMaxStoredComponents);
    if (ar.IsStoring())
        return;
    // The first records had no blur and depth of the 3-D effects: they go
    // right after its header, blur first.
    if (schema < 2) {
        const auto header = std::find_if(read.begin(), read.end(), [](const auto& c) { return c->GetId() == 575; });
        if (header != read.end()) {
            const auto at = read.insert(header + 1, std::make_unique<ObStyleAtt_FilterEffectComponent>(783, this));
            read.insert(at, std::make_unique<ObStyleAtt_FilterEffectComponent>(782, this));
        }
    }
    m_components = std::move(read);
}

bool ObStyleAtt_FilterEffect::GetProperties(IClassProperty* bag) const
{
    ObStyleAtt::GetProperties(bag);
    WriteRectProperty(bag, L"ScalableSource", m_scalableSource, CRect());
    WritePropertyObject(bag, L"LayerEffects", m_effects.get());
    std::vector<const ObStyleAtt_FilterEffectComponent*> list;
    for (const auto& c : m_components)
        list.push_back(c.get());
    WritePropertyObjectList(bag, L"Components", list.begin(), list.end());
    return true;
}

bool ObStyleAtt_FilterEffect::SetProperties(IClassProperty* bag)
{
    ObStyleAtt::SetProperties(bag);
    ReadRectProperty(bag, L"ScalableSource", m_scalableSource, CRect());
    ReadOptionalOwnedKeep(bag, L"LayerEffects", m_effects);
    bool ok = true;
    if (bag->GetChild(L"Components") || bag->GetLoadDefaults()) {
        std::vector<ObStyleAtt_FilterEffectComponent*> read;
        ok = ReadPropertyObjectList(bag, L"Components", read);
        m_components.clear();
        for (ObStyleAtt_FilterEffectComponent* c : read) {
            if (!c)
                continue;
            c->SetParent(this);
            m_components.emplace_back(c);
        }
    }
    return ok;
}
