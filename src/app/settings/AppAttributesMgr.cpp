#include "app/settings/AppAttributesMgr.h"

#include "app/settings/AppAttributeDefaults.h"
#include "app/settings/DocumentDefaults.h"
#include "app/settings/SettingsFile.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"

VT_IMPLEMENT_SERIAL(AppAttributesMgr, OCAttributesMgr, VERSIONABLE_SCHEMA | 10)

AppAttributesMgr::AppAttributesMgr() = default;

AppAttributesMgr& GetAppAttributesMgr()
{
    static AppAttributesMgr manager;
    return manager;
}

std::filesystem::path AppAttributesMgr::GetSettingsFileName()
{
    return OCAppUserFile::Instance().GetUserRegFile(L"Directories", L"Attributes", L"Data\\Attributes.zip");
}

bool AppAttributesMgr::LoadDefaultConfiguration()
{
    const bool fromFile = LoadSettingsFile(GetSettingsFileName(), *this);
    RegisterDefaults();
    if (OCRegistry* registry = OCAppRegistry::Instance().GetRegistry(0))
        LoadRegKey(*registry, GetDefaultKey());
    return fromFile;
}

void AppAttributesMgr::RegisterDefaults()
{
    RegisterAppDefaults(*this);
    RegisterDocumentDefaults(*this, *this);
}

bool AppAttributesMgr::Save()
{
    bool ok = SaveSettingsFile(GetSettingsFileName(), *this, 0, false);
    if (OCRegistry* registry = OCAppRegistry::Instance().GetRegistry(0))
        ok = SaveRegKey(*registry, GetDefaultKey()) && ok;
    return ok;
}
