#pragma once
// The parts of a freedesktop desktop entry (".desktop" file) that finding
// the installed web browsers needs, and the desktop's choice of default
// browser from the "mimeapps.list" files.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct DesktopEntry {
    std::string id;        // the file name, e.g. "firefox.desktop"
    std::string name;      // Name= of the main group
    std::string exec;      // Exec= as written
    std::vector<std::string> categories;
    std::vector<std::string> mimeTypes;
    bool hidden = false;   // Hidden= or NoDisplay=
    bool application = false;

    // Reads the "[Desktop Entry]" group; false when the file cannot be read.
    bool Read(const std::filesystem::path& file);
    // An application that says it is a web browser or opens web addresses.
    bool IsWebBrowser() const;
    // The Exec line split into arguments (quoting as freedesktop desktop
    // entries use it), field codes for files and addresses replaced by `target`
    // (appended when there is none) and other field codes dropped.
    static std::vector<std::string> ExpandExec(const std::string& exec, const std::string& target);
    bool HasMimeType(const std::string& type) const;
};

// Every readable desktop entry of the folders, each desktop id once (the
// first folder's entry wins, also when it hides the program), the files of a
// folder in name order.
void ForEachDesktopEntry(const std::vector<std::filesystem::path>& folders,
                         const std::function<void(const DesktopEntry&)>& visit);

// The folders desktop entries live in, most important first
// ($XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS).
std::vector<std::filesystem::path> ApplicationFolders();
// Every installed browser, each desktop id once (the first folder wins), in
// name order.
std::vector<DesktopEntry> FindWebBrowsers(const std::vector<std::filesystem::path>& folders);
// The desktop id of the default handler of web addresses
// ("x-scheme-handler/http" in the first mimeapps.list that names one),
// empty when none is set.
std::string DefaultBrowserId(const std::vector<std::filesystem::path>& mimeappsFiles);
// The mimeapps.list files, most important first, as desktops look them up.
std::vector<std::filesystem::path> MimeAppsFiles();
