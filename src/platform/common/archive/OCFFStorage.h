#pragma once
// Read-only access to a legacy compound-storage document: named streams and
// sub-storages, and the summary information stream. Files of that form are
// untrusted input: a damaged file fails to open or to read, never crashes,
// and no stream is read past the size limit.

#include "platform/common/OCNameIndex.h"
#include "platform/common/archive/OCArchiveError.h"
#include "platform/common/archive/OCFFSummaryInfo.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _GsfInfile;

class OCFFStorage {
public:
    OCFFStorage();
    // Opens `path` at once; check IsOpen.
    explicit OCFFStorage(const std::filesystem::path& path);
    ~OCFFStorage();
    OCFFStorage(const OCFFStorage&) = delete;
    OCFFStorage& operator=(const OCFFStorage&) = delete;

    // False when the file is missing or not a compound file.
    bool OpenArchive(const std::filesystem::path& path);
    bool OpenArchiveInMemory(std::string bytes);
    void CloseArchive();
    bool IsOpen() const { return m_infile != nullptr; }

    // Names of the streams and storages directly inside this storage.
    std::vector<std::wstring> GetChildNames() const;
    bool HasStream(const std::wstring& name) const;
    bool HasStorage(const std::wstring& name) const;

    // Whole content of a stream of this storage.
    bool OpenStream(const std::wstring& name, std::string& bytes);
    // A storage inside this one, or null (the error says why).
    std::unique_ptr<OCFFStorage> OpenStorage(const std::wstring& name);

    // The "\005SummaryInformation" and document summary streams.
    bool StorageSummaryInfo(OCFFSummaryInfo& info);
    // The thumbnail of the summary information, empty when none.
    std::string StoragePreview();

    OCArchiveError GetError() const { return m_error; }
    const std::wstring& GetErrorText() const { return m_errorText; }

    static void SetStreamSizeLimit(std::uint64_t bytes);

    // A file whose directory has more entries (streams, storages and free
    // entries together) is refused at the open: reading its directory would
    // take time that grows with the square of their number.
    static constexpr std::uint64_t kMaxDirectoryEntries = 8192;
    // Nor is one with more children in one storage: the library's cost is
    // the square of that number, so with both limits it stays proportional to
    // the directory's size.
    static constexpr std::uint64_t kMaxChildren = 2048;

private:
    explicit OCFFStorage(_GsfInfile* child, std::shared_ptr<std::string> memory);
    bool OpenInput(void* input, const std::wstring& what);
    bool Fail(OCArchiveError code, std::wstring text);
    // The child of that name as a new reference (a GsfInput), or null.
    void* Child(const std::wstring& name) const;

    // The children's names, read once: the library finds a child by name
    // only by comparing it with every sibling.
    struct Directory {
        std::vector<const char*> names; // owned by the library, alive with the storage; null when unnamed
        OCNameIndex<char> index;
        std::string_view NameAt(size_t i) const { return names[i] ? names[i] : std::string_view(); }
    };
    const Directory& GetDirectory() const;

    _GsfInfile* m_infile = nullptr;
    mutable std::unique_ptr<Directory> m_directory;
    std::shared_ptr<std::string> m_memory;  // bytes an in-memory storage reads from
    OCArchiveError m_error = OCArchiveError::None;
    std::wstring m_errorText;
};
