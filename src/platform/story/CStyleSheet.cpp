#include "platform/story/CStyleSheet.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

namespace Story {

namespace {

const wchar_t kStyleKey[] = L"Style";
const wchar_t kNameKey[] = L"Name";
const wchar_t kKindKey[] = L"Kind";
const wchar_t* const kKindNames[] = {L"", L"Paragraph", L"Character"};

bool IsStyleKind(unsigned kind)
{
    return kind == unsigned(CStyleSheet::Kind::Paragraph) || kind == unsigned(CStyleSheet::Kind::Character);
}

} // namespace

void CStyleSheet::AddStyle(std::wstring name, Kind kind)
{
    m_styles[std::move(name)] = kind;
}

bool CStyleSheet::RemoveStyle(std::wstring_view name)
{
    auto it = m_styles.find(name);
    if (it == m_styles.end())
        return false;
    m_styles.erase(it);
    return true;
}

CStyleSheet::Kind CStyleSheet::GetKind(std::wstring_view name) const
{
    auto it = m_styles.find(name);
    return it == m_styles.end() ? Kind::None : it->second;
}

void CStyleSheet::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar.WriteCount(m_styles.size());
        for (const auto& [name, kind] : m_styles)
            ar << name << static_cast<uint8_t>(kind);
        return;
    }
    if (schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    // A name takes at least its length, a kind one byte.
    const uint64_t count = ar.ReadCount(2);
    decltype(m_styles) styles;
    for (uint64_t i = 0; i < count; ++i) {
        std::wstring name;
        uint8_t kind = 0;
        ar >> name >> kind;
        if (!IsStyleKind(kind))
            throw CArchiveException(CArchiveException::genericException);
        styles[std::move(name)] = static_cast<Kind>(kind);
    }
    m_styles = std::move(styles);
}

bool CStyleSheet::GetProperties(IClassProperty* node) const
{
    for (const auto& [name, kind] : m_styles) {
        IClassProperty* item = node->AddProperty(kStyleKey);
        item->AddAttribute(kNameKey, CVariant(name));
        item->AddAttribute(kKindKey, CVariant(std::wstring(kKindNames[static_cast<int>(kind)])));
    }
    return true;
}

bool CStyleSheet::SetProperties(IClassProperty* node)
{
    m_styles.clear();
    for (IClassProperty* item : node->GetChildren(kStyleKey)) {
        std::wstring name = item->GetAttributeStr(kNameKey);
        const std::wstring kind = item->GetAttributeStr(kKindKey);
        for (unsigned k = 1; k < std::size(kKindNames); ++k)
            if (!name.empty() && kind == kKindNames[k])
                m_styles[name] = static_cast<Kind>(k);
    }
    return true;
}

} // namespace Story
