#include "document/core/ColourManager.h"

#include "document/core/AppSettingsSource.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/kernel/EnumNames.h"

#include <mutex>

namespace {

struct KindSettings {
    int kind;
    const wchar_t* profileKey;
    const wchar_t* defaultProfile;
    const wchar_t* switchKey;
};
const wchar_t* const kSrgb = L"sRGB Color Space Profile.icm";
const wchar_t* const kFogra = L"CoatedFOGRA39.icc";
const KindSettings kKinds[] = {
    {ColourManager::kMonitor, L"Screen Profile", kSrgb, L"Screen Correct ON"},
    {ColourManager::kDocRgb, L"Doc RGB Profile", kSrgb, L"Doc RGB ON"},
    {ColourManager::kDocCmyk, L"Doc CMYK Profile", kFogra, L"Doc CMYK ON"},
    {ColourManager::kScreenCmyk, L"Screen Profile", kSrgb, L"Screen CMYK ON"},
    {ColourManager::kProofing, L"Proofing Profile", kFogra, L"Screen Proofing ON"},
    {ColourManager::kPrinter, L"Printer Profile", kFogra, L"Printing Correct ON"},
};
// The policies by name, value 0 first.
const wchar_t* const kPolicyNames[] = {L"Ignore Embedded Profile", L"Normalize to Internal Profile", L"Ask", L""};
const wchar_t* const kPolicyKey = L"ICC Policy";

// Any other kind goes by the monitor's settings.
const KindSettings& SettingsOf(int kind)
{
    for (const KindSettings& k : kKinds)
        if (k.kind == kind)
            return k;
    return kKinds[0];
}

std::mutex g_monitorLock;
std::wstring& MonitorProfile()
{
    static std::wstring name = kSrgb;
    return name;
}

int PolicyFromName(const std::wstring& name, int def)
{
    int value = def;
    Kernel::GetEnumFromName(name.c_str(), value, kPolicyNames);
    return value;
}

} // namespace

std::wstring ColourManager::GetProfileName(int kind) const
{
    if (kind == kMonitor) {
        std::lock_guard lock(g_monitorLock);
        return MonitorProfile();
    }
    if (auto it = m_names.find(kind); it != m_names.end())
        return it->second;
    const KindSettings& k = SettingsOf(kind);
    return GetAppSettingString(k.profileKey, k.defaultProfile);
}

void ColourManager::SetProfileName(int kind, const std::wstring& name)
{
    if (kind == kMonitor) {
        {
            std::lock_guard lock(g_monitorLock);
            MonitorProfile() = name;
        }
        SetAppSettingString(SettingsOf(kMonitor).profileKey, name);
        return;
    }
    if (kind == kDocRgb || kind == kDocCmyk || kind == kPrinter)
        m_names[kind] = name;
}

bool ColourManager::GetFlag(int kind) const
{
    if (auto it = m_switches.find(kind); it != m_switches.end())
        return it->second;
    return GetAppSettingBool(SettingsOf(kind).switchKey, false);
}

void ColourManager::SetFlag(int kind, bool on)
{
    m_switches[kind] = on;
    SetAppSetting(SettingsOf(kind).switchKey, on);
}

void ColourManager::LoadDefaults()
{
    m_policy = PolicyFromName(GetAppSettingString(kPolicyKey), kConvertToDocument);
    m_names.clear();
    for (int kind : {kDocRgb, kDocCmyk, kPrinter}) {
        const KindSettings& k = SettingsOf(kind);
        m_names[kind] = GetAppSettingString(k.profileKey, k.defaultProfile);
    }
    m_switches.clear();
    for (int kind : {kProofing, kScreenCmyk})
        m_switches[kind] = GetAppSettingBool(SettingsOf(kind).switchKey, false);
}

void ColourManager::SaveAsDefaults() const
{
    SetAppSettingString(kPolicyKey, Kernel::GetEnumName(m_policy, kPolicyNames));
    for (int kind : {kDocRgb, kDocCmyk, kPrinter}) {
        auto it = m_names.find(kind);
        SetAppSettingString(SettingsOf(kind).profileKey, it == m_names.end() ? std::wstring() : it->second);
    }
    for (int kind : {kProofing, kScreenCmyk}) {
        auto it = m_switches.find(kind);
        SetAppSetting(SettingsOf(kind).switchKey, it != m_switches.end() && it->second);
    }
}

void ColourManager::LoadScreenProfileName()
{
    const KindSettings& k = SettingsOf(kMonitor);
    std::wstring name = GetAppSettingString(k.profileKey, k.defaultProfile);
    std::lock_guard lock(g_monitorLock);
    MonitorProfile() = std::move(name);
}

bool ColourManager::WriteProperties(IClassProperty* bag) const
{
    if (!m_names.empty() || bag->GetSaveDefaults()) {
        IClassProperty* names = bag->AddProperty(L"ColourSpaceName");
        for (const auto& [kind, name] : m_names) {
            IClassProperty* item = names->AddProperty(IClassProperty::ITEM_TAG);
            item->AddAttribute(IClassProperty::FIRST_TAG, CVariant(int32_t(kind)));
            item->AddAttribute(IClassProperty::SECOND_TAG, CVariant(name));
        }
    }
    if (!m_switches.empty() || bag->GetSaveDefaults()) {
        IClassProperty* switches = bag->AddProperty(L"UseColourSpace");
        for (const auto& [kind, on] : m_switches) {
            IClassProperty* item = switches->AddProperty(IClassProperty::ITEM_TAG);
            item->AddAttribute(IClassProperty::FIRST_TAG, CVariant(int32_t(kind)));
            item->AddAttribute(IClassProperty::SECOND_TAG, CVariant(on));
        }
    }
    PropWriteEnum(bag, L"ColourProfileHandlingPolicy", m_policy, kConvertToDocument, kPolicyNames);
    return true;
}

bool ColourManager::ReadProperties(IClassProperty* bag)
{
    m_names.clear();
    if (IClassProperty* names = bag->GetChild(L"ColourSpaceName"))
        for (IClassProperty* item : names->GetChildren(IClassProperty::ITEM_TAG)) {
            int32_t kind = 0;
            if (!ReadPropertyInt(item, IClassProperty::FIRST_TAG, kind))
                continue;
            std::wstring name;
            PropReadString(item, IClassProperty::SECOND_TAG, name);
            m_names[kind] = name;
        }
    m_switches.clear();
    if (IClassProperty* switches = bag->GetChild(L"UseColourSpace"))
        for (IClassProperty* item : switches->GetChildren(IClassProperty::ITEM_TAG)) {
            int32_t kind = 0;
            if (!ReadPropertyInt(item, IClassProperty::FIRST_TAG, kind))
                continue;
            bool on = false;
            ReadPropertyBool(item, IClassProperty::SECOND_TAG, on);
            m_switches[kind] = on;
        }
    PropReadEnum(bag, L"ColourProfileHandlingPolicy", m_policy, kConvertToDocument, kPolicyNames);
    if (GetProfileName(kDocCmyk).empty())
        m_names[kDocCmyk] = kFogra;
    return true;
}
