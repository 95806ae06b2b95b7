#include "platform/common/font/OCFontMap.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCBinaryProperty.h"

#include <algorithm>
#include <cwctype>

VT_IMPLEMENT_SERIAL(OCFontMap, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t kMap[] = L"Map";
const wchar_t kFont[] = L"Font";
const wchar_t kEmbedded[] = L"Embedded";
const wchar_t kFace[] = L"Face";
const wchar_t kState[] = L"State";
const wchar_t kRestricted[] = L"Restricted";
const wchar_t kDataId[] = L"DataId";
const wchar_t kData[] = L"Data";

bool SameFace(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
           });
}

template <class T>
auto FindFace(std::vector<T>& list, std::wstring_view face)
{
    return std::find_if(list.begin(), list.end(), [&](const T& e) { return SameFace(e.fullFace, face); });
}
template <class T>
auto FindFace(const std::vector<T>& list, std::wstring_view face)
{
    return std::find_if(list.begin(), list.end(), [&](const T& e) { return SameFace(e.fullFace, face); });
}

} // namespace

OCFontMap::OCFontMap(const OCFontMap& other)
    : IPropHandler(other), CObject(), Kernel::CRefCount(), m_mappings(other.m_mappings), m_embedded(other.m_embedded)
{
}

OCFontMap& OCFontMap::operator=(const OCFontMap& other)
{
    m_mappings = other.m_mappings;
    m_embedded = other.m_embedded;
    return *this;
}

const OCMappedFonts* OCFontMap::GetMapFullFace(std::wstring_view fullFace) const
{
    auto it = FindFace(m_mappings, fullFace);
    return it == m_mappings.end() ? nullptr : &*it;
}

bool OCFontMap::SetMapping(OCMappedFonts mapping)
{
    if (mapping.fullFace.empty())
        return false;
    auto it = FindFace(m_mappings, mapping.fullFace);
    if (it != m_mappings.end())
        *it = std::move(mapping);
    else
        m_mappings.push_back(std::move(mapping));
    return true;
}

bool OCFontMap::RemoveMapping(std::wstring_view fullFace)
{
    auto it = FindFace(m_mappings, fullFace);
    if (it == m_mappings.end())
        return false;
    m_mappings.erase(it);
    return true;
}

bool OCFontMap::Embed(OCEmbeddedFont font)
{
    if (font.fullFace.empty() || font.data.empty())
        return false;
    auto it = FindFace(m_embedded, font.fullFace);
    if (it != m_embedded.end())
        *it = std::move(font);
    else
        m_embedded.push_back(std::move(font));
    return true;
}

const OCEmbeddedFont* OCFontMap::GetEmbeddedFont(std::wstring_view fullFace) const
{
    auto it = FindFace(m_embedded, fullFace);
    return it == m_embedded.end() ? nullptr : &*it;
}

bool OCFontMap::operator==(const OCFontMap& other) const
{
    return m_mappings == other.m_mappings && m_embedded == other.m_embedded;
}

void OCFontMap::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar.WriteCount(m_mappings.size());
        for (const OCMappedFonts& mapping : m_mappings) {
            ar << mapping.fullFace;
            ar.WriteCount(mapping.substitutes.size());
            for (const OCMappedFont& font : mapping.substitutes)
                ar << font.fullFace << static_cast<int32_t>(font.state);
        }
        ar.WriteCount(m_embedded.size());
        for (const OCEmbeddedFont& font : m_embedded) {
            ar << font.fullFace << font.restricted;
            ar.WriteBlob(font.data);
        }
        return;
    }
    if (schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    std::vector<OCMappedFonts> mappings(ar.ReadCount(2));
    for (OCMappedFonts& mapping : mappings) {
        ar >> mapping.fullFace;
        mapping.substitutes.resize(ar.ReadCount(5));
        for (OCMappedFont& font : mapping.substitutes) {
            int32_t state = 0;
            ar >> font.fullFace >> state;
            font.state = state;
        }
    }
    std::vector<OCEmbeddedFont> embedded(ar.ReadCount(3));
    for (OCEmbeddedFont& font : embedded) {
        ar >> font.fullFace >> font.restricted;
        ar.ReadBlob(font.data);
    }
    m_mappings = std::move(mappings);
    m_embedded = std::move(embedded);
}

bool OCFontMap::GetProperties(IClassProperty* node) const
{
    for (const OCMappedFonts& mapping : m_mappings) {
        IClassProperty* map = node->AddProperty(kMap);
        map->AddAttribute(kFace, CVariant(mapping.fullFace));
        for (const OCMappedFont& font : mapping.substitutes) {
            IClassProperty* item = map->AddProperty(kFont);
            item->AddAttribute(kFace, CVariant(font.fullFace));
            item->AddAttribute(kState, CVariant(static_cast<int32_t>(font.state)));
        }
    }
    for (const OCEmbeddedFont& font : m_embedded) {
        IClassProperty* item = node->AddProperty(kEmbedded);
        item->AddAttribute(kFace, CVariant(font.fullFace));
        if (font.restricted)
            item->AddAttribute(kRestricted, CVariant(true));
        WriteBinaryProperty(item, kDataId, kData, font.data);
    }
    return true;
}

bool OCFontMap::SetProperties(IClassProperty* node)
{
    OCFontMap read;
    for (IClassProperty* map : node->GetChildren(kMap)) {
        OCMappedFonts mapping{map->GetAttributeStr(kFace), {}};
        for (IClassProperty* item : map->GetChildren(kFont)) {
            OCMappedFont font{item->GetAttributeStr(kFace), static_cast<int>(item->GetAttributeInt(kState))};
            if (!font.fullFace.empty())
                mapping.substitutes.push_back(std::move(font));
        }
        read.SetMapping(std::move(mapping));
    }
    for (IClassProperty* item : node->GetChildren(kEmbedded)) {
        OCEmbeddedFont font;
        font.fullFace = item->GetAttributeStr(kFace);
        CVariant restricted;
        font.restricted = item->GetAttribute(kRestricted, restricted) && restricted.ToBool();
        if (ReadBinaryProperty(item, kDataId, kData, font.data))
            read.Embed(std::move(font));
    }
    *this = read;
    return true;
}

void RegisterFontClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(OCFontMap));
}
