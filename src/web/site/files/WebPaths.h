#pragma once
// Site paths: '/'-separated from the site root, folders ending in '/', the
// root "". These helpers convert and split them; SafeOutputPath is the one
// place where a site path meets the disk.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

std::wstring ToBackslashes(std::wstring_view path);
std::wstring ToForwardSlashes(std::wstring_view path);
// Up to and including the last '/'; "" without one.
std::wstring GetUrlFolder(std::wstring_view url);
// After the last '/'; the whole text without one.
std::wstring GetUrlFileName(std::wstring_view url);
// The relative address that leads from the file at site path `from` to the
// site path `to` ("a/x.html" to "img/p.png" gives "../img/p.png").
std::wstring GetRelativeUrl(std::wstring_view from, std::wstring_view to);
// "" stays ""; trailing '\' removed, then a '/' appended unless there is one.
void EnsureTrailingSlash(std::wstring& path);
// Exactly one trailing '/' removed.
void RemoveTrailingSlash(std::wstring& path);

// The characters a folder or file name typed by the user may not hold: those
// of no file name, less '/' (the callers split paths at it first).
std::wstring GetInvalidUrlPathCharacters();

// Whether one folder or file name can be written inside a site: not empty,
// ".", "..", a name with '/', '\', ':', NUL or control characters, a
// reserved device name of some servers (CON, NUL, COM1, ...), or a name
// ending in a dot or blank.
bool IsSafeSiteName(std::wstring_view name);
// The disk path of a site path under the output folder, or nothing when any
// segment is unsafe or the path is absolute; backslashes count as
// separators here. The result always lies inside `outputFolder`.
std::optional<std::filesystem::path> SafeOutputPath(const std::filesystem::path& outputFolder,
                                                    std::wstring_view sitePath);
