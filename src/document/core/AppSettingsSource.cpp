#include "document/core/AppSettingsSource.h"

#include "platform/common/config/OCAttributesMgr.h"

#include <atomic>

namespace {

std::atomic<OCAttributesMgr*> g_settings{nullptr};

} // namespace

void SetAppSettingsSource(OCAttributesMgr* settings)
{
    g_settings.store(settings, std::memory_order_release);
}

OCAttributesMgr* GetAppSettingsSource()
{
    return g_settings.load(std::memory_order_acquire);
}

bool GetAppSettingBool(std::wstring_view key, bool def)
{
    const OCAttributesMgr* settings = GetAppSettingsSource();
    if (!settings)
        return def;
    // Option pages may store a switch as 0 or 1.
    int number = 0;
    if (settings->Get(key, number))
        return number != 0;
    return settings->GetBool(key, def);
}

int GetAppSettingInt(std::wstring_view key, int def)
{
    const OCAttributesMgr* settings = GetAppSettingsSource();
    return settings ? settings->GetInt(key, def) : def;
}

double GetAppSettingDouble(std::wstring_view key, double def)
{
    const OCAttributesMgr* settings = GetAppSettingsSource();
    return settings ? settings->GetDouble(key, def) : def;
}

std::wstring GetAppSettingString(std::wstring_view key, std::wstring_view def)
{
    const OCAttributesMgr* settings = GetAppSettingsSource();
    return settings ? settings->GetString(key, def) : std::wstring(def);
}

void SetAppSetting(std::wstring_view key, bool value)
{
    if (OCAttributesMgr* settings = GetAppSettingsSource())
        settings->Set(key, value);
}

void SetAppSetting(std::wstring_view key, int value)
{
    if (OCAttributesMgr* settings = GetAppSettingsSource())
        settings->Set(key, value);
}

void SetAppSetting(std::wstring_view key, double value)
{
    if (OCAttributesMgr* settings = GetAppSettingsSource())
        settings->Set(key, value);
}

void SetAppSettingString(std::wstring_view key, std::wstring_view value)
{
    if (OCAttributesMgr* settings = GetAppSettingsSource())
        settings->Set(key, value);
}
