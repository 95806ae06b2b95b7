#pragma once
// Addresses around publishing, preview and import: normalising what the user
// typed into something a browser opens, the page file names, the sitemap
// choice lists and the preview folder.
#include <filesystem>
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

// The preview folder; clearing removes what is in it, resetting also makes it.
void ClearPreviewFolder(const std::filesystem::path& folder);
bool ResetPreviewFolder(const std::filesystem::path& folder);
