#include "text/TransparencyAtt.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/CTransparencyNone.h"
#include "text/AttFill.h"

using Story::CAtt;
VT_IMPLEMENT_SERIAL(TransparencyAtt, CAtt, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t kTransparencyKey[] = L"Transparency";

std::unique_ptr<OrvelGDI::CFill> NoTransparency()
{
    return std::make_unique<OrvelGDI::CTransparencyNone>();
}

} // namespace

TransparencyAtt::TransparencyAtt() : m_transparency(NoTransparency()) {}

TransparencyAtt::TransparencyAtt(const OrvelGDI::CFill& transparency) : m_transparency(transparency.Clone()) {}

TransparencyAtt::TransparencyAtt(const TransparencyAtt& other)
    : IPropHandler(other), Story::CAtt(other),
      m_transparency(other.m_transparency ? other.m_transparency->Clone() : nullptr)
{
}

TransparencyAtt::~TransparencyAtt() = default;

bool TransparencyAtt::IsEqual(const Story::CAtt& other) const
{
    return this == &other ||
           (Story::CAtt::IsEqual(other) &&
            AttFill::Equal(m_transparency.get(), static_cast<const TransparencyAtt&>(other).m_transparency.get()));
}

void TransparencyAtt::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    AttFill::Serialize(ar, m_transparency, NoTransparency);
}

bool TransparencyAtt::GetProperties(IClassProperty* node) const
{
    if (m_transparency && (!m_transparency->IsNone() || node->GetSaveDefaults()))
        AttFill::Write(node, kTransparencyKey, m_transparency.get());
    return true;
}

bool TransparencyAtt::SetProperties(IClassProperty* node)
{
    AttFill::Read(node, kTransparencyKey, m_transparency, NoTransparency);
    return true;
}
