#include "app/settings/KeyFontMap.h"

#include "app/settings/ReadCountedSetting.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

// Not versionable: any other stored schema is refused by the archive.
VT_IMPLEMENT_SERIAL(KeyFontMap, Key, 0)

namespace {
const wchar_t kFontMap[] = L"FontMap";
}

KeyFontMap::KeyFontMap() : m_map(new OCFontMap) {}

KeyFontMap::KeyFontMap(const KeyFontMap& other) : IPropHandler(other), Key(), m_map(other.m_map->Clone()) {}

void KeyFontMap::SetFontMap(Kernel::CPtr<OCFontMap> map)
{
    m_map = map ? std::move(map) : Kernel::CPtr<OCFontMap>(new OCFontMap);
}

void KeyFontMap::Serialize(CArchive& ar)
{
    Key::Serialize(ar);
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar.WriteObject(m_map.get());
        return;
    }
    if (schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    Kernel::CPtr<OCFontMap> read(static_cast<OCFontMap*>(ar.ReadNewObject(RUNTIME_CLASS(OCFontMap))));
    SetFontMap(std::move(read));
}

bool KeyFontMap::GetProperties(IClassProperty* node) const
{
    if (!Key::GetProperties(node))
        return false;
    return node->AddProperty(kFontMap)->WriteObject(m_map->GetOutputRuntimeClassName(), m_map.get());
}

bool KeyFontMap::SetProperties(IClassProperty* node)
{
    if (!Key::SetProperties(node))
        return false;
    IClassProperty* child = node->GetChild(kFontMap);
    if (!child || !child->HoldsObject())
        return true;  // the map stays
    Kernel::CPtr<OCFontMap> held = ReadCountedSetting<OCFontMap>(child);
    if (!held)
        return false;
    // Fonts travel with the document's own font fork, never with a setting.
    held->RemoveEmbeddedFonts();
    SetFontMap(std::move(held));
    return true;
}
