#include "platform/common/props/OCBinaryMarshall.h"

#include "platform/common/archive/OCCompressionArchive.h"

namespace {

bool IsPlainEntryName(std::string_view name)
{
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

} // namespace

long OCBinaryMarshall::StoreBinary(std::string_view bytes)
{
    if (!m_archive || m_closed)
        return -1;
    // Skip ids already used by the package being extended.
    while (m_archive->FileExists("bin/" + std::to_string(m_nextId)))
        ++m_nextId;
    long id = m_nextId++;
    if (!m_archive->AddBinary("bin/" + std::to_string(id), std::string(bytes), CompressesParts(), true))
        return -1;
    return id;
}

bool OCBinaryMarshall::LoadBinary(long id, std::string& bytes)
{
    return m_archive && id > 0 && m_archive->Extract(bytes, "bin/" + std::to_string(id));
}

bool OCBinaryMarshall::StoreRootBinary(std::string_view name, std::string_view bytes)
{
    return m_archive && !m_closed && IsPlainEntryName(name) &&
           m_archive->AddBinary("bin/named/" + std::string(name), std::string(bytes), CompressesParts(), true);
}

bool OCBinaryMarshall::LoadRootBinary(std::string_view name, std::string& bytes)
{
    return m_archive && IsPlainEntryName(name) && m_archive->Extract(bytes, "bin/named/" + std::string(name));
}

void OCBinaryMarshall::Close(bool succeeded, bool replacesDocument, const std::filesystem::path& path)
{
    m_closed = true;
    m_succeeded = succeeded;
    m_replacedDocument = replacesDocument;
    m_savedPath = path;
}
