#pragma once
// Checks and tables of names used on the web: HTML ids, e-mail addresses,
// MIME types and the classes of file extensions.
#include <string>
#include <string_view>

bool IsValidHtmlId(std::wstring_view text, bool allowArraySuffix = false);
bool IsValidEmailAddress(std::wstring_view text);

// False and "text/plain" for an extension the table does not hold.
bool GetMimeTypeForExtension(std::wstring_view extension, std::wstring& mimeType);
bool GetMimeTypeForPath(std::wstring_view path, std::wstring& mimeType);

bool IsMediaExtension(std::wstring_view extension);
bool IsQuickTimeExtension(std::wstring_view extension);
bool IsRealMediaExtension(std::wstring_view extension);
bool IsAudioExtension(std::wstring_view extension);
bool IsVideoExtension(std::wstring_view extension);
bool IsWebPageExtension(std::wstring_view extension);

// Schemes a published link may use; "javascript:", "data:", "vbscript:" and
// other active schemes are refused. Relative addresses pass.
bool IsSafeLinkUrl(std::wstring_view url);
// A URL for an href or src attribute: an unsafe scheme gives "#"; spaces,
// quotes, '<', '>' and characters outside ASCII are percent-encoded (UTF-8),
// and the result is then escaped as an attribute value.
std::wstring EscapeUrlAttribute(std::wstring_view url);
// Spaces, controls, quotes, '<', '>', '`' and characters outside ASCII
// percent-encoded (UTF-8); everything else as it is.
std::wstring PercentEncodeUnsafe(std::wstring_view url);
// One path segment percent-encoded (UTF-8), for file names in links.
std::wstring EncodeUrlPathSegment(std::wstring_view segment);
// Each '/'-separated segment of a path encoded; the slashes stay.
std::wstring EncodeUrlPath(std::wstring_view path);
