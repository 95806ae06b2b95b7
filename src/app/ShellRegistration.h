#pragma once
// Registers the program's document types with the user's desktop: a desktop
// entry that opens the files with the program and a file-type package that
// names the types and their extensions. Only the user's own data folder is
// written, so no administrator rights are needed and other users are not
// affected. An extension that the system already gives to another file type
// is left with its owner.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class IShellTools;

struct ShellDocType {
    std::wstring typeId;    // e.g. "Veltora.Document"; types without one are skipped
    std::wstring typeName;  // shown by file managers; the id when empty
    std::wstring extension; // with its dot; may be empty
};

class ShellRegistration {
public:
    // dataHome: the user's data folder; dataDirs: the system's data folders,
    // most important first.
    ShellRegistration(std::filesystem::path dataHome, std::vector<std::filesystem::path> dataDirs,
                      IShellTools& tools);
    // Folders from XDG_DATA_HOME and XDG_DATA_DIRS, with their defaults.
    static ShellRegistration FromEnvironment(IShellTools& tools);

    // The program's own types: the site document and the design template.
    static std::vector<ShellDocType> ProgramTypes();

    // "application/x-" and the id in lower case, dots as hyphens.
    static std::string MimeTypeFor(std::wstring_view typeId);
    // The file type the desktop's type lists give to "*<extension>"; empty when none.
    std::string ExtensionOwner(std::wstring_view extension) const;

    std::string MimePackage(const std::vector<ShellDocType>& types) const;
    // Empty when the program path cannot be written into a desktop entry.
    static std::string DesktopEntry(std::wstring_view appName, const std::filesystem::path& program,
                                    const std::vector<ShellDocType>& types);

    // Writes the file-type package and then the desktop entry, and refreshes
    // the databases. A failed write skips the rest; false then. The icon
    // (when given and readable) is copied beside the user's other icons; a
    // missing icon only costs the picture.
    bool Register(std::wstring_view appName, const std::filesystem::path& program,
                  const std::vector<ShellDocType>& types, const std::filesystem::path& icon = {});
    // Removes what Register wrote.
    bool Unregister();

    std::filesystem::path MimePackagePath() const;
    std::filesystem::path DesktopEntryPath() const;
    // The desktop entry's file name, by which the desktop knows the program.
    static std::string DesktopId();
    std::filesystem::path IconPath() const;

    // Writes one registration file whole, or leaves the previous one.
    static bool WriteUserClassesValue(const std::filesystem::path& file, std::string_view text);

private:
    std::filesystem::path m_dataHome;
    std::vector<std::filesystem::path> m_dataDirs;
    IShellTools& m_tools;
};
