#include "attributes/SchemeColour.h"

#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/props/IPropSession.h"

using OrvelGDI::CRefColour;

VT_IMPLEMENT_SERIAL(SchemeColour, CRefColour, VERSIONABLE_SCHEMA | 10)

SchemeColour::SchemeColour(int index, ColourScheme* scheme) : m_index(index), m_scheme(scheme) {}

const OrvelGDI::CColour* SchemeColour::GetReferencedColour() const
{
    return m_scheme ? m_scheme->GetColour(m_index) : nullptr;
}

std::wstring SchemeColour::GetDisplayName()
{
    std::wstring name = m_scheme ? m_scheme->GetSlotName(m_index)
                                 : OCFormatString(OCResString::TextOr(5538, L"Scheme Colour %d"), m_index + 1);
    SetColourName(name);
    return name;
}

std::unique_ptr<OrvelGDI::CColour> SchemeColour::CloneGDI() const
{
    std::unique_ptr<OrvelGDI::CColour> copy = CRefColour::CloneGDI();
    copy->SetSchemeIndex(m_index);
    return copy;
}

bool SchemeColour::IsEqual(const OrvelGDI::CColour& other, int compare) const
{
    if (GetRuntimeClass() != other.GetRuntimeClass())
        return false;
    const auto& scheme = static_cast<const SchemeColour&>(other);
    if (scheme.m_index != m_index)
        return false;
    if ((compare & kCompareSameScheme) && !(compare & kCompareAnyScheme))
        return scheme.m_scheme == m_scheme;
    return true;
}

void SchemeColour::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    CColour::Serialize(ar);
    OCFF::SerializeAsWord(ar, m_index);
    if (ar.IsStoring()) {
        ar.WriteObject(m_scheme.get());
    } else {
        // Several colours share one scheme: the later ones read it as a back-reference.
        m_scheme = static_cast<ColourScheme*>(ar.ReadObject(ColourScheme::GetThisClass()));
    }
}

bool SchemeColour::GetProperties(IClassProperty* node) const
{
    if (!CRefColour::GetProperties(node))
        return false;
    node->AddAttribute(L"index", CVariant(static_cast<int32_t>(m_index)));
    if (m_scheme || node->GetSaveDefaults())
        WritePropertyObject(node, L"scheme", m_scheme.get());
    return true;
}

bool SchemeColour::SetProperties(IClassProperty* node)
{
    if (!CRefColour::SetProperties(node))
        return false;
    if (node->HasAttribute(L"index"))
        m_index = static_cast<int>(node->GetAttributeInt(L"index"));
    else if (node->GetLoadDefaults())
        m_index = 0;
    IPropSession* session = node->GetSession();
    if (auto* document = session ? DynamicDowncast<KendrelDoc>(session->GetDocument()) : nullptr) {
        m_scheme = DynamicDowncast<ColourScheme>(document->GetKeyedObject(L"CurrentScheme"));
        return true;
    }
    ColourScheme* scheme = nullptr;
    int error = 0;
    if (ReadPropertyObject(node, L"scheme", scheme, nullptr, error))
        m_scheme = scheme;
    return true;
}
