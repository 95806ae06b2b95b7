#include "platform/story/CNoteAtts.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/common/props/IClassProperty.h"

namespace Story {

namespace {

const wchar_t kTypeKey[] = L"Type";
const wchar_t kNumberStyleKey[] = L"NumberStyle";
const wchar_t kSeparatorKey[] = L"Separator";

bool IsNoteType(long type)
{
    return type == CNoteAtts::kFootnote || type == CNoteAtts::kEndnote;
}

bool IsNumberStyle(long style)
{
    return style >= 0 && style < NumberFormat::kTypeCount;
}

} // namespace

bool CNoteAtts::SetNumberStyle(int style)
{
    if (!IsNumberStyle(style))
        return false;
    m_numberStyle = style;
    return true;
}

bool CNoteAtts::IsEqual(const CNoteAtts& other) const
{
    if (m_noteType != other.m_noteType || m_numberStyle != other.m_numberStyle)
        return false;
    if (!m_initialLine || !other.m_initialLine)
        return !m_initialLine == !other.m_initialLine;
    return m_initialLine->IsEqual(*other.m_initialLine);
}

void CNoteAtts::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << int32_t(m_noteType) << int32_t(m_numberStyle) << uint8_t(m_initialLine ? 1 : 0);
        if (m_initialLine)
            ar.WriteObject(m_initialLine.get());
        return;
    }
    int32_t type = 0, style = 0;
    uint8_t hasLine = 0;
    ar >> type >> style >> hasLine;
    if (!IsNoteType(type) || !IsNumberStyle(style) || hasLine > 1)
        throw CArchiveException(CArchiveException::genericException);
    Kernel::CPtr<const CLineAtt> line;
    if (hasLine) {
        auto* object = static_cast<CLineAtt*>(ar.ReadObject(CLineAtt::GetThisClass()));
        if (!object)
            throw CArchiveException(CArchiveException::genericException);
        line.reset(object);
    }
    m_noteType = type;
    m_numberStyle = style;
    m_initialLine = std::move(line);
}

bool CNoteAtts::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(kTypeKey, CVariant(int32_t(m_noteType)));
    node->AddAttribute(kNumberStyleKey, CVariant(int32_t(m_numberStyle)));
    if (m_initialLine)
        if (const char* className = m_initialLine->GetOutputRuntimeClassName())
            node->AddProperty(kSeparatorKey)->WriteObject(className, m_initialLine.get());
    return true;
}

bool CNoteAtts::SetProperties(IClassProperty* node)
{
    const long type = node->GetAttributeInt(kTypeKey);
    const long style = node->HasAttribute(kNumberStyleKey) ? node->GetAttributeInt(kNumberStyleKey) : m_numberStyle;
    if (!IsNoteType(type) || !IsNumberStyle(style))
        return false;
    m_noteType = int(type);
    m_numberStyle = int(style);
    m_initialLine.reset();
    if (IClassProperty* item = node->GetChild(kSeparatorKey)) {
        IPropHandler* handler = nullptr;
        int error = 0;
        if (!item->ReadObject(handler, nullptr, error))
            item->OnReadFailed(error, handler);
        else if (auto* line = dynamic_cast<CLineAtt*>(handler))
            m_initialLine.reset(line);
        else
            item->OnReadFailed(IClassProperty::READ_UNKNOWN_CLASS, handler);
    }
    return true;
}

} // namespace Story
