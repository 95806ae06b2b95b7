#pragma once
// Where a document's export cache lives. The folder's name comes from the
// document ("ExportCachePath") and the cache deletes what is in it, so a name
// is taken only when it is one plain component (letters, digits, '-', '_',
// '.', not "." or "..") and the folder it names lies inside the base folder.
#include <filesystem>
#include <string>

namespace ExportCacheFolder {

// "DeleteCacheFiles" on: the user's cache folder, "VeltoraBitmapCache"
// (never the shared temporary folder); otherwise the user's data folder,
// "BitmapCache". Created with owner-only access when missing.
std::filesystem::path GetBase(bool deleteCacheFiles);
bool IsSafeRelativeName(const std::wstring& name);
// base/name when the name is safe and stays inside the base (no symbolic
// link leads out); empty otherwise.
std::filesystem::path Resolve(const std::filesystem::path& base, const std::wstring& name);
// A new folder of our own inside the base; empty on failure.
std::filesystem::path CreateNew(const std::filesystem::path& base);
// Deletes the folder with its files when it is a folder inside the base.
bool Remove(const std::filesystem::path& base, const std::filesystem::path& folder);

} // namespace ExportCacheFolder
