#pragma once
// Addresses around publishing, preview and import: normalising what the user
// typed into something a browser opens, the page file names, the sitemap
// choice lists and the preview folder.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// An opaque "mailto:" address.
bool IsMailtoUrl(std::wstring_view url);
// Of an address: the domain without its first label ("a.b.c/d" gives
// "b.c"); of a local path: its folder with the separator.
std::wstring GetUrlDomainOrFolder(std::wstring_view path);
// What the user typed, made into something a browser opens: an address with
// a scheme stays; an existing folder gives its "index.html"; a local path
// stays; anything else gets "http://" in front.
std::wstring MakeBrowsableUrl(std::wstring_view path);
// "index." + the page extension ("htm" when none is given).
std::wstring GetDefaultPageFileName(std::wstring_view pageExtension = L"htm");

// The sitemap's change frequencies in list order (always ... never) and the
// priorities "0.0" to "1.0".
const std::vector<std::wstring>& GetChangeFrequencyChoices();
const std::vector<std::wstring>& GetPriorityChoices();
// The sitemap's name of a change frequency (0 always ... 6 never; other
// values monthly) and a priority index 0..10 as "0.0".."1.0".
const wchar_t* SitemapChangeFrequency(int index);
std::wstring SitemapPriority(int index);

// The path shortened to fit `width` as `measure` gives text widths: folders
// from the middle give way to "..." (the first folder and the file name
// stay), then everything but the file name, then the end of the file name.
std::wstring CompactPath(std::wstring_view path, double width, const std::function<double(std::wstring_view)>& measure);

// The preview folder; clearing removes what is in it, resetting also makes it.
void ClearPreviewFolder(const std::filesystem::path& folder);
bool ResetPreviewFolder(const std::filesystem::path& folder);

// Wide text from UTF-8 bytes (the clipboard's HTML); empty when there are none.
std::wstring Utf8ToText(std::string_view bytes);
// Spaces percent-encoded; the rest as it is.
std::wstring CanonicalizeUrl(std::wstring_view url);
// Characters an address may not hold as they are (spaces, quotes, '<', '>',
// characters outside ASCII) percent-encoded.
std::wstring EscapeUrl(std::wstring_view url);
// The local path of a "file:" address (its escapes decoded); any other text unchanged.
std::wstring PathFromUrl(std::wstring_view url);

// What an address or file is, for HTML import: the HTTP status (200 for an
// existing local page), 0 when it is not a page or cannot be reached.
// `kind` becomes 1 for a web address, 2 for a local file; `finalAddress`
// gets the address after redirects.
long ProbeUrl(std::wstring_view address, int& kind, std::wstring* finalAddress = nullptr);
// Downloads a web address into the program's cache folder; false when it
// fails or (unless accepted) the file is empty.
bool DownloadUrlToCache(std::wstring_view url, std::filesystem::path& localPath, bool acceptEmpty = false);

// A site path split at its last '/' or '\': the folder text with its
// separator ("" without one) and the name after it.
void SplitSitePath(std::wstring_view sitePath, std::wstring& folderText, std::wstring& name);

// A file or folder name the user typed with upper-case letters, when the
// site asks for the warning ("WarnAboutUpperCaseFileNames"): `ask` answers
// 1 (make it lower-case), 0 (keep it) or -1 (cancelled) and may turn the
// warning off. False only when cancelled.
bool ConfirmLowerCaseName(bool warn, std::wstring& name, const std::function<int(const std::wstring& question)>& ask,
                          bool* hadUpperCase = nullptr);
// "Anchor<n>" with the first n from 1 that no existing anchor uses.
std::wstring MakeUniqueAnchorName(const std::vector<std::wstring>& existing);
