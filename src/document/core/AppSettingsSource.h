#pragma once
// Read access to the application settings for the model layers, which sit
// below the application's settings manager: the application registers its
// manager once at start-up and objects read through these functions. Each
// read answers the caller's default when no manager is registered or the key
// is missing or holds another kind of value (a boolean read also takes a
// whole number, non-zero meaning on).
//
// Registering is safe from any thread; the reads themselves follow the
// manager's rule (it has no lock of its own: read it where it is written,
// on the GUI thread).

#include <string>
#include <string_view>

class OCAttributesMgr;

// Null unregisters. The manager must outlive its registration.
void SetAppSettingsSource(OCAttributesMgr* settings);
OCAttributesMgr* GetAppSettingsSource();

bool GetAppSettingBool(std::wstring_view key, bool def);
int GetAppSettingInt(std::wstring_view key, int def);
double GetAppSettingDouble(std::wstring_view key, double def);
std::wstring GetAppSettingString(std::wstring_view key, std::wstring_view def = {});

// Writes through to the registered manager (nothing without one), so the
// next document and the next session start with the value.
void SetAppSetting(std::wstring_view key, bool value);
void SetAppSetting(std::wstring_view key, int value);
void SetAppSetting(std::wstring_view key, double value);
void SetAppSettingString(std::wstring_view key, std::wstring_view value);
