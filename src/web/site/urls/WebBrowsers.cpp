#include "web/site/urls/WebBrowsers.h"

#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/net/OCHttp.h"
#include "platform/system/ChildProcess.h"
#include "platform/system/DesktopEntry.h"
#include "platform/system/OCRegistry.h"

#include <set>
#include <sstream>

namespace {

// The command of an Exec line without its field codes ("%u", "%F" ...) and quotes.
std::string CleanCommand(const std::string& exec)
{
    std::string out;
    for (size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] == '%' && i + 1 < exec.size()) {
            if (exec[i + 1] == '%')
                out += '%';
            ++i;
            continue;
        }
        if (exec[i] != '"')
            out += exec[i];
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace

void ListInstalledBrowsers(std::vector<std::wstring>& names, std::vector<std::wstring>& commands)
{
    ListInstalledBrowsers(ApplicationFolders(), names, commands);
}

void ListInstalledBrowsers(const std::vector<std::filesystem::path>& applicationFolders,
                           std::vector<std::wstring>& names, std::vector<std::wstring>& commands)
{
    std::set<std::string> seenCommands;
    ForEachDesktopEntry(applicationFolders, [&](const DesktopEntry& entry) {
        if (entry.hidden || !entry.HasMimeType("x-scheme-handler/http"))
            return;
        const std::string command = CleanCommand(entry.exec);
        if (entry.name.empty() || command.empty() || !seenCommands.insert(command).second)
            return;
        names.push_back(OCFromUtf8(entry.name));
        commands.push_back(OCFromUtf8(command));
    });
}

bool OpenInBrowser(const std::wstring& target, const std::wstring& browser,
                   const std::function<void(const std::wstring&)>& warn)
{
    if (browser.empty()) {
        if (ChildProcess::StartDetached({"xdg-open", OCToUtf8(target)}))
            return true;
        if (warn)
            warn(OCResString::TextOr(1580, L"The application was unable to launch your default web browser.\r\nCheck that a browser "
                           L"application is installed and set as the default browser."));
        return false;
    }
    // The browser command may carry its own options ("chromium --incognito");
    // the target is always one argument of its own.
    std::vector<std::string> args;
    std::stringstream words(OCToUtf8(browser));
    std::string word;
    while (words >> word)
        args.push_back(word);
    if (OCToUtf8(OCAsciiLower(browser)).find("safari") != std::string::npos)
        args.push_back("-url");
    args.push_back(OCToUtf8(target));
    if (ChildProcess::StartDetached(args))
        return true;
    if (warn)
        warn(OCFormatString(OCResString::TextOr(7565, L"The application was unable to open a browser using this file path:\r\n%s"),
                            browser));
    return false;
}

bool OpenInDefaultBrowser(const std::string& target)
{
    return OpenInBrowser(OCFromUtf8(target), L"");
}

bool OpenHostingPage(const OCRegistry& settings)
{
    const std::string address = OCToUtf8(settings.GetString(L"Websites", L"HostingURL"));
    // A stored value must not start a local program or open a file.
    if (!OCHttp::IsWebAddress(address))
        return false;
    return OpenInDefaultBrowser(address);
}
