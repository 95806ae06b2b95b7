#pragma once
// Application settings that the model layers read, registered for the life
// of one test.
#include "document/core/AppSettingsSource.h"
#include "platform/common/config/OCAttributesMgr.h"

struct ScopedAppSettings {
    ScopedAppSettings() { SetAppSettingsSource(&settings); }
    ~ScopedAppSettings() { SetAppSettingsSource(nullptr); }
    ScopedAppSettings(const ScopedAppSettings&) = delete;
    ScopedAppSettings& operator=(const ScopedAppSettings&) = delete;
    OCAttributesMgr settings;
};
