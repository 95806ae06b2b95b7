#include "attributes/AppColourSchemeTable.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCTranslate.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/graphics/CRGBColour.h"

#include <memory>

namespace {

// The slot names of the older file form, slot 0 to 11.
const wchar_t* const kLegacySlotNames[ColourScheme::kSlots] = {L"Main",    L"Accent1", L"Accent2",  L"Accent3",
                                                               L"Accent4", L"Accent5", L"Accent6",  L"Accent7",
                                                               L"Accent8", L"Accent9", L"Accent10", L"Accent11"};

// An older item: a translated name and the colours found under slot names.
Kernel::CPtr<ColourScheme> ReadLegacyItem(IClassProperty* item)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    std::wstring name;
    if (PropReadString(item, L"Name", name)) {
        OCTranslate::Translate(8, name);
        scheme->SetName(name);
    }
    IClassProperty* colours = item->GetChild(L"SchemeColours");
    for (int slot = 0; slot < ColourScheme::kSlots; ++slot) {
        OrvelGDI::CColour* colour = nullptr;
        int error = 0;
        if (colours->GetChild(kLegacySlotNames[slot]) &&
            ReadPropertyObject(colours, kLegacySlotNames[slot], colour, nullptr, error)) {
            std::unique_ptr<OrvelGDI::CColour> owned(colour);
            scheme->SetColour(slot, *owned);
        }
    }
    return scheme;
}

} // namespace

AppColourSchemeTable& AppColourSchemeTable::GetInstance()
{
    static AppColourSchemeTable table;
    return table;
}

Kernel::CPtr<ColourScheme> AppColourSchemeTable::MakeDefaultColourScheme()
{
    static const OrvelGDI::COLORREF kColours[ColourScheme::kSlots] = {0xFFFFFF, 0x1AA47E, 0x0C8051, 0x1AB483, 0x00DEB0, 0x1D3832,
                                                           0xA3A3A3, 0xCDCDCD, 0x065F38, 0x393939, 0x0C8051, 0xCDCDCD};
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(L"Default");
    for (int slot = 0; slot < ColourScheme::kSlots; ++slot)
        scheme->SetColour(slot, OrvelGDI::CRGBColour(kColours[slot]));
    return scheme;
}

std::filesystem::path AppColourSchemeTable::GetConfigurationFile() const
{
    if (!m_file.empty())
        return m_file;
    return OCAppUserFile::Instance().GetUserRegFile(L"Directories", L"ColourSchemes", L"Data\\ColourSchemes.zip");
}

void AppColourSchemeTable::BuildDefaultConfiguration()
{
    SetLoaded();
    Clear();
    AppendOwn(MakeDefaultColourScheme());
}

void AppColourSchemeTable::LoadContents()
{
    if (IsLoaded())
        return;
    LoadDefaultConfiguration();
    SetLoaded();
}

bool AppColourSchemeTable::GetProperties(IClassProperty* bag) const
{
    // A table never loaded must not replace the stored file with nothing.
    if (!IsLoaded())
        return false;
    if (Schemes().empty() && !bag->GetSaveDefaults())
        return true;
    IClassProperty* list = bag->AddProperty(L"Schemes");
    for (const auto& scheme : Schemes())
        if (scheme)
            WritePropertyObject(list->AddProperty(IClassProperty::ITEM_TAG), L"SchemeData", scheme.get());
    return true;
}

bool AppColourSchemeTable::SetProperties(IClassProperty* bag)
{
    IClassProperty* list = bag->GetChild(L"Schemes");
    SetLoaded();
    if (list || bag->GetLoadDefaults())
        Clear();
    if (!list)
        return true;
    for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
        Kernel::CPtr<ColourScheme> scheme;
        if (item->GetChild(L"SchemeColours")) {
            scheme = ReadLegacyItem(item);
        } else {
            ColourScheme* read = nullptr;
            int error = 0;
            if (item->GetChild(L"SchemeData"))
                ReadPropertyObject(item, L"SchemeData", read, nullptr, error);
            scheme.reset(read ? read : new ColourScheme);
        }
        scheme->DropConvertedDocColours();
        AppendOwn(std::move(scheme));
    }
    return true;
}
