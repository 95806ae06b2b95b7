#include "web/site/urls/WebBrowsers.h"

#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/net/OCHttp.h"
#include "platform/system/OCRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

std::vector<std::filesystem::path> XdgApplicationFolders()
{
    std::vector<std::filesystem::path> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && *dataHome)
        folders.emplace_back(std::filesystem::path(dataHome) / "applications");
    else if (home && *home)
        folders.emplace_back(std::filesystem::path(home) / ".local/share/applications");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::stringstream dirs(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty())
            folders.emplace_back(std::filesystem::path(dir) / "applications");
    return folders;
}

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

// Starts the program with its arguments (no shell) and reaps it in the background.
bool Spawn(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

std::wstring Res(unsigned id, const wchar_t* fallback)
{
    std::wstring text = OCResString(id).AsCString();
    return text.empty() ? std::wstring(fallback) : text;
}

} // namespace

void ListInstalledBrowsers(std::vector<std::wstring>& names, std::vector<std::wstring>& commands)
{
    ListInstalledBrowsers(XdgApplicationFolders(), names, commands);
}

void ListInstalledBrowsers(const std::vector<std::filesystem::path>& applicationFolders,
                           std::vector<std::wstring>& names, std::vector<std::wstring>& commands)
{
    std::set<std::string> seenFiles, seenCommands;
    for (const auto& folder : applicationFolders) {
        std::error_code ec;
        std::vector<std::filesystem::path> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.path().extension() == ".desktop")
                entries.push_back(entry.path());
        std::sort(entries.begin(), entries.end());
        for (const auto& path : entries) {
            // A user's entry hides the system's entry of the same name.
            if (!seenFiles.insert(path.filename().string()).second)
                continue;
            std::ifstream in(path);
            std::string line, name, exec, mime;
            bool inEntry = false, hidden = false;
            while (std::getline(in, line)) {
                if (!line.empty() && line[0] == '[') {
                    inEntry = line == "[Desktop Entry]";
                    continue;
                }
                if (!inEntry)
                    continue;
                if (line.rfind("Name=", 0) == 0 && name.empty())
                    name = line.substr(5);
                else if (line.rfind("Exec=", 0) == 0 && exec.empty())
                    exec = line.substr(5);
                else if (line.rfind("MimeType=", 0) == 0)
                    mime = line.substr(9);
                else if (line == "NoDisplay=true" || line == "Hidden=true")
                    hidden = true;
            }
            if (hidden || mime.find("x-scheme-handler/http;") == std::string::npos)
                continue;
            const std::string command = CleanCommand(exec);
            if (name.empty() || command.empty() || !seenCommands.insert(command).second)
                continue;
            names.push_back(OCFromUtf8(name));
            commands.push_back(OCFromUtf8(command));
        }
    }
}

bool OpenInBrowser(const std::wstring& target, const std::wstring& browser,
                   const std::function<void(const std::wstring&)>& warn)
{
    if (browser.empty()) {
        if (Spawn({"xdg-open", OCToUtf8(target)}))
            return true;
        if (warn)
            warn(Res(1580, L"The application was unable to launch your default web browser.\r\nCheck that a browser "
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
    if (Spawn(args))
        return true;
    if (warn)
        warn(OCFormatString(Res(7565, L"The application was unable to open a browser using this file path:\r\n%s"),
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
