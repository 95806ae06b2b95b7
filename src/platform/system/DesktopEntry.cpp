#include "platform/system/DesktopEntry.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::vector<std::string> SplitList(const std::string& value)
{
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(value);
    while (std::getline(in, item, ';'))
        if (!Trim(item).empty())
            items.push_back(Trim(item));
    return items;
}

// "key=value" lines of one group of an ini-style file.
template <class Handle>
bool ReadGroup(const fs::path& file, const std::string& group, Handle handle)
{
    std::ifstream in(file);
    if (!in)
        return false;
    std::string line;
    bool inGroup = false;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[') {
            inGroup = line == "[" + group + "]";
            continue;
        }
        const auto eq = line.find('=');
        if (inGroup && eq != std::string::npos)
            handle(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
    return true;
}

std::vector<fs::path> SplitPaths(const char* value, const char* fallback)
{
    std::vector<fs::path> paths;
    std::string list = value && *value ? value : fallback;
    std::istringstream in(list);
    std::string item;
    while (std::getline(in, item, ':'))
        if (!item.empty())
            paths.emplace_back(item);
    return paths;
}

fs::path Home()
{
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) : fs::path();
}

} // namespace

bool DesktopEntry::Read(const fs::path& file)
{
    id = file.filename().string();
    return ReadGroup(file, "Desktop Entry", [this](const std::string& key, const std::string& value) {
        if (key == "Name")
            name = value;
        else if (key == "Exec")
            exec = value;
        else if (key == "Categories")
            categories = SplitList(value);
        else if (key == "MimeType")
            mimeTypes = SplitList(value);
        else if ((key == "Hidden" || key == "NoDisplay") && value == "true")
            hidden = true;
        else if (key == "Type")
            application = value == "Application";
    });
}

bool DesktopEntry::IsWebBrowser() const
{
    if (!application || hidden || exec.empty() || name.empty())
        return false;
    return std::find(categories.begin(), categories.end(), "WebBrowser") != categories.end() ||
           HasMimeType("x-scheme-handler/http");
}

bool DesktopEntry::HasMimeType(const std::string& type) const
{
    return std::find(mimeTypes.begin(), mimeTypes.end(), type) != mimeTypes.end();
}

std::vector<std::string> DesktopEntry::ExpandExec(const std::string& exec, const std::string& target)
{
    // Split into arguments: double quotes group, a backslash escapes the
    // next character inside them.
    std::vector<std::string> args;
    std::string current;
    bool quoted = false, any = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '\\' && i + 1 < exec.size())
                current += exec[++i];
            else if (c == '"')
                quoted = false;
            else
                current += c;
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ' ' || c == '\t') {
            if (any || !current.empty())
                args.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.empty())
        args.push_back(current);

    // Field codes: %u %U %f %F take the target, %% is a percent sign, the
    // others (icons, names, deprecated codes) go.
    std::vector<std::string> result;
    bool placed = false;
    for (const std::string& arg : args) {
        if (arg == "%u" || arg == "%U" || arg == "%f" || arg == "%F") {
            if (!target.empty())
                result.push_back(target);
            placed = true;
            continue;
        }
        std::string out;
        bool drop = false;
        for (size_t i = 0; i < arg.size(); ++i) {
            if (arg[i] != '%' || i + 1 >= arg.size()) {
                out += arg[i];
                continue;
            }
            const char code = arg[++i];
            if (code == '%')
                out += '%';
            else if (code == 'u' || code == 'U' || code == 'f' || code == 'F') {
                out += target;
                placed = true;
            } else if (code == 'i' || code == 'c' || code == 'k')
                drop = out.empty() && i + 1 == arg.size();
        }
        if (!drop && !out.empty())
            result.push_back(out);
    }
    if (!placed && !target.empty())
        result.push_back(target);
    return result;
}

std::vector<fs::path> ApplicationFolders()
{
    std::vector<fs::path> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    folders.push_back((dataHome && *dataHome ? fs::path(dataHome) : Home() / ".local/share") / "applications");
    for (const fs::path& dir : SplitPaths(std::getenv("XDG_DATA_DIRS"), "/usr/local/share:/usr/share"))
        folders.push_back(dir / "applications");
    return folders;
}

std::vector<fs::path> MimeAppsFiles()
{
    std::vector<fs::path> files;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    files.push_back((configHome && *configHome ? fs::path(configHome) : Home() / ".config") / "mimeapps.list");
    for (const fs::path& dir : SplitPaths(std::getenv("XDG_CONFIG_DIRS"), "/etc/xdg"))
        files.push_back(dir / "mimeapps.list");
    for (const fs::path& folder : ApplicationFolders())
        files.push_back(folder / "mimeapps.list");
    return files;
}

std::string DefaultBrowserId(const std::vector<fs::path>& mimeappsFiles)
{
    for (const fs::path& file : mimeappsFiles) {
        std::string found;
        ReadGroup(file, "Default Applications", [&found](const std::string& key, const std::string& value) {
            if (key == "x-scheme-handler/http" && found.empty()) {
                const auto items = SplitList(value);
                if (!items.empty())
                    found = items.front();
            }
        });
        if (!found.empty())
            return found;
    }
    return {};
}

void ForEachDesktopEntry(const std::vector<fs::path>& folders, const std::function<void(const DesktopEntry&)>& visit)
{
    std::set<std::string> seen;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        std::vector<fs::path> files;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().extension() == ".desktop")
                files.push_back(it->path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            if (!seen.insert(file.filename().string()).second)
                continue;
            DesktopEntry entry;
            if (entry.Read(file))
                visit(entry);
        }
    }
}

std::vector<DesktopEntry> FindWebBrowsers(const std::vector<fs::path>& folders)
{
    std::vector<DesktopEntry> browsers;
    ForEachDesktopEntry(folders, [&browsers](const DesktopEntry& entry) {
        if (entry.IsWebBrowser())
            browsers.push_back(entry);
    });
    std::sort(browsers.begin(), browsers.end(),
              [](const DesktopEntry& a, const DesktopEntry& b) { return a.name < b.name; });
    return browsers;
}
