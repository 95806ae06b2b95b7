#include "document/core/IndexAttsProperties.h"

#include "document/core/PropertyBagHelpers.h"

VT_IMPLEMENT_SERIAL(IndexAttsProperties, CObject, VERSIONABLE_SCHEMA | 1)

bool IndexAttsProperties::GetProperties(IClassProperty* bag) const
{
    const Story::CIndexAtts defaults;
    // Strings whose default is not empty are written whenever they differ,
    // so that an emptied one stays empty.
    auto write = [bag](const wchar_t* key, const std::wstring& value, const std::wstring& def) {
        if (value != def || bag->GetSaveDefaults())
            bag->AddAttribute(key, CVariant(value));
    };
    write(L"Title", m_atts->GetTitle(), defaults.GetTitle());
    PropWriteBool(bag, L"Headings", m_atts->HasHeadings(), defaults.HasHeadings());
    write(L"Language", m_atts->GetLanguage(), defaults.GetLanguage());
    write(L"Separator", m_atts->GetSeparator(), defaults.GetSeparator());
    return true;
}

bool IndexAttsProperties::SetProperties(IClassProperty* bag)
{
    const Story::CIndexAtts defaults;
    std::wstring text;
    if (PropReadStringDefault(bag, L"Title", text, defaults.GetTitle()) || bag->GetLoadDefaults())
        m_atts->SetTitle(text);
    bool headings = m_atts->HasHeadings();
    PropReadBool(bag, L"Headings", headings, defaults.HasHeadings());
    m_atts->SetHeadings(headings);
    if (PropReadStringDefault(bag, L"Language", text, defaults.GetLanguage()) || bag->GetLoadDefaults())
        m_atts->SetLanguage(text);
    if (PropReadStringDefault(bag, L"Separator", text, defaults.GetSeparator()) || bag->GetLoadDefaults())
        m_atts->SetSeparator(text);
    return true;
}
