#include "attributes/ObStyleAtt_Text.h"

#include "attributes/ObStyle.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/story/CAttsDelta.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(ObStyleAtt_Text, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

ObStyleAtt_Text::ObStyleAtt_Text(uint32_t id, std::unique_ptr<Story::CAttsDelta> values, const wchar_t* valuesKey)
    : ObStyleAtt(id), m_values(std::move(values)), m_valuesKey(valuesKey)
{
}

ObStyleAtt_Text::ObStyleAtt_Text(const ObStyleAtt_Text& other)
    : IPropHandler(), ObStyleAtt(other), m_valuesKey(other.m_valuesKey)
{
    if (other.m_values) {
        m_values.reset(static_cast<Story::CAttsDelta*>(other.m_values->GetRuntimeClass()->CreateObject().release()));
        *m_values = *other.m_values;
    }
    for (const auto& c : other.m_components) {
        std::unique_ptr<ObStyleAtt> copy = c->Clone();
        AddComponent(std::unique_ptr<ObStyleAtt_TextComponent>(static_cast<ObStyleAtt_TextComponent*>(copy.release())));
    }
}

ObStyleAtt_Text::~ObStyleAtt_Text() = default;

ObStyleAtt_Text& ObStyleAtt_Text::CopyFrom(const ObStyleAtt_Text& other)
{
    ObStyleAtt::CopyFrom(other);
    if (this == &other)
        return *this;
    if (m_values && other.m_values && m_values->GetRuntimeClass() == other.m_values->GetRuntimeClass())
        *m_values = *other.m_values;
    if (m_components.empty())
        BuildComponents();
    if (m_components.size() >= other.m_components.size())
        for (const auto& source : other.m_components)
            if (ObStyleAtt_TextComponent* own = FindComponent(source->GetId()))
                own->CopyComponentFrom(source.get());
    return *this;
}

bool ObStyleAtt_Text::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_Text>(other);
    if (!o || m_components.size() != o->m_components.size() || bool(m_values) != bool(o->m_values) ||
        (m_values && *m_values != *o->m_values))
        return false;
    for (size_t i = 0; i < m_components.size(); ++i)
        if (!m_components[i]->IsEqualTo(*o->m_components[i]))
            return false;
    return true;
}

ObStyleAtt_TextComponent* ObStyleAtt_Text::FindComponent(uint32_t id) const
{
    auto it = std::find_if(m_components.begin(), m_components.end(), [&](const auto& c) { return c->GetId() == id; });
    return it == m_components.end() ? nullptr : it->get();
}

void ObStyleAtt_Text::AddComponent(std::unique_ptr<ObStyleAtt_TextComponent> component)
{
    component->SetParent(this);
    m_components.push_back(std::move(component));
}

std::unique_ptr<Story::CAttsDelta> ObStyleAtt_Text::MakeTextDelta(const ObStyle& style) const
{
    if (!m_values)
        return nullptr;
    std::unique_ptr<Story::CAttsDelta> delta(
        static_cast<Story::CAttsDelta*>(m_values->GetRuntimeClass()->CreateObject().release()));
    for (const auto& c : m_components)
        if (style.GetAttBools().Contains(c->GetId()))
            c->ApplyToDelta(*delta);
    return delta;
}

void ObStyleAtt_Text::SerializeWithValues(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    ObStyleAtt_Text::Serialize(ar);
    bool hasValues = true;
    OCFF::SerializeAsBool(ar, hasValues);
    // Records of the first version held the engine's old value sets, which
    // this version cannot read.
    if (!hasValues || !m_values)
        ar.ThrowArchive(CArchiveException::badSchema);
    m_values->Serialize(ar);
}

void ObStyleAtt_Text::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    ObStyleAtt::Serialize(ar);
    std::vector<std::unique_ptr<ObStyleAtt_TextComponent>> read =
        SerializeComponentList(ar, m_components, this, kMaxStoredComponents);
    if (ar.IsStoring())
        return;
    // The text highlight came after the text fill in later versions.
    const auto fill = std::find_if(read.begin(), read.end(), [](const auto& c) { return c->GetId() == 102; });
    if (schema < 2 && fill != read.end())
        read.insert(fill + 1, std::make_unique<ObStyleAtt_TextComponent_GlyphAtts>(127, this, false));
    m_components.clear();
    for (auto& c : read)
        AddComponent(std::move(c));
}

bool ObStyleAtt_Text::GetProperties(IClassProperty* bag) const
{
    ObStyleAtt::GetProperties(bag);
    std::vector<const ObStyleAtt_TextComponent*> list;
    for (const auto& c : m_components)
        list.push_back(c.get());
    WritePropertyObjectList(bag, L"Components", list.begin(), list.end());
    if (m_values && m_valuesKey)
        PutChildProperties(bag, m_valuesKey, *m_values);
    return true;
}

bool ObStyleAtt_Text::SetProperties(IClassProperty* bag)
{
    ObStyleAtt::SetProperties(bag);
    bool ok = true;
    if (bag->GetChild(L"Components") || bag->GetLoadDefaults()) {
        std::vector<ObStyleAtt_TextComponent*> read;
        ok = ReadPropertyObjectList(bag, L"Components", read);
        m_components.clear();
        for (ObStyleAtt_TextComponent* c : read)
            if (c)
                AddComponent(std::unique_ptr<ObStyleAtt_TextComponent>(c));
    }
    if (m_values && m_valuesKey && bag->GetChild(m_valuesKey))
        ok = GetChildProperties(bag, m_valuesKey, *m_values) && ok;
    return ok;
}
