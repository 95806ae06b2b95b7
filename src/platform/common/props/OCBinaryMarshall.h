#pragma once
// Carries a session's binary parts in the package beside its forks: the entry
// "bin/<id>" for numbered parts, "bin/named/<name>" for named ones.
//
// Modes (bits): 1 compresses the parts; 2 marks a package that carries copies
// of its linked files, so resource writers embed what they would link. The
// document save uses 0 for an auto-save (speed over size), 1 for an ordinary
// save and 3 for a save as a package.

#include "platform/common/props/IMarshall.h"

#include <filesystem>
#include <string>

class OCCompressionArchive;

class OCBinaryMarshall : public IMarshall {
public:
    enum Mode : int {
        kModeStore = 0,       // parts stored as they are
        kModeCompress = 1,    // parts compressed
        kModePackage = 3,     // compressed, and linked files carried in
    };
    static constexpr int kCompressBit = 1;
    static constexpr int kPackageBit = 2;

    explicit OCBinaryMarshall(OCCompressionArchive* archive, int mode = kModeCompress)
        : m_archive(archive), m_mode(mode)
    {
    }

    OCCompressionArchive* GetArchive() const { return m_archive; }
    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    bool CompressesParts() const { return (m_mode & kCompressBit) != 0; }
    bool CarriesLinkedFiles() const { return (m_mode & kPackageBit) != 0; }

    long StoreBinary(std::string_view bytes) override;
    bool LoadBinary(long id, std::string& bytes) override;
    bool StoreRootBinary(std::string_view name, std::string_view bytes) override;
    bool LoadRootBinary(std::string_view name, std::string& bytes) override;

    // Ends a save: remembers its outcome and where it went. The archive is
    // the caller's to close; after Close the marshall stores nothing more.
    void Close(bool succeeded, bool replacesDocument, const std::filesystem::path& path);
    bool IsClosed() const { return m_closed; }
    bool Succeeded() const { return m_succeeded; }
    bool ReplacedDocument() const { return m_replacedDocument; }
    const std::filesystem::path& GetSavedPath() const { return m_savedPath; }

private:
    OCCompressionArchive* m_archive;
    int m_mode;
    long m_nextId = 1;
    bool m_closed = false;
    bool m_succeeded = false;
    bool m_replacedDocument = false;
    std::filesystem::path m_savedPath;
};
