#include "app/ShellRegistration.h"

#include "app/IShellTools.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/OCAtomicFile.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/OCVersionString.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr const char* kFileStem = "veltora";

std::string XmlEscape(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

bool HasControlCharacters(std::string_view text)
{
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f)
            return true;
    }
    return false;
}

// One argument of an Exec line: quoted, with the characters the desktop-entry
// format reserves escaped, then escaped again as a desktop-entry string.
std::string ExecArgument(std::string_view arg)
{
    std::string quoted = "\"";
    for (char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';
    std::string out;
    for (char c : quoted) {
        if (c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string GlobOf(std::wstring_view extension)
{
    return "*" + OCToUtf8(OCAsciiLower(extension));
}

// The type given to `glob` by one type list ("weight:type:glob[:flags]" or the
// older "type:glob"); empty when the list does not name it.
std::string FindGlob(const std::filesystem::path& file, const std::string& glob, bool weighted)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        size_t typeStart = 0;
        if (weighted) {
            typeStart = line.find(':');
            if (typeStart == std::string::npos)
                continue;
            ++typeStart;
        }
        const size_t typeEnd = line.find(':', typeStart);
        if (typeEnd == std::string::npos)
            continue;
        const size_t globEnd = line.find(':', typeEnd + 1);
        const std::string pattern = line.substr(typeEnd + 1, globEnd == std::string::npos ? std::string::npos
                                                                                         : globEnd - typeEnd - 1);
        if (OCAsciiEqualNoCase(OCFromUtf8(pattern), OCFromUtf8(glob)))
            return line.substr(typeStart, typeEnd - typeStart);
    }
    return {};
}

} // namespace

ShellRegistration::ShellRegistration(std::filesystem::path dataHome, std::vector<std::filesystem::path> dataDirs,
                                     IShellTools& tools)
    : m_dataHome(std::move(dataHome)), m_dataDirs(std::move(dataDirs)), m_tools(tools)
{
}

ShellRegistration ShellRegistration::FromEnvironment(IShellTools& tools)
{
    const std::filesystem::path home = OCAppPaths::GetDataHome();
    std::vector<std::filesystem::path> dirs;
    const char* list = std::getenv("XDG_DATA_DIRS");
    std::string_view rest = (list && *list) ? list : "/usr/local/share:/usr/share";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty() && dir[0] == '/')
            dirs.emplace_back(dir);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return ShellRegistration(home, dirs, tools);
}

std::vector<ShellDocType> ShellRegistration::ProgramTypes()
{
    return {
        {OCVersionString::Expand(L"%=ProductName%.Document"), OCVersionString::Expand(L"%=ProductName% Document"),
         L"." + OCVersionString(25026).Str()},
        {OCVersionString::Expand(L"%=ProductName%.Template"), OCVersionString::Expand(L"%=ProductName% Template"),
         OCVersionString::Expand(L".%=FileExtensionTemplate%")},
    };
}

std::string ShellRegistration::MimeTypeFor(std::wstring_view typeId)
{
    std::string name;
    for (char c : OCToUtf8(OCAsciiLower(typeId))) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '+';
        name += plain ? c : '-';
    }
    return "application/x-" + name;
}

std::string ShellRegistration::ExtensionOwner(std::wstring_view extension) const
{
    if (extension.empty())
        return {};
    const std::string glob = GlobOf(extension);
    std::vector<std::filesystem::path> dirs{m_dataHome};
    dirs.insert(dirs.end(), m_dataDirs.begin(), m_dataDirs.end());
    for (const auto& dir : dirs) {
        if (dir.empty())
            continue;
        std::error_code ec;
        const auto globs2 = dir / "mime" / "globs2";
        std::string owner = std::filesystem::exists(globs2, ec) ? FindGlob(globs2, glob, true)
                                                                 : FindGlob(dir / "mime" / "globs", glob, false);
        if (!owner.empty())
            return owner;
    }
    return {};
}

std::string ShellRegistration::MimePackage(const std::vector<ShellDocType>& types) const
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const ShellDocType& type : types) {
        if (type.typeId.empty())
            continue;
        const std::string mime = MimeTypeFor(type.typeId);
        xml += "  <mime-type type=\"" + XmlEscape(mime) + "\">\n";
        xml += "    <comment>" + XmlEscape(OCToUtf8(type.typeName.empty() ? type.typeId : type.typeName))
               + "</comment>\n";
        if (!type.extension.empty()) {
            const std::string owner = ExtensionOwner(type.extension);
            if (owner.empty() || owner == mime)
                xml += "    <glob pattern=\"" + XmlEscape(GlobOf(type.extension)) + "\"/>\n";
        }
        xml += "  </mime-type>\n";
    }
    xml += "</mime-info>\n";
    return xml;
}

std::string ShellRegistration::DesktopEntry(std::wstring_view appName, const std::filesystem::path& program,
                                            const std::vector<ShellDocType>& types)
{
    const std::string path = program.string();
    const std::string name = OCToUtf8(appName);
    if (path.empty() || HasControlCharacters(path) || HasControlCharacters(name))
        return {};
    std::string mimeTypes;
    for (const ShellDocType& type : types) {
        if (!type.typeId.empty())
            mimeTypes += MimeTypeFor(type.typeId) + ";";
    }
    std::string entry = "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Version=1.0\n";
    entry += "Name=" + name + "\n";
    entry += "Comment=Design and publish web sites\n";
    entry += "Exec=" + ExecArgument(path) + " %f\n";
    entry += "Icon=" + std::string(kFileStem) + "\n";
    entry += "Terminal=false\n"
             "StartupNotify=true\n"
             "Categories=Development;WebDevelopment;\n";
    if (!mimeTypes.empty())
        entry += "MimeType=" + mimeTypes + "\n";
    return entry;
}

std::filesystem::path ShellRegistration::MimePackagePath() const
{
    return m_dataHome / "mime" / "packages" / (std::string(kFileStem) + ".xml");
}

std::string ShellRegistration::DesktopId() { return std::string(kFileStem) + ".desktop"; }

std::filesystem::path ShellRegistration::DesktopEntryPath() const { return m_dataHome / "applications" / DesktopId(); }

std::filesystem::path ShellRegistration::IconPath() const
{
    return m_dataHome / "icons" / "hicolor" / "scalable" / "apps" / (std::string(kFileStem) + ".svg");
}

bool ShellRegistration::WriteUserClassesValue(const std::filesystem::path& file, std::string_view text)
{
    if (text.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return OCAtomicFile::Write(file, text);
}

namespace {

// A file that already holds `text` is left alone: the program registers at
// every start, and the database tools are slow.
enum class WriteResult { Unchanged, Written, Failed };

WriteResult WriteIfChanged(const std::filesystem::path& file, const std::string& text)
{
    std::ifstream in(file, std::ios::binary);
    if (in) {
        const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!text.empty() && old == text)
            return WriteResult::Unchanged;
    }
    return ShellRegistration::WriteUserClassesValue(file, text) ? WriteResult::Written : WriteResult::Failed;
}

} // namespace

bool ShellRegistration::Register(std::wstring_view appName, const std::filesystem::path& program,
                                 const std::vector<ShellDocType>& types, const std::filesystem::path& icon)
{
    if (m_dataHome.empty())
        return false;
    const WriteResult mime = WriteIfChanged(MimePackagePath(), MimePackage(types));
    if (mime == WriteResult::Failed)
        return false;
    const WriteResult desktop = WriteIfChanged(DesktopEntryPath(), DesktopEntry(appName, program, types));
    if (desktop == WriteResult::Failed)
        return false;
    if (!icon.empty()) {
        std::ifstream in(icon, std::ios::binary);
        const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.good() || in.eof())
            WriteIfChanged(IconPath(), svg);
    }
    if (mime == WriteResult::Written)
        m_tools.RefreshMimeDatabase(m_dataHome / "mime");
    if (desktop == WriteResult::Written)
        m_tools.RefreshDesktopDatabase(m_dataHome / "applications");
    return true;
}

bool ShellRegistration::Unregister()
{
    if (m_dataHome.empty())
        return false;
    std::error_code mimeError, desktopError;
    std::filesystem::remove(MimePackagePath(), mimeError);
    std::filesystem::remove(DesktopEntryPath(), desktopError);
    std::filesystem::remove(IconPath(), desktopError);
    m_tools.RefreshMimeDatabase(m_dataHome / "mime");
    m_tools.RefreshDesktopDatabase(m_dataHome / "applications");
    return !mimeError && !desktopError;
}
