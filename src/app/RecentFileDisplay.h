#pragma once
// How the recent-file menu shows its entries: a document of the current
// folder by its title alone, any other path shortened to a display length by
// dropping whole folders after the first ("/home/.../Sites/Shop/home"), and
// the mnemonic number in front of each item.
#include <string>

// `title` without its extension when extensions are hidden. An empty result
// for a name longer than the display length unless atLeastName.
std::wstring RecentFileDisplayName(const std::wstring& path, const std::wstring& currentFolder, int maxLength,
                                   bool atLeastName, bool hideExtension = true);
// Item n (from 1): "&1 " to "&9 ", "1&0 ", then "11 " to "15 ", and round
// again from "&0 " every sixteen items.
std::wstring RecentFileMenuPrefix(int n);
