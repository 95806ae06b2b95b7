#include "text/LineStyleAtt.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/CLineStyleNone.h"
#include "text/ReadNodeObject.h"

using Story::CAtt;
VT_IMPLEMENT_SERIAL(LineStyleAtt, CAtt, VERSIONABLE_SCHEMA | 10)

namespace {
const wchar_t kLineStyleKey[] = L"lineStyle";
}

LineStyleAtt::LineStyleAtt() : m_style(std::make_unique<OrvelGDI::CLineStyleNone>()) {}

LineStyleAtt::LineStyleAtt(const OrvelGDI::CLineStyle& style) : m_style(style.Clone()) {}

LineStyleAtt::LineStyleAtt(const LineStyleAtt& other)
    : IPropHandler(other), Story::CAtt(other), m_style(other.m_style->Clone())
{
}

LineStyleAtt::~LineStyleAtt() = default;

bool LineStyleAtt::IsEqual(const Story::CAtt& other) const
{
    return this == &other ||
           (Story::CAtt::IsEqual(other) && *m_style == *static_cast<const LineStyleAtt&>(other).m_style);
}

void LineStyleAtt::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar.WriteObject(m_style.get());
        return;
    }
    std::unique_ptr<OrvelGDI::CLineStyle> read(
        static_cast<OrvelGDI::CLineStyle*>(ar.ReadNewObject(OrvelGDI::CLineStyle::GetThisClass())));
    if (!read)
        throw CArchiveException(CArchiveException::genericException);
    m_style = std::move(read);
}

bool LineStyleAtt::GetProperties(IClassProperty* node) const
{
    if (const char* className = m_style->GetOutputRuntimeClassName())
        node->AddProperty(kLineStyleKey)->WriteObject(className, m_style.get());
    return true;
}

bool LineStyleAtt::SetProperties(IClassProperty* node)
{
    if (IClassProperty* child = node->GetChild(kLineStyleKey))
        if (auto* style = ReadNodeObject<OrvelGDI::CLineStyle>(child))
            m_style.reset(style);
    return true;
}
