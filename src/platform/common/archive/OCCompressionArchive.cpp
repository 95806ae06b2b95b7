#include "platform/common/archive/OCCompressionArchive.h"

#include "platform/common/OCAtomicFile.h"
#include "platform/common/OCFileName.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/archive/OCArchiveName.h"
#include "platform/common/archive/OCTempFile.h"
#include "platform/kernel/diagnostics/Diagnostics.h"
#include "platform/common/archive/OCZipLayout.h"

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

std::atomic<IOCArchiveErrorReporter*> g_reporter{nullptr};
std::atomic<std::uint64_t> g_entryLimit{512ull << 20};

// End-of-central-directory record of an archive without entries: libzip
// writes nothing at all for one.
const std::string kEmptyArchive("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);

std::wstring Quote(const fs::path& path)
{
    return L"\"" + OCFromPath(path) + L"\"";
}

std::wstring QuoteName(std::string_view name)
{
    return L"\"" + OCFromUtf8(name) + L"\"";
}

std::wstring ZipText(zip_error_t* error)
{
    return OCFromUtf8(zip_error_strerror(error));
}

OCArchiveError CodeOfZipError(int ze)
{
    switch (ze) {
    case ZIP_ER_NOENT: return OCArchiveError::FileNotFound;
    case ZIP_ER_NOZIP: return OCArchiveError::NotArchive;
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF: return OCArchiveError::Corrupt;
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return OCArchiveError::Unsupported;
    case ZIP_ER_RDONLY: return OCArchiveError::ReadOnly;
    case ZIP_ER_EXISTS: return OCArchiveError::FileExists;
    case ZIP_ER_WRITE:
    case ZIP_ER_CLOSE:
    case ZIP_ER_RENAME:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_REMOVE: return OCArchiveError::WriteFailed;
    default: return OCArchiveError::ReadFailed;
    }
}

bool IsLink(zip_t* za, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0)
        return false;
    return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

std::string LowerAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::wstring DecodeText(std::string_view bytes)
{
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return OCFromUtf8(bytes.substr(3));
    const bool le = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
    const bool be = bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF';
    if (!le && !be)
        return OCFromUtf8(bytes);
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        auto lo = static_cast<unsigned char>(bytes[le ? i : i + 1]);
        auto hi = static_cast<unsigned char>(bytes[le ? i + 1 : i]);
        units.push_back(static_cast<char16_t>(lo | (hi << 8)));
    }
    std::wstring out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

} // namespace

OCCompressionArchive::OCCompressionArchive() = default;

OCCompressionArchive::~OCCompressionArchive()
{
    if (IsOpen())
        CloseArchive(true);
}

void OCCompressionArchive::SetError(OCArchiveError code, std::wstring text)
{
    m_error = code;
    m_errorText = std::move(text);
}

void OCCompressionArchive::SetIfError(OCArchiveError code, std::wstring text)
{
    if (m_error == OCArchiveError::None)
        SetError(code, std::move(text));
}

void OCCompressionArchive::ClearError()
{
    SetError(OCArchiveError::None);
}

void OCCompressionArchive::ReportError() const
{
    if (m_error != OCArchiveError::None)
        ReportError(m_error, m_errorText);
}

void OCCompressionArchive::ReportError(OCArchiveError code, const std::wstring& text)
{
    if (IOCArchiveErrorReporter* reporter = g_reporter.load())
        reporter->ReportArchiveError(code, text);
    else
        Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Files,
                         "archive error " + std::to_string(static_cast<int>(code)) + ": " + OCToUtf8(text));
}

void OCCompressionArchive::SetErrorReporter(IOCArchiveErrorReporter* reporter)
{
    g_reporter.store(reporter);
}

void OCCompressionArchive::SetEntrySizeLimit(std::uint64_t bytes)
{
    g_entryLimit.store(bytes);
}

std::uint64_t OCCompressionArchive::GetEntrySizeLimit()
{
    return g_entryLimit.load();
}

bool OCCompressionArchive::IsArchiveFile(const fs::path& path)
{
    return OCFileName(path).IsCompressionArchiveFile();
}

bool OCCompressionArchive::FailZip(OCArchiveError code, const std::wstring& what)
{
    zip_error_t* ze = m_zip ? zip_get_error(m_zip) : nullptr;
    std::wstring detail = ze ? ZipText(ze) : std::wstring();
    SetError(code, detail.empty() ? what : what + L" (" + detail + L")");
    return false;
}

void OCCompressionArchive::Reset()
{
    m_zip = nullptr;
    if (m_memorySource) {
        zip_source_free(m_memorySource);
        m_memorySource = nullptr;
    }
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
    m_memoryInput.clear();
    m_memoryInput.shrink_to_fit();
    m_pending.clear();
    m_index.clear();
    m_lowerIndex.clear();
    m_added.clear();
    m_charged.clear();
    m_inflateBudget = 0;
    m_tempPath.clear();
    m_writable = false;
    m_inMemory = false;
    m_shared = true;
    m_matchName.clear();
}

bool OCCompressionArchive::BeginOpen()
{
    if (IsOpen()) {
        SetError(OCArchiveError::AlreadyOpen, L"A package is open already");
        return false;
    }
    ClearError();
    Reset();
    return true;
}

bool OCCompressionArchive::OpenSource(zip_source* source, int flags, const std::wstring& what,
                                      const std::function<bool(std::uint64_t, void*, std::size_t)>& read,
                                      std::uint64_t size)
{
    zip_error_t error;
    zip_error_init(&error);
    m_zip = zip_open_from_source(source, flags, &error);
    if (!m_zip) {
        SetError(CodeOfZipError(zip_error_code_zip(&error)), what + L" (" + ZipText(&error) + L")");
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    return ValidateEntries() && ValidateLayout(read, size);
}

bool OCCompressionArchive::ValidateLayout(const std::function<bool(std::uint64_t, void*, std::size_t)>& read,
                                          std::uint64_t size)
{
    m_inflateBudget = std::max(kInflateFloor, size > UINT64_MAX / kInflateRatio ? UINT64_MAX : size * kInflateRatio);
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    m_charged.assign(static_cast<size_t>(std::max<zip_int64_t>(count, 0)), false);
    // A directory libzip read but this reading does not know leaves only the
    // budget to bound the work.
    OCZipLayout layout;
    if (layout.Read(read, size) && layout.EntryCount() == static_cast<size_t>(count) && layout.HasOverlap()) {
        SetError(OCArchiveError::Corrupt, L"The package has entries that share their data");
        return false;
    }
    return true;
}

bool OCCompressionArchive::ChargeInflate(long long index, std::uint64_t size, std::string_view name)
{
    if (index < 0 || static_cast<size_t>(index) >= m_charged.size() || m_charged[static_cast<size_t>(index)])
        return true;
    if (size > m_inflateBudget) {
        SetError(OCArchiveError::TooLarge,
                 L"The entry " + QuoteName(name) + L" would inflate the package far beyond its size");
        return false;
    }
    m_inflateBudget -= size;
    m_charged[static_cast<size_t>(index)] = true;
    return true;
}

bool OCCompressionArchive::ValidateEntries()
{
    zip_int64_t count = zip_get_num_entries(m_zip, 0);
    m_index.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), 0);
        if (!raw)
            return FailZip(OCArchiveError::Corrupt, L"The package has a damaged entry");
        std::string name = OCArchiveNormaliseName(raw);
        if (!OCArchiveIsSafeName(name) || IsLink(m_zip, static_cast<zip_uint64_t>(i))) {
            SetError(OCArchiveError::UnsafeName,
                     L"The package holds an entry that points outside it: " + QuoteName(name));
            return false;
        }
        if (!m_index.emplace(std::move(name), i).second) {
            SetError(OCArchiveError::DuplicateName, L"The package holds two entries named " + QuoteName(raw));
            return false;
        }
    }
    return true;
}

bool OCCompressionArchive::OpenArchive(const fs::path& path, bool writable, bool create, bool shared)
{
    if (!BeginOpen())
        return false;
    std::error_code ec;
    const bool exists = fs::is_regular_file(path, ec);
    if (!exists && !(writable && create)) {
        SetError(fs::exists(path, ec) ? OCArchiveError::NotArchive : OCArchiveError::FileNotFound,
                 L"The file " + Quote(path) + L" cannot be found");
        return false;
    }
    if (!exists)
        return CreateArchive(path, true, true);
    if (fs::file_size(path, ec) == 0) {
        SetError(OCArchiveError::NotArchive, L"The file " + Quote(path) + L" is empty");
        return false;
    }

    m_lockFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_lockFd < 0 || ::flock(m_lockFd, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        Reset();
        SetError(OCArchiveError::ReadFailed, L"The file " + Quote(path) + L" cannot be opened or is in use");
        return false;
    }
    m_path = writable ? OCResolveWriteTarget(path) : path;
    m_shared = shared;
    fs::path source = path;
    if (writable) {
        // Changes go to a copy that replaces the file only when complete.
        m_tempPath = OCMakeTempFileNear(m_path, ec);
        if (m_tempPath.empty() || !fs::copy_file(path, m_tempPath, fs::copy_options::overwrite_existing, ec)) {
            if (!m_tempPath.empty())
                fs::remove(m_tempPath, ec);
            Reset();
            SetError(OCArchiveError::WriteFailed, L"The file " + Quote(path) + L" cannot be written");
            return false;
        }
        source = m_tempPath;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_file_create(source.c_str(), 0, -1, &error);
    const int lockFd = m_lockFd; // the same bytes as a writable copy
    const auto readAt = [lockFd](std::uint64_t offset, void* out, std::size_t n) {
        for (std::size_t done = 0; done < n;) {
            const ssize_t r = ::pread(lockFd, static_cast<char*>(out) + done, n - done, static_cast<off_t>(offset + done));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                return false;
            done += static_cast<std::size_t>(r);
        }
        return true;
    };
    struct stat st {};
    const std::uint64_t fileSize = ::fstat(m_lockFd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    bool ok = src && OpenSource(src, writable ? 0 : ZIP_RDONLY, L"The file " + Quote(path) + L" is not a readable package",
                                readAt, fileSize);
    if (!src) {
        SetError(CodeOfZipError(zip_error_code_zip(&error)), L"The file " + Quote(path) + L" cannot be read");
    } else if (!ok && !m_zip) {
        zip_source_free(src);
    }
    zip_error_fini(&error);
    if (!ok) {
        if (m_zip)
            zip_discard(m_zip);
        if (!m_tempPath.empty())
            fs::remove(m_tempPath, ec);
        Reset();
        return false;
    }
    m_writable = writable;
    return true;
}

bool OCCompressionArchive::OpenArchiveInMemory(std::string bytes)
{
    if (!BeginOpen())
        return false;
    if (bytes.empty()) {
        SetError(OCArchiveError::NotArchive, L"The package is empty");
        return false;
    }
    m_memoryInput = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(m_memoryInput.data(), m_memoryInput.size(), 0, &error);
    zip_error_fini(&error);
    if (!src) {
        Reset();
        SetError(OCArchiveError::ReadFailed, L"Out of memory reading a package");
        return false;
    }
    const std::string_view input = m_memoryInput;
    const auto readAt = [input](std::uint64_t offset, void* out, std::size_t n) {
        if (offset > input.size() || input.size() - offset < n)
            return false;
        std::memcpy(out, input.data() + offset, n);
        return true;
    };
    if (!OpenSource(src, ZIP_RDONLY, L"The data is not a readable package", readAt, input.size())) {
        if (m_zip)
            zip_discard(m_zip);
        else
            zip_source_free(src);
        Reset();
        return false;
    }
    m_inMemory = true;
    return true;
}

bool OCCompressionArchive::CreateArchive(const fs::path& path, bool overwrite, bool compress)
{
    if (!BeginOpen())
        return false;
    std::error_code ec;
    if (!overwrite && fs::exists(path, ec)) {
        SetError(OCArchiveError::FileExists, L"The file " + Quote(path) + L" exists already");
        return false;
    }
    const fs::path target = OCResolveWriteTarget(path);
    m_tempPath = OCMakeTempFileNear(target, ec);
    if (m_tempPath.empty()) {
        SetError(OCArchiveError::WriteFailed,
                 L"The file " + Quote(path) + L" cannot be created (" + OCFromUtf8(ec.message()) + L")");
        return false;
    }
    int ze = 0;
    m_zip = zip_open(m_tempPath.c_str(), ZIP_TRUNCATE, &ze);
    if (!m_zip) {
        fs::remove(m_tempPath, ec);
        Reset();
        SetError(OCArchiveError::WriteFailed, L"The file " + Quote(path) + L" cannot be created");
        return false;
    }
    m_path = target;
    m_writable = true;
    m_compress = compress;
    return true;
}

bool OCCompressionArchive::NewArchive(bool compress)
{
    if (!BeginOpen())
        return false;
    m_memoryResult.clear();
    zip_error_t error;
    zip_error_init(&error);
    m_memorySource = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (m_memorySource)
        m_zip = zip_open_from_source(m_memorySource, ZIP_TRUNCATE, &error);
    // The archive owns the source from here; one more reference keeps its
    // bytes readable after the close.
    if (m_zip)
        zip_source_keep(m_memorySource);
    if (!m_zip) {
        SetError(OCArchiveError::WriteFailed, L"A package cannot be made in memory (" + ZipText(&error) + L")");
        zip_error_fini(&error);
        Reset();
        return false;
    }
    zip_error_fini(&error);
    m_writable = true;
    m_inMemory = true;
    m_compress = compress;
    return true;
}

long long OCCompressionArchive::Locate(std::string_view name) const
{
    std::string key = OCArchiveNormaliseName(name);
    if (auto it = m_index.find(key); it != m_index.end())
        return it->second;
    if (m_lowerIndex.empty() && !m_index.empty()) {
        // Built on the first miss; the first entry of a spelling wins.
        m_lowerIndex.reserve(m_index.size());
        for (const auto& [entry, index] : m_index) {
            auto [it, added] = m_lowerIndex.emplace(LowerAscii(entry), index);
            if (!added && index < it->second)
                it->second = index;
        }
    }
    auto it = m_lowerIndex.find(LowerAscii(key));
    return it == m_lowerIndex.end() ? -1 : it->second;
}

long long OCCompressionArchive::LocateOrFail(std::string_view name)
{
    long long index = Locate(name);
    if (index < 0)
        SetError(OCArchiveError::EntryNotFound, L"The package has no entry " + QuoteName(name));
    return index;
}

std::string OCCompressionArchive::StoredName(long long index, std::string_view fallback) const
{
    const char* stored = zip_get_name(m_zip, static_cast<zip_uint64_t>(index), 0);
    return OCArchiveNormaliseName(stored ? std::string_view(stored) : fallback);
}

std::vector<std::string> OCCompressionArchive::ListEntries() const
{
    std::vector<std::string> names;
    if (!m_zip)
        return names;
    zip_int64_t count = zip_get_num_entries(m_zip, 0);
    names.reserve(static_cast<size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* raw = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), 0))
            names.push_back(OCArchiveNormaliseName(raw));
    return names;
}

bool OCCompressionArchive::FileExists(std::string_view name) const
{
    return m_zip && Locate(name) >= 0;
}

bool OCCompressionArchive::GetFileSize(std::string_view name, std::uint64_t& size) const
{
    long long index = m_zip ? Locate(name) : -1;
    if (index < 0)
        return false;
    if (auto it = m_added.find(OCArchiveNormaliseName(name)); it != m_added.end()) {
        size = it->second->size();
        return true;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return false;
    size = st.size;
    return true;
}

int OCCompressionArchive::FindNext(std::string_view pattern, int after)
{
    m_matchName.clear();
    if (!m_zip)
        return -1;
    zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = after < 0 ? 0 : after + 1; i < count; ++i) {
        const char* raw = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), 0);
        if (!raw)
            continue;
        std::string name = OCArchiveNormaliseName(raw);
        if (OCArchiveNameMatches(OCArchiveNormaliseName(pattern), name)) {
            m_matchName = std::move(name);
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool OCCompressionArchive::CheckWritable()
{
    if (!m_zip) {
        SetError(OCArchiveError::NotOpen, L"No package is open");
        return false;
    }
    if (!m_writable) {
        SetError(OCArchiveError::ReadOnly, L"The package " + Quote(m_path) + L" is open for reading only");
        return false;
    }
    return true;
}

bool OCCompressionArchive::AddSource(std::string_view name, zip_source* source, bool compress, bool replace)
{
    std::string key = OCArchiveNormaliseName(name);
    long long existing = Locate(key);
    zip_int64_t index = -1;
    if (existing >= 0 && !replace) {
        SetError(OCArchiveError::DuplicateName, L"The package already holds an entry named " + QuoteName(key));
    } else if (existing >= 0) {
        if (zip_file_replace(m_zip, static_cast<zip_uint64_t>(existing), source, 0) == 0)
            index = existing;
    } else {
        index = zip_file_add(m_zip, key.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    if (index < 0) {
        zip_source_free(source);
        if (m_error == OCArchiveError::None)
            FailZip(OCArchiveError::WriteFailed, L"The entry " + QuoteName(key) + L" cannot be added");
        return false;
    }
    // zlib's usual level: libzip's own default (9) triples the time of a
    // large save for a quarter less size.
    constexpr zip_uint32_t kDeflateLevel = 6;
    zip_set_file_compression(m_zip, static_cast<zip_uint64_t>(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                             compress ? kDeflateLevel : 0);
    // A name differing only in case replaces the entry under its stored name.
    if (existing >= 0 && !m_index.count(key))
        key = StoredName(existing, key);
    m_index[key] = index;
    if (!m_lowerIndex.empty())
        m_lowerIndex.emplace(LowerAscii(key), index);
    return true;
}

bool OCCompressionArchive::CheckName(std::string_view name, std::string& key)
{
    key = OCArchiveNormaliseName(name);
    if (OCArchiveIsSafeName(key))
        return true;
    SetError(OCArchiveError::UnsafeName, L"The entry name " + QuoteName(key) + L" is not allowed");
    return false;
}

bool OCCompressionArchive::AddBinary(std::string_view name, std::string&& bytes, bool compress, bool replace)
{
    std::string key;
    if (!CheckWritable() || !CheckName(name, key))
        return false;
    m_pending.push_back(std::move(bytes));
    const std::string& data = m_pending.back();
    zip_source_t* source = zip_source_buffer(m_zip, data.data(), data.size(), 0);
    if (!source)
        return FailZip(OCArchiveError::WriteFailed, L"The entry " + QuoteName(key) + L" cannot be added");
    if (!AddSource(key, source, compress, replace))
        return false;
    m_added[StoredName(Locate(key), key)] = &data;
    return true;
}

bool OCCompressionArchive::AddFile(std::string_view name, std::string_view utf8Text, bool compress, bool replace)
{
    return AddBinary(name, std::string(utf8Text), compress, replace);
}

bool OCCompressionArchive::AddFile(std::string_view name, std::wstring_view text, bool compress, bool replace)
{
    return AddBinary(name, OCToUtf8(text), compress, replace);
}

bool OCCompressionArchive::AddDiskFile(std::string_view name, bool compress)
{
    std::string key;
    if (!CheckWritable() || !CheckName(name, key))
        return false;
    fs::path file = m_basePath / OCToPath(OCFromUtf8(key));
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(OCArchiveError::FileNotFound, L"The file " + Quote(file) + L" cannot be read");
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        SetError(OCArchiveError::ReadFailed, L"The file " + Quote(file) + L" cannot be read");
        return false;
    }
    return AddBinary(key, std::move(bytes), compress, true);
}

bool OCCompressionArchive::DeleteFile(std::string_view name)
{
    if (!CheckWritable())
        return false;
    long long index = LocateOrFail(name);
    if (index < 0)
        return false;
    std::string key = StoredName(index, name);
    if (zip_delete(m_zip, static_cast<zip_uint64_t>(index)) != 0)
        return FailZip(OCArchiveError::WriteFailed, L"The entry " + QuoteName(key) + L" cannot be removed");
    m_index.erase(key);
    m_lowerIndex.clear();
    m_added.erase(key);
    return true;
}

zip_file* OCCompressionArchive::OpenEntry(long long index, std::string_view name, std::uint64_t& size)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        FailZip(OCArchiveError::Corrupt, L"The entry " + QuoteName(name) + L" is damaged");
        return nullptr;
    }
    if (st.size > GetEntrySizeLimit()) {
        SetError(OCArchiveError::TooLarge, L"The entry " + QuoteName(name) + L" is too large to read");
        return nullptr;
    }
    if (((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) ||
        ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0))) {
        SetError(OCArchiveError::Unsupported, L"The entry " + QuoteName(name) + L" uses an unsupported encoding");
        return nullptr;
    }
    if (!ChargeInflate(index, st.size, name))
        return nullptr;
    zip_file_t* file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        FailZip(CodeOfZipError(zip_error_code_zip(zip_get_error(m_zip))), L"The entry " + QuoteName(name) + L" cannot be read");
    size = st.size;
    return file;
}

bool OCCompressionArchive::CloseEntry(zip_file* file, bool ok, std::string_view name)
{
    // Inflating stops at the declared size: one byte more means a lying
    // header, and the read at the end is where the checksum is verified.
    char extra = 0;
    if (ok)
        ok = zip_fread(file, &extra, 1) == 0;
    std::wstring detail;
    if (!ok) {
        zip_error_t* fe = zip_file_get_error(file);
        if (fe && zip_error_code_zip(fe) != ZIP_ER_OK)
            detail = L" (" + ZipText(fe) + L")";
    }
    zip_fclose(file);
    if (!ok && m_error == OCArchiveError::None)
        SetError(OCArchiveError::Corrupt, L"The entry " + QuoteName(name) + L" is damaged" + detail);
    return ok;
}

bool OCCompressionArchive::ReadEntry(long long index, const BufferSource& buffer, std::string_view name)
{
    std::uint64_t size = 0;
    zip_file_t* file = OpenEntry(index, name, size);
    if (!file)
        return false;
    char* const out = buffer(static_cast<size_t>(size));
    std::uint64_t done = 0;
    bool ok = true;
    while (ok && done < size) {
        zip_int64_t n = zip_fread(file, out + done, size - done);
        ok = n > 0;
        if (ok)
            done += static_cast<std::uint64_t>(n);
    }
    return CloseEntry(file, ok, name);
}

bool OCCompressionArchive::StreamEntry(long long index, int fd, std::string_view name)
{
    std::uint64_t size = 0;
    zip_file_t* file = OpenEntry(index, name, size);
    if (!file)
        return false;
    std::vector<char> buffer(static_cast<size_t>(std::min<std::uint64_t>(size, 1u << 20)) + 1);
    std::uint64_t done = 0;
    bool ok = true;
    while (ok && done < size) {
        zip_int64_t n = zip_fread(file, buffer.data(), std::min<std::uint64_t>(size - done, buffer.size()));
        ok = n > 0;
        for (zip_int64_t written = 0; ok && written < n;) {
            ssize_t w = ::write(fd, buffer.data() + written, static_cast<size_t>(n - written));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            if (!ok)
                SetError(OCArchiveError::WriteFailed, L"The entry " + QuoteName(name) + L" cannot be written out");
            else
                written += w;
        }
        if (ok)
            done += static_cast<std::uint64_t>(n);
    }
    return CloseEntry(file, ok, name);
}

bool OCCompressionArchive::Extract(std::string& bytes, std::string_view name)
{
    bool filled = false;
    const bool ok = Extract(name, [&](size_t size) {
        filled = true;
        bytes.resize(size);
        return bytes.data();
    });
    if (!ok && filled)
        bytes.clear();
    return ok;
}

bool OCCompressionArchive::Extract(std::string_view name, const BufferSource& buffer)
{
    if (!m_zip) {
        SetError(OCArchiveError::NotOpen, L"No package is open");
        return false;
    }
    long long index = LocateOrFail(name);
    if (index < 0)
        return false;
    if (auto it = m_added.find(StoredName(index, name)); it != m_added.end()) {
        const std::string& added = *it->second;
        char* const out = buffer(added.size());
        if (!added.empty())
            std::memcpy(out, added.data(), added.size());
        return true;
    }
    return ReadEntry(index, buffer, name);
}

bool OCCompressionArchive::Extract(std::wstring& text, std::string_view name)
{
    std::string bytes;
    if (!Extract(bytes, name))
        return false;
    text = DecodeText(bytes);
    return true;
}

bool OCCompressionArchive::ExtractToFolder(std::string_view name)
{
    if (!m_zip) {
        SetError(OCArchiveError::NotOpen, L"No package is open");
        return false;
    }
    if (m_basePath.empty()) {
        SetError(OCArchiveError::WriteFailed, L"No folder to extract to");
        return false;
    }
    std::string key;
    if (!CheckName(name, key))
        return false;
    if (key.back() == '/') {
        SetError(OCArchiveError::UnsafeName, L"The entry " + QuoteName(key) + L" is a folder");
        return false;
    }
    const long long index = LocateOrFail(key);
    if (index < 0)
        return false;
    // Walk down from the base folder, making the folders the name needs. A
    // link met on the way could lead outside, so it stops the extraction
    // before anything is made beyond it.
    std::error_code ec;
    fs::create_directories(m_basePath, ec);
    fs::path folder = fs::canonical(m_basePath, ec);
    const fs::path relative = OCToPath(OCFromUtf8(key));
    for (const fs::path& part : relative.parent_path()) {
        if (ec || part.empty() || part == ".")
            continue;
        const fs::path next = folder / part;
        if (fs::is_symlink(next, ec) || (fs::exists(next, ec) && !fs::is_directory(next, ec))) {
            SetError(OCArchiveError::UnsafeName,
                     L"The entry " + QuoteName(key) + L" would be written outside " + Quote(m_basePath));
            return false;
        }
        fs::create_directory(next, ec);
        folder = next;
    }
    const fs::path target = folder / relative.filename();
    if (auto added = m_added.find(StoredName(index, key)); added != m_added.end() && !ec) {
        std::string why;
        if (OCAtomicFile::Write(target, *added->second, &why))
            return true;
        SetError(OCArchiveError::WriteFailed, L"The file " + Quote(target) + L" cannot be written (" + OCFromUtf8(why) + L")");
        return false;
    }
    fs::path temp = ec ? fs::path() : OCMakeTempFileNear(target, ec);
    if (temp.empty()) {
        SetError(OCArchiveError::WriteFailed, L"The file " + Quote(target) + L" cannot be written");
        return false;
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    bool ok = fd >= 0 && StreamEntry(index, fd, key);
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        SetError(OCArchiveError::WriteFailed, L"The file " + Quote(target) + L" cannot be written");
    }
    if (ok && !OCCommitTempFile(temp, target, ec)) {
        SetError(OCArchiveError::WriteFailed,
                 L"The file " + Quote(target) + L" cannot be written (" + OCFromUtf8(ec.message()) + L")");
        return false;
    }
    if (!ok) {
        SetIfError(OCArchiveError::WriteFailed, L"The file " + Quote(target) + L" cannot be written");
        fs::remove(temp, ec);
    }
    return ok;
}

bool OCCompressionArchive::FinishMemory(bool abort)
{
    if (abort || !m_writable) {
        zip_discard(m_zip);
        return true;
    }
    const bool empty = ListEntries().empty();
    if (zip_close(m_zip) != 0) {
        FailZip(OCArchiveError::WriteFailed, L"The package cannot be written in memory");
        zip_discard(m_zip);
        return false;
    }
    m_zip = nullptr;
    if (empty) {  // libzip writes nothing for an archive without entries
        m_memoryResult = kEmptyArchive;
        return true;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    bool ok = zip_source_stat(m_memorySource, &st) == 0 && zip_source_open(m_memorySource) == 0;
    if (ok) {
        m_memoryResult.resize(static_cast<size_t>(st.size));
        ok = zip_source_read(m_memorySource, m_memoryResult.data(), st.size) == static_cast<zip_int64_t>(st.size);
        zip_source_close(m_memorySource);
    }
    if (!ok) {
        m_memoryResult.clear();
        SetError(OCArchiveError::WriteFailed, L"The package cannot be written in memory");
    }
    return ok;
}

bool OCCompressionArchive::FinishFile(bool abort)
{
    std::error_code ec;
    if (abort || !m_writable) {
        zip_discard(m_zip);
        if (!m_tempPath.empty())
            fs::remove(m_tempPath, ec);
        return true;
    }
    if (zip_close(m_zip) != 0) {
        FailZip(OCArchiveError::WriteFailed, L"The file " + Quote(m_path) + L" cannot be written");
        zip_discard(m_zip);
        fs::remove(m_tempPath, ec);
        return false;
    }
    // libzip removes a file that ends up without entries.
    if (!fs::exists(m_tempPath, ec) && !OCAtomicFile::Write(m_tempPath, kEmptyArchive)) {
        SetError(OCArchiveError::WriteFailed, L"The file " + Quote(m_path) + L" cannot be written");
        return false;
    }
    if (!OCCommitTempFile(m_tempPath, m_path, ec)) {
        SetError(OCArchiveError::WriteFailed,
                 L"The file " + Quote(m_path) + L" cannot be written (" + OCFromUtf8(ec.message()) + L")");
        return false;
    }
    return true;
}

bool OCCompressionArchive::CloseArchive(bool abort)
{
    if (!m_zip) {
        SetError(OCArchiveError::NotOpen, L"No package is open");
        return false;
    }
    bool ok = m_inMemory ? FinishMemory(abort) : FinishFile(abort);
    Reset();
    return ok;
}
