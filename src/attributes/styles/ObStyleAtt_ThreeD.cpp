#include "attributes/styles/ObStyleAtt_ThreeD.h"

#include "attributes/ObStyle.h"
#include "attributes/OwnedObjectIO.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(ObStyleAtt_3DComponent, ObStyleAtt_Component, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(ObStyleAtt_ThreeD, ObStyleAtt_Object, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kThreeDComponentSchema = 1;
constexpr uint32_t kMaxThreeDComponents = 128;

// Extrusion, lens, rotation; bevel; material; texture; render; then each
// light's enabled, colour, angle, elevation and inverted.
constexpr uint32_t kComponentIds[] = {
    902,  903,  904,  905,  906,  926,  927,  928,  929,  953,  954,  955,  956,  976,  977,
    978,  979,  980,  1001, 1002, 1008, 1007, 951,  952,  1009, 1015, 1014, 1012, 1013, 1016,
    1022, 1021, 1019, 1020, 1023, 1029, 1028, 1026, 1027, 1030, 1036, 1035, 1033, 1034, 1037,
    1043, 1042, 1040, 1041, 1044, 1050, 1049, 1047, 1048, 1051, 1057, 1056, 1054, 1055, 1058,
};

} // namespace

void ObStyleAtt_3DComponent::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kThreeDComponentSchema);
    ObStyleAtt_Component::Serialize(ar);
}

ObStyleAtt_ThreeD::ObStyleAtt_ThreeD(const ThreeDParameters* parameters)
    : ObStyleAtt_Object(kId), m_parameters(parameters ? std::make_unique<ThreeDParameters>(*parameters) : nullptr)
{
}

ObStyleAtt_ThreeD::ObStyleAtt_ThreeD(const ObStyleAtt_ThreeD& other) : IPropHandler(), ObStyleAtt_Object(other)
{
    CopyFrom(other);
}

ObStyleAtt_ThreeD::~ObStyleAtt_ThreeD() = default;

ObStyleAtt_ThreeD& ObStyleAtt_ThreeD::CopyFrom(const ObStyleAtt_ThreeD& other)
{
    ObStyleAtt_Object::CopyFrom(other);
    if (this == &other)
        return *this;
    m_parameters = other.m_parameters ? std::make_unique<ThreeDParameters>(*other.m_parameters) : nullptr;
    m_scalableSource = other.m_scalableSource;
    if (m_components.empty())
        BuildComponents();
    for (const auto& source : other.m_components)
        if (ObStyleAtt_3DComponent* own = FindComponent(source->GetId()))
            own->CopyComponentFrom(source.get());
    return *this;
}

bool ObStyleAtt_ThreeD::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt_Object::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_ThreeD>(other);
    if (!o || bool(m_parameters) != bool(o->m_parameters) || m_components.size() != o->m_components.size() ||
        m_scalableSource != o->m_scalableSource)
        return false;
    if (m_parameters && !(*m_parameters == *o->m_parameters))
        return false;
    return std::all_of(o->m_components.begin(), o->m_components.end(),
                       [&](const auto& c) { return FindComponent(c->GetId()) != nullptr; });
}

void ObStyleAtt_ThreeD::BuildComponents()
{
    for (uint32_t id : kComponentIds)
        if (!FindComponent(id))
            m_components.push_back(std::make_unique<ObStyleAtt_3DComponent>(id, this));
}

void ObStyleAtt_ThreeD::SetScalableSource(const CRect& source)
{
    m_scalableSource = source;
    BuildComponents();
}

ObStyleAtt_3DComponent* ObStyleAtt_ThreeD::FindComponent(uint32_t id) const
{
    auto it = std::find_if(m_components.begin(), m_components.end(), [&](const auto& c) { return c->GetId() == id; });
    return it == m_components.end() ? nullptr : it->get();
}

bool ObStyleAtt_ThreeD::AppliesWith(const ObStyle& style) const
{
    if (!m_parameters)
        return false;
    for (uint32_t id = kFirstComponentId; id <= kLastComponentId; ++id)
        if (style.GetAttBools().Contains(id))
            return true;
    return false;
}

void ObStyleAtt_ThreeD::IncludeAllIn(ObStyle& style) const
{
    if (!m_parameters)
        return;
    for (const auto& c : m_components)
        if (!style.GetAttBools().Contains(c->GetId()))
            style.GetAttBools().Add(c->GetId());
}

void ObStyleAtt_ThreeD::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    ObStyleAtt_Object::Serialize(ar);
    OCFF::Serialize(ar, m_scalableSource.left);
    OCFF::Serialize(ar, m_scalableSource.top);
    OCFF::Serialize(ar, m_scalableSource.right);
    OCFF::Serialize(ar, m_scalableSource.bottom);
    SerializeOptionalOwned(ar, m_parameters);
    std::vector<std::unique_ptr<ObStyleAtt_3DComponent>> read =
        SerializeComponentList(ar, m_components, this, kMaxThreeDComponents);
    if (ar.IsStoring())
        return;
    m_components = std::move(read);
    // Lists of the first version lack settings added since: every setting
    // gets its component, in today's order, keeping what was stored.
    if (schema < 2) {
        std::vector<std::unique_ptr<ObStyleAtt_3DComponent>> stored = std::move(m_components);
        m_components.clear();
        BuildComponents();
        for (const auto& old : stored)
            if (ObStyleAtt_3DComponent* own = FindComponent(old->GetId()))
                own->CopyComponentFrom(old.get());
    }
}

bool ObStyleAtt_ThreeD::GetProperties(IClassProperty* bag) const
{
    ObStyleAtt::GetProperties(bag);
    WriteRectProperty(bag, L"ScalableSource", m_scalableSource, CRect());
    WritePropertyObject(bag, L"Params", m_parameters.get());
    std::vector<const ObStyleAtt_3DComponent*> list;
    for (const auto& c : m_components)
        list.push_back(c.get());
    WritePropertyObjectList(bag, L"Components", list.begin(), list.end());
    return true;
}

bool ObStyleAtt_ThreeD::SetProperties(IClassProperty* bag)
{
    ObStyleAtt::SetProperties(bag);
    ReadRectProperty(bag, L"ScalableSource", m_scalableSource, CRect());
    ReadOptionalOwnedKeep(bag, L"Params", m_parameters);
    bool ok = true;
    if (bag->GetChild(L"Components") || bag->GetLoadDefaults()) {
        std::vector<ObStyleAtt_3DComponent*> read;
        ok = ReadPropertyObjectList(bag, L"Components", read);
        m_components.clear();
        for (ObStyleAtt_3DComponent* c : read) {
            if (!c)
                continue;
            c->SetParent(this);
            m_components.emplace_back(c);
        }
    }
    return ok;
}
