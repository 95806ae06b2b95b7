#include "app/settings/SettingsFile.h"

#include "app/settings/AppAttributesMgr.h"
#include "platform/common/config/OCPropertyFile.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CFill.h"

bool LoadSettingsFile(const std::filesystem::path& path, AppAttributesMgr& mgr, int)
{
    return OCLoadPropertyFile(path, mgr, [&](OCClassPropertySession& session) { mgr.PrepareSession(session); });
}

bool SaveSettingsFile(const std::filesystem::path& path, const AppAttributesMgr& mgr, int, bool reportErrors)
{
    return OCSavePropertyFile(path, mgr, reportErrors,
                              [&](OCClassPropertySession& session) { mgr.PrepareSession(session); });
}

void SetTransformedSetting(AppAttributesMgr& mgr, std::wstring_view key, const OrvelGDI::CFill* fill,
                           const O2DLtBase& transform)
{
    if (!fill)
        return;
    std::unique_ptr<OrvelGDI::CFill> copy = fill->Clone();
    copy->Transform(transform);
    mgr.Set(key, std::unique_ptr<CObject>(std::move(copy)));
}

std::unique_ptr<OrvelGDI::CFill> GetTransformedSetting(const AppAttributesMgr& mgr, std::wstring_view key,
                                                       const O2DLtBase& transform)
{
    const CObject* stored = nullptr;
    const auto* fill = mgr.GetConst(key, stored) ? DynamicDowncast<OrvelGDI::CFill>(stored) : nullptr;
    if (!fill)
        return nullptr;
    std::unique_ptr<OrvelGDI::CFill> copy = fill->Clone();
    copy->Transform(transform);
    return copy;
}
