#include "document/core/SeeAlsoAttsProperties.h"

#include "document/core/PropertyBagHelpers.h"

VT_IMPLEMENT_SERIAL(SeeAlsoAttsProperties, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

const wchar_t* const kSeeAlsoPath[] = {L"EntrySortBy", L"Entry", L"SubEntrySortBy", L"SubEntry", L"Target"};

} // namespace

bool SeeAlsoAttsProperties::GetProperties(IClassProperty* bag) const
{
    for (const auto& [key, entries] : *m_atts)
        for (const auto& [entry, subKeys] : entries)
            for (const auto& [subKey, subEntries] : subKeys)
                for (const auto& [subEntry, targets] : subEntries)
                    for (const std::wstring& target : targets) {
                        IClassProperty* item = bag->AddProperty(IClassProperty::ITEM_TAG);
                        const std::wstring* parts[] = {&key, &entry, &subKey, &subEntry, &target};
                        // Empty parts count (an entry without a sub-entry):
                        // every part is written.
                        for (size_t i = 0; i < std::size(parts); ++i)
                            item->AddAttribute(kSeeAlsoPath[i], CVariant(*parts[i]));
                    }
    return true;
}

bool SeeAlsoAttsProperties::SetProperties(IClassProperty* bag)
{
    Kernel::CPtr<Story::CSeeAlsoAtts> read(new Story::CSeeAlsoAtts);
    for (IClassProperty* item : bag->GetChildren(IClassProperty::ITEM_TAG)) {
        std::wstring parts[std::size(kSeeAlsoPath)];
        bool complete = true;
        for (size_t i = 0; i < std::size(kSeeAlsoPath); ++i)
            complete = PropReadString(item, kSeeAlsoPath[i], parts[i]) && complete;
        // A record without its whole path or without a target says nothing.
        if (complete && !parts[4].empty())
            read->AddSeeAlso(parts[0], parts[1], parts[2], parts[3], parts[4]);
    }
    m_atts = std::move(read);
    return true;
}
