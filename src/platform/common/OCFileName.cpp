#include "platform/common/OCFileName.h"

#include "platform/common/OCRandom.h"
#include "platform/common/OCStringConv.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fnmatch.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool EndsWithSeparator(std::wstring_view text)
{
    return !text.empty() && text.back() == L'/';
}

std::wstring RandomHex(size_t digits)
{
    unsigned char bytes[16] = {};
    OCFillRandom(bytes, sizeof bytes);
    std::wstring out;
    static const wchar_t hex[] = L"0123456789abcdef";
    for (size_t i = 0; i < digits && i / 2 < sizeof bytes; ++i)
        out.push_back(hex[(i % 2 ? bytes[i / 2] : bytes[i / 2] >> 4) & 0xF]);
    return out;
}

std::wstring NormalExt(std::wstring_view ext)
{
    if (!ext.empty() && ext.front() == L'.')
        ext.remove_prefix(1);
    return std::wstring(ext);
}

// "<prefix><random>.<ext>" in the folder.
fs::path Candidate(const fs::path& folder, std::wstring_view prefix, std::wstring_view ext)
{
    const std::wstring e = NormalExt(ext);
    return folder / OCToPath(std::wstring(prefix) + RandomHex(12) + (e.empty() ? L"" : L"." + e));
}

bool IsFolder(std::wstring_view text, int flag)
{
    if (flag >= 0)
        return flag != 0;
    if (EndsWithSeparator(text))
        return true;
    std::error_code ec;
    return !text.empty() && fs::is_directory(OCToPath(text), ec);
}

} // namespace

OCFileName::OCFileName(std::wstring_view text)
    : m_path(OCToPath(text))
{
}

std::wstring OCFileName::GetFullName() const { return OCFromPath(m_path); }
std::wstring OCFileName::GetTitle() const { return OCFromPath(m_path.filename()); }
std::wstring OCFileName::GetName() const { return OCFromPath(m_path.filename().stem()); }

std::wstring OCFileName::GetExt() const
{
    return NormalExt(OCFromPath(m_path.filename().extension()));
}

std::wstring OCFileName::GetPath(bool withSeparator) const
{
    if (!m_path.has_filename()) { // the name is a folder already
        std::wstring folder = GetFullName();
        if (!withSeparator)
            RemoveBackslash(folder);
        return folder;
    }
    std::wstring folder = OCFromPath(m_path.parent_path());
    if (withSeparator)
        AddBackslash(folder);
    return folder;
}

std::wstring OCFileName::GetParent() const
{
    std::wstring text = GetFullName();
    while (text.size() > 1 && EndsWithSeparator(text))
        text.pop_back();
    std::wstring parent = OCFromPath(OCToPath(text).parent_path());
    AddBackslash(parent);
    return parent;
}

void OCFileName::SetExt(std::wstring_view ext)
{
    const std::wstring e = NormalExt(ext);
    m_path.replace_extension(e.empty() ? fs::path() : OCToPath(L"." + e));
}

bool OCFileName::Exists() const
{
    std::error_code ec;
    return !m_path.empty() && fs::exists(m_path, ec);
}

bool OCFileName::ExistsAsFile() const
{
    std::error_code ec;
    return !m_path.empty() && fs::exists(m_path, ec) && !fs::is_directory(m_path, ec);
}

bool OCFileName::ExistsAsDir() const
{
    std::error_code ec;
    return !m_path.empty() && fs::is_directory(m_path, ec);
}

std::int64_t OCFileName::GetSize() const
{
    std::error_code ec;
    const auto size = fs::file_size(m_path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

std::int64_t OCFileName::GetModifiedTimeStamp() const
{
    struct stat st {};
    if (m_path.empty() || ::stat(m_path.c_str(), &st) != 0)
        return 0;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

bool OCFileName::IsWriteable() const
{
    return !m_path.empty() && ::access(m_path.c_str(), W_OK) == 0;
}

bool OCFileName::IsEmptyDirectory() const
{
    std::error_code ec;
    return ExistsAsDir() && fs::is_empty(m_path, ec) && !ec;
}

bool OCFileName::IsCompressionArchiveFile() const
{
    std::ifstream in(m_path, std::ios::binary);
    char magic[4] = {};
    if (!in.read(magic, 4))
        return false;
    return magic[0] == 'P' && magic[1] == 'K' &&
           ((magic[2] == 3 && magic[3] == 4) || (magic[2] == 5 && magic[3] == 6));
}

bool OCFileName::IsSameFileAs(const OCFileName& other) const
{
    if (m_path.empty() || other.m_path.empty())
        return false;
    std::error_code ec;
    if (fs::exists(m_path, ec) && fs::exists(other.m_path, ec)) {
        const bool same = fs::equivalent(m_path, other.m_path, ec);
        if (!ec)
            return same;
    }
    return GetCanonicalForm() == other.GetCanonicalForm();
}

fs::path OCFileName::GetCanonicalForm() const
{
    if (m_path.empty())
        return {};
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(m_path, ec), ec);
    if (ec)
        p = fs::absolute(m_path, ec).lexically_normal();
    return p;
}

bool OCFileName::CreateFolder() const
{
    const std::wstring folder = GetPath(false);
    if (folder.empty())
        return true;
    std::error_code ec;
    fs::create_directories(OCToPath(folder), ec);
    return fs::is_directory(OCToPath(folder), ec);
}

bool OCFileName::DeleteDirectory() const
{
    if (m_path.empty())
        return false;
    std::error_code ec;
    fs::remove_all(m_path, ec);
    return !fs::exists(m_path, ec);
}

bool OCFileName::DeleteFile() const
{
    std::error_code ec;
    return !m_path.empty() && !fs::is_directory(m_path, ec) && fs::remove(m_path, ec);
}

bool OCFileName::SetToUnique(bool create, std::wstring_view prefix, std::wstring_view ext, const fs::path& folder)
{
    const fs::path dir = folder.empty() ? GetTempFolder() : folder;
    if (create) {
        fs::path made = GetNewTempFileName(prefix, ext, dir);
        if (made.empty())
            return false;
        m_path = std::move(made);
        return true;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = Candidate(dir, prefix, ext);
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec) {
            m_path = std::move(candidate);
            return true;
        }
    }
    return false;
}

const std::wstring& OCFileName::GetInvalidCharacters(bool allowSeparators, bool allowWildcards)
{
    static const std::array<std::wstring, 4> table = [] {
        std::wstring reserved = L":\"<>|";
        for (wchar_t c = 1; c < 32; ++c)
            reserved.push_back(c);
        return std::array<std::wstring, 4>{L"/\\*?" + reserved, L"*?" + reserved, L"/\\" + reserved, reserved};
    }();
    return table[(allowSeparators ? 1 : 0) + (allowWildcards ? 2 : 0)];
}

const std::wstring& OCFileName::GetInvalidRelPathCharacters()
{
    // A backslash is no separator here and would not survive on other systems.
    static const std::wstring set = L"\\" + GetInvalidCharacters(true, false);
    return set;
}

std::wstring OCFileName::GetRelativePath(std::wstring_view from, std::wstring_view to, int fromIsFolder, int toIsFolder)
{
    fs::path base = OCToPath(from).lexically_normal();
    if (!IsFolder(from, fromIsFolder) || !base.has_filename())
        base = base.parent_path(); // a file's folder, or a folder without its trailing '/' 
    const fs::path target = OCToPath(to).lexically_normal();
    if (base.is_absolute() != target.is_absolute())
        return std::wstring(to);
    if (base.empty())
        base = ".";
    const fs::path rel = target.lexically_relative(base);
    if (rel.empty())
        return std::wstring(to);
    std::wstring out = rel == "." ? std::wstring() : OCFromPath(rel);
    const bool toFolder = toIsFolder >= 0 ? toIsFolder != 0 : EndsWithSeparator(to);
    // lexically_normal leaves a trailing '/' as an empty last element.
    while (EndsWithSeparator(out))
        out.pop_back();
    if (toFolder && !out.empty())
        out.push_back(L'/');
    return out;
}

std::wstring OCFileName::ResolveRelativePath(std::wstring_view base, std::wstring_view relative)
{
    const fs::path rel = OCToPath(relative);
    if (rel.is_absolute())
        return OCFromPath(rel.lexically_normal());
    return OCFromPath((OCToPath(base) / rel).lexically_normal());
}

fs::path OCFileName::MakeBackupName(const fs::path& path, std::wstring_view suffix)
{
    std::wstring s(suffix);
    if (s.empty())
        s = L".bak";
    else if (s.front() != L'.')
        s.insert(s.begin(), L'.');
    fs::path out = path;
    out += OCToPath(s);
    return out;
}

fs::path OCFileName::GetTempFolder()
{
    std::error_code ec;
    fs::path p = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : p;
}

fs::path OCFileName::GetNewTempFileName(std::wstring_view prefix, std::wstring_view ext, const fs::path& folder)
{
    const fs::path dir = folder.empty() ? GetTempFolder() : folder;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = Candidate(dir, prefix, ext);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

fs::path OCFileName::CreateNewTempDirectory(const fs::path& root, std::wstring_view prefix)
{
    const fs::path dir = root.empty() ? GetTempFolder() : root;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = Candidate(dir, prefix, {});
        if (::mkdir(candidate.c_str(), 0700) == 0)
            return candidate;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

bool OCFileName::MoveFile(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec)
        return true;
    if (ec != std::errc::cross_device_link)
        return false;
    // Another file system: copy, then remove the source only once the copy is whole.
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec))
        return false;
    fs::remove(from, ec);
    return true;
}

bool OCFileName::CopyFile(const fs::path& from, const fs::path& to, bool failIfExists)
{
    std::error_code ec;
    return fs::copy_file(from, to, failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing, ec) && !ec;
}

void OCFileName::AddBackslash(std::wstring& path)
{
    if (!path.empty() && !EndsWithSeparator(path))
        path.push_back(L'/');
}

void OCFileName::RemoveBackslash(std::wstring& path)
{
    if (path.size() > 1 && EndsWithSeparator(path))
        path.pop_back();
}

bool OCFileName::WildcardFileExists(const fs::path& pattern)
{
    const fs::path dir = pattern.has_parent_path() ? pattern.parent_path() : fs::path(".");
    const std::string name = pattern.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (::fnmatch(name.c_str(), it->path().filename().c_str(), 0) == 0)
            return true;
    return false;
}
