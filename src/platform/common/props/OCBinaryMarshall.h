#pragma once
// Carries a session's binary parts in the package beside its forks: the entry
// "bin/<id>" for numbered parts, "bin/named/<name>" for named ones.

#include "platform/common/props/IMarshall.h"

class OCCompressionArchive;

class OCBinaryMarshall : public IMarshall {
public:
    explicit OCBinaryMarshall(OCCompressionArchive* archive) : m_archive(archive) {}

    OCCompressionArchive* GetArchive() const { return m_archive; }

    long StoreBinary(std::string_view bytes) override;
    bool LoadBinary(long id, std::string& bytes) override;
    bool StoreRootBinary(std::string_view name, std::string_view bytes) override;
    bool LoadRootBinary(std::string_view name, std::string& bytes) override;

private:
    OCCompressionArchive* m_archive;
    long m_nextId = 1;
};
