#pragma once
// Application settings that the object layer reads, registered for the life
// of one test.
#include "objects/AppSettingsSource.h"
#include "platform/common/config/OCAttributesMgr.h"

struct ScopedAppSettings {
    ScopedAppSettings() { SetAppSettingsSource(&settings); }
    ~ScopedAppSettings() { SetAppSettingsSource(nullptr); }
    ScopedAppSettings(const ScopedAppSettings&) = delete;
    ScopedAppSettings& operator=(const ScopedAppSettings&) = delete;
    OCAttributesMgr settings;
};
