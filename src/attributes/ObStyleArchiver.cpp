#include "attributes/ObStyleArchiver.h"

#include "attributes/AppObjectStyleSheet.h"
#include "attributes/ObStyle.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCPropertyFile.h"

#include <cstring>
#include <map>

VT_IMPLEMENT_SERIAL(ObStyleArchiver, CObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr uint32_t kMaxStoredStyles = 100000;

Kernel::CPtr<ObStyle> ReadStyle(IClassProperty* node, const wchar_t* key)
{
    ObStyle* style = nullptr;
    int error = 0;
    if (!ReadPropertyObject(node, key, style, nullptr, error))
        return nullptr;
    return Kernel::CPtr<ObStyle>(style);
}
} // namespace

bool ObStyleArchiver::IsValidClassName(const char* name) const
{
    // Category style files also name their root with an empty class.
    return !name || !*name || std::strcmp(name, GetRuntimeClassName()) == 0;
}

bool ObStyleArchiver::LoadStyleFile()
{
    if (!m_styles)
        return false;
    const AppObjectStyleSheet& library = AppObjectStyleSheet::GetInstance();
    std::error_code ec;
    std::filesystem::path path = library.GetStyleFilePath(m_categoryId, true);
    if (!std::filesystem::exists(path, ec))
        path = library.GetStyleFilePath(m_categoryId, false);
    return OCLoadPropertyFile(path, *this);
}

bool ObStyleArchiver::SaveStyleFile(bool refreshPreviews)
{
    if (!m_styles)
        return false;
    if (refreshPreviews) {
        for (const auto& style : *m_styles) {
            if (style)
                style->ClearPreviews();
        }
    }
    return OCSavePropertyFile(AppObjectStyleSheet::GetInstance().GetStyleFilePath(m_categoryId, true), *this);
}

void ObStyleArchiver::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (!m_styles)
        ar.ThrowArchive(CArchiveException::genericException);
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_styles->size());
        for (const auto& style : *m_styles)
            style->Serialize(ar);
        return;
    }
    uint32_t count = 0;
    ar >> count;
    if (count > kMaxStoredStyles)
        ar.ThrowArchive(CArchiveException::genericException);
    m_styles->clear();
    for (uint32_t i = 0; i < count; ++i) {
        Kernel::CPtr<ObStyle> style(new ObStyle);
        style->Serialize(ar);
        m_styles->push_back(std::move(style));
    }
}

bool ObStyleArchiver::GetProperties(IClassProperty* bag) const
{
    if (!m_styles)
        return false;
    bool any = false;
    for (const auto& style : *m_styles)
        any = any || style;
    if (!any && !bag->GetSaveDefaults())
        return true;
    IClassProperty* list = bag->AddProperty(L"StylesV");
    for (const auto& style : *m_styles) {
        if (style)
            WritePropertyObject(list, IClassProperty::ITEM_TAG, style.get());
    }
    return true;
}

bool ObStyleArchiver::SetProperties(IClassProperty* bag)
{
    if (!m_styles)
        return false;
    // The older form: (id, style) pairs, taken in id order after the rest.
    std::map<OCCryptoID, Kernel::CPtr<ObStyle>> older;
    if (IClassProperty* pairs = bag->GetChild(L"Styles")) {
        for (IClassProperty* item : pairs->GetChildren(IClassProperty::ITEM_TAG)) {
            IClassProperty* first = item->GetChild(IClassProperty::FIRST_TAG);
            OCCryptoID id;
            Kernel::CPtr<ObStyle> style = ReadStyle(item, IClassProperty::SECOND_TAG);
            if (first && id.SetProperties(first) && style)
                older[id] = style;
        }
    }
    IClassProperty* list = bag->GetChild(L"StylesV");
    if (list || bag->GetLoadDefaults())
        m_styles->clear();
    if (list) {
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
            if (Kernel::CPtr<ObStyle> style = ReadStyle(item, nullptr))
                m_styles->push_back(std::move(style));
        }
    }
    for (auto& [id, style] : older)
        m_styles->push_back(std::move(style));
    return true;
}
