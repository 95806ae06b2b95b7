#pragma once
// A zip package: documents, packs and settings files are written as one.
//
// Reading treats every file as untrusted: a damaged directory, duplicate entry
// names, names that climb out of the archive ("..", absolute paths) and links
// refuse the open; an entry is never inflated past its declared size or the
// size limit. Writing to a file goes to a temporary file in the target folder
// that replaces the target only once it is complete, so a failed save never
// damages the file that was there.
//
// One archive object is used by one thread at a time.

#include "platform/common/archive/OCArchiveError.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;
struct zip_file;
struct zip_source;

class OCCompressionArchive {
public:
    OCCompressionArchive();
    ~OCCompressionArchive();
    OCCompressionArchive(const OCCompressionArchive&) = delete;
    OCCompressionArchive& operator=(const OCCompressionArchive&) = delete;

    // Opens a file. Read-only unless `writable`; a writable open of a missing
    // file creates it when `create`. `shared` lets others open the file at
    // the same time; an archive opened without it holds an exclusive advisory
    // lock, and opens of a file locked that way fail. (Changes replace the
    // file when complete, so readers of the old file are never disturbed.)
    bool OpenArchive(const std::filesystem::path& path, bool writable = false, bool create = false,
                     bool shared = true);
    // Opens an archive held in memory, read-only. The archive keeps the bytes.
    bool OpenArchiveInMemory(std::string bytes);
    // Creates a new archive file (written at CloseArchive). `compress` is the
    // default for entries added without saying.
    bool CreateArchive(const std::filesystem::path& path, bool overwrite = true, bool compress = true);
    // Starts a new archive in memory; TakeMemory gives its bytes after CloseArchive.
    bool NewArchive(bool compress = true);

    bool IsOpen() const { return m_zip != nullptr; }
    bool IsShared() const { return m_shared; }
    bool IsWritable() const { return m_writable; }
    const std::filesystem::path& GetFilePath() const { return m_path; }

    // Folder that ExtractToFolder and AddDiskFile resolve entry names against.
    void SetBasePath(const std::filesystem::path& folder) { m_basePath = folder; }
    const std::filesystem::path& GetBasePath() const { return m_basePath; }

    // Entries. Names use '/' (a '\' is taken as '/'); lookup is exact first,
    // then ASCII case-insensitive.
    std::vector<std::string> ListEntries() const;
    bool FileExists(std::string_view name) const;
    bool GetFileSize(std::string_view name, std::uint64_t& size) const;
    // Index of the first entry after `after` whose name matches the wildcard
    // pattern, or -1; GetMatchName gives the name of that match.
    int FindNext(std::string_view pattern, int after = -1);
    const std::string& GetMatchName() const { return m_matchName; }

    // Adds an entry; an entry of that name is replaced when `replace`,
    // otherwise the add fails with DuplicateName.
    bool AddFile(std::string_view name, std::string_view utf8Text, bool compress = true, bool replace = true);
    bool AddFile(std::string_view name, std::wstring_view text, bool compress = true, bool replace = true);
    // Takes the bytes without copying them.
    bool AddBinary(std::string_view name, std::string&& bytes, bool compress = true, bool replace = true);
    // Adds the file at base path / name under that name.
    bool AddDiskFile(std::string_view name, bool compress = true);
    bool DeleteFile(std::string_view name);

    // Text of an entry: UTF-8, or UTF-16 when it starts with a UTF-16 mark;
    // a leading byte-order mark is dropped.
    bool Extract(std::wstring& text, std::string_view name);
    bool Extract(std::string& bytes, std::string_view name);
    // Bytes of an entry, inflated straight into memory the caller gives:
    // `buffer` is asked once, with the entry's size, for where they go. The
    // memory need not be cleared first; after a failure its content is
    // undefined.
    using BufferSource = std::function<char*(std::size_t size)>;
    bool Extract(std::string_view name, const BufferSource& buffer);
    // Writes an entry to base path / name, creating folders, without holding
    // it in memory. Never writes outside the base path: a link on the way
    // stops it.
    bool ExtractToFolder(std::string_view name);

    // Finishes the archive. For a written file, true when the file is
    // complete and in place. `abort` discards every change.
    bool CloseArchive(bool abort = false);
    // Bytes of an archive made with NewArchive, after CloseArchive.
    std::string TakeMemory() { return std::move(m_memoryResult); }

    OCArchiveError GetError() const { return m_error; }
    const std::wstring& GetErrorText() const { return m_errorText; }
    void SetError(OCArchiveError code, std::wstring text = {});
    // Keeps the first error: sets only when there is none yet.
    void SetIfError(OCArchiveError code, std::wstring text = {});
    void ClearError();
    // Hands the last error to the installed reporter.
    void ReportError() const;
    static void ReportError(OCArchiveError code, const std::wstring& text);
    static void SetErrorReporter(IOCArchiveErrorReporter* reporter);

    // True when the file starts like a zip archive.
    static bool IsArchiveFile(const std::filesystem::path& path);

    // Largest entry Extract inflates (512 MiB unless changed).
    static void SetEntrySizeLimit(std::uint64_t bytes);
    static std::uint64_t GetEntrySizeLimit();

    // All the entries read from one open package together inflate to at most
    // this many times the package's size (each entry counted once), or
    // kInflateFloor bytes for a small package. Deflate cannot pass 1,032 to
    // one, so only a hostile or odd package reaches the budget.
    static constexpr std::uint64_t kInflateRatio = 1100;
    static constexpr std::uint64_t kInflateFloor = 16u << 20;

private:
    bool BeginOpen();
    // `read` gives the package's bytes for the layout check.
    bool OpenSource(zip_source* source, int flags, const std::wstring& what,
                    const std::function<bool(std::uint64_t, void*, std::size_t)>& read, std::uint64_t size);
    bool ValidateEntries();
    bool ValidateLayout(const std::function<bool(std::uint64_t, void*, std::size_t)>& read, std::uint64_t size);
    // Counts an entry's size against the budget the first time it is read.
    bool ChargeInflate(long long index, std::uint64_t size, std::string_view name);
    long long Locate(std::string_view name) const;
    long long LocateOrFail(std::string_view name);
    std::string StoredName(long long index, std::string_view fallback) const;
    bool AddSource(std::string_view name, zip_source* source, bool compress, bool replace);
    bool CheckWritable();
    bool CheckName(std::string_view name, std::string& key);
    zip_file* OpenEntry(long long index, std::string_view name, std::uint64_t& size);
    bool CloseEntry(zip_file* file, bool ok, std::string_view name);
    bool ReadEntry(long long index, const BufferSource& buffer, std::string_view name);
    bool StreamEntry(long long index, int fd, std::string_view name);
    bool FinishFile(bool abort);
    bool FinishMemory(bool abort);
    void Reset();
    bool FailZip(OCArchiveError code, const std::wstring& what);

    zip* m_zip = nullptr;
    zip_source* m_memorySource = nullptr;  // kept for NewArchive
    std::string m_memoryInput;             // bytes of OpenArchiveInMemory
    std::string m_memoryResult;
    std::filesystem::path m_path;          // target file
    std::filesystem::path m_tempPath;      // file libzip writes, renamed over m_path
    std::filesystem::path m_basePath;
    int m_lockFd = -1;
    bool m_shared = true;
    bool m_writable = false;
    bool m_compress = true;
    bool m_inMemory = false;
    std::deque<std::string> m_pending;     // bytes of added entries, alive until close
    std::unordered_map<std::string, long long> m_index;  // normalised name -> entry
    mutable std::unordered_map<std::string, long long> m_lowerIndex;  // lower-cased, for the fallback
    std::unordered_map<std::string, const std::string*> m_added;
    std::uint64_t m_inflateBudget = 0;
    std::vector<bool> m_charged; // entries whose size the budget counts already
    std::string m_matchName;
    OCArchiveError m_error = OCArchiveError::None;
    std::wstring m_errorText;
};
