#pragma once
// Settings archives and object settings kept in a normalised placement;
// usable with any settings manager.

#include <filesystem>
#include <memory>
#include <string_view>

class AppAttributesMgr;
class O2DLtBase;
namespace OrvelGDI {
class CFill;
}

// Reads a settings archive into the manager, merging with what it holds.
// False, with nothing read, for a missing, empty or unreadable file.
bool LoadSettingsFile(const std::filesystem::path& path, AppAttributesMgr& mgr, int flags = 0);
// Writes the manager to a settings archive, creating its folder. A failed
// write leaves the previous file as it was; its error reaches the user only
// with `reportErrors`.
bool SaveSettingsFile(const std::filesystem::path& path, const AppAttributesMgr& mgr, int flags = 0,
                      bool reportErrors = false);

// Stores a copy of the fill with the transform applied; nothing for null.
void SetTransformedSetting(AppAttributesMgr& mgr, std::wstring_view key, const OrvelGDI::CFill* fill,
                           const O2DLtBase& transform);
// A copy of the stored fill with the transform applied; null when the key
// holds no fill. The stored fill itself is left as it is.
std::unique_ptr<OrvelGDI::CFill> GetTransformedSetting(const AppAttributesMgr& mgr, std::wstring_view key,
                                                       const O2DLtBase& transform);
