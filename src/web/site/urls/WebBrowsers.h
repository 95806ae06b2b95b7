#pragma once
// The user's web browsers: those the desktop lists as handlers of web
// addresses, and the launch of a page in one of them or in the default one.
// Programs are started directly with the page as one argument, never
// through a shell.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Every desktop application that opens http addresses, from the desktop
// entries under the XDG data folders (the user's first): display names and
// commands (field codes removed) at the same index; entries without a name
// or a command are left out, each program once.
void ListInstalledBrowsers(std::vector<std::wstring>& names, std::vector<std::wstring>& commands);
// The same from given application folders (the XDG ones by default).
void ListInstalledBrowsers(const std::vector<std::filesystem::path>& applicationFolders,
                           std::vector<std::wstring>& names, std::vector<std::wstring>& commands);

// Opens the target (an address or a file) in the browser; with an empty
// browser the desktop's default opener. False, after telling the user
// through `warn` (when given), when the program could not be started.
bool OpenInBrowser(const std::wstring& target, const std::wstring& browser,
                   const std::function<void(const std::wstring&)>& warn = {});
bool OpenInDefaultBrowser(const std::string& target);

class OCRegistry;
// Opens the hosting offer page ("Websites", "HostingURL" in the application
// settings) in the default browser; false when there is none or it is not
// a web address.
bool OpenHostingPage(const OCRegistry& settings);
