#include "attributes/ObStyleAtt_TextComponent.h"

#include "attributes/ObStyleAtt_Text.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CAttsDelta.h"

#include <initializer_list>

VT_IMPLEMENT_SERIAL(ObStyleAtt_TextComponent, ObStyleAtt_Component, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(ObStyleAtt_TextComponent_GlyphAtts, ObStyleAtt_TextComponent, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(ObStyleAtt_TextComponent_ParaAtts, ObStyleAtt_TextComponent, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kKindSchema = 1;

// A style property and the text engine's values that carry it: plain values
// by number, object attributes by number (-1 for none).
struct EngineValues {
    uint32_t id;
    std::initializer_list<int> values;
    int object;
};

using namespace Story;

// Character properties the engine has; the others copy nothing.
const EngineValues kGlyphValues[] = {
    {102, {}, GlyphAttNo::kColour},
    {107, {GlyphAttNo::kFontName}, -1},
    {108, {GlyphAttNo::kSize}, -1},
    {109, {GlyphAttNo::kBold}, -1},
    {110, {GlyphAttNo::kItalic}, -1},
    {111, {GlyphAttNo::kUnderline}, -1},
    {112, {GlyphAttNo::kStrikeOut}, -1},
    {122, {GlyphAttNo::kTracking}, -1},
    {128, {GlyphAttNo::kBaselineShift}, -1},
};

const EngineValues kParaValues[] = {
    {202, {ParaAttNo::kAlignment}, -1},
    {203, {ParaAttNo::kFirstIndent}, -1},
    {204, {ParaAttNo::kLeftIndent}, -1},
    {205, {ParaAttNo::kRightIndent}, -1},
    {276, {ParaAttNo::kLineSpacing}, -1},
    {277, {ParaAttNo::kSpaceBefore}, -1},
    {278, {ParaAttNo::kSpaceAfter}, -1},
    {301, {ParaAttNo::kTabs, ParaAttNo::kTabInterval}, -1},
};

template <size_t N>
void CopyValues(const EngineValues (&table)[N], uint32_t id, const ObStyleAtt* parent, CAttsDelta& delta)
{
    const auto* text = DynamicDowncast<ObStyleAtt_Text>(parent);
    const CAttsDelta* stored = text ? text->GetStoredValues() : nullptr;
    if (!stored)
        return;
    for (const EngineValues& entry : table) {
        if (entry.id != id)
            continue;
        for (int number : entry.values)
            if (const CVariant* value = stored->Get(number))
                delta.Add(number, *value);
        if (entry.object >= 0)
            if (const CAtt* att = stored->GetAtt(entry.object))
                delta.AddAtt(entry.object, att);
    }
}

} // namespace

void ObStyleAtt_TextComponent::CopyComponentFrom(const ObStyleAtt_Component* other)
{
    ObStyleAtt_Component::CopyComponentFrom(other);
    if (const auto* text = DynamicDowncast<ObStyleAtt_TextComponent>(other))
        m_advanced = text->m_advanced;
}

bool ObStyleAtt_TextComponent::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt_Component::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_TextComponent>(other);
    return o && m_advanced == o->m_advanced;
}

void ObStyleAtt_TextComponent::ApplyToDelta(CAttsDelta&) const {}

void ObStyleAtt_TextComponent::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kTextComponentSchema);
    ObStyleAtt_Component::Serialize(ar);
    OCFF::SerializeAsBool(ar, m_advanced);
}

bool ObStyleAtt_TextComponent::GetProperties(IClassProperty* bag) const
{
    ObStyleAtt_Component::GetProperties(bag);
    PropWriteBool(bag, L"Advanced", m_advanced, true);
    return true;
}

bool ObStyleAtt_TextComponent::SetProperties(IClassProperty* bag)
{
    ObStyleAtt_Component::SetProperties(bag);
    PropReadBool(bag, L"Advanced", m_advanced, true);
    return true;
}

void ObStyleAtt_TextComponent_GlyphAtts::ApplyToDelta(CAttsDelta& delta) const
{
    CopyValues(kGlyphValues, GetId(), GetParent(), delta);
}

void ObStyleAtt_TextComponent_GlyphAtts::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kKindSchema);
    ObStyleAtt_TextComponent::Serialize(ar);
}

void ObStyleAtt_TextComponent_ParaAtts::ApplyToDelta(CAttsDelta& delta) const
{
    CopyValues(kParaValues, GetId(), GetParent(), delta);
}

void ObStyleAtt_TextComponent_ParaAtts::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kKindSchema);
    ObStyleAtt_TextComponent::Serialize(ar);
}
