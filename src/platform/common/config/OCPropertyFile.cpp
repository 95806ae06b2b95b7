#include "platform/common/config/OCPropertyFile.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/CObject.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCBinaryMarshall.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "platform/kernel/IPropHandler.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const wchar_t kDocumentFork[] = L"document";

bool LoadLegacy(const fs::path& path, IPropHandler& object)
{
    auto* target = dynamic_cast<CObject*>(&object);
    if (!target || !target->IsSerializable())
        return false;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return false;
    try {
        CMemFile file(std::move(bytes));
        CArchive ar(&file, CArchive::load);
        target->Serialize(ar);
        return true;
    } catch (const CException&) {
        return false;
    }
}

// Writes the object into an archive opened for writing.
bool WriteDocument(OCCompressionArchive& archive, const IPropHandler& object, const OCPropertySessionSetup& setup)
{
    auto session = OCClassPropertySession::Create();
    OCBinaryMarshall marshall(&archive);
    session->SetMarshall(&marshall);
    session->SetSaveDirection(1);
    session->SetStoreClassList(true);
    if (setup)
        setup(*session);
    const bool ok = session->GetFork(kDocumentFork, true)->WriteObject(object.GetOutputRuntimeClassName(), &object) &&
                    XMLSaveAllUsedForksToArchive(session.get(), archive, true, false) >= 0;
    if (!ok)
        archive.SetIfError(OCArchiveError::WriteFailed, L"The object could not be written");
    return ok;
}

// Reads the object from an archive opened for reading.
bool ReadDocument(OCCompressionArchive& archive, IPropHandler& object, const OCPropertySessionSetup& setup)
{
    auto session = OCClassPropertySession::Create();
    OCBinaryMarshall marshall(&archive);
    session->SetMarshall(&marshall);
    session->SetSaveDirection(1);
    if (setup)
        setup(*session);
    // Only the document's fork and the forks it names: whatever else the
    // package holds is never parsed.
    int result = 1;
    IClassProperty* document = GetFromXMLInArchive(session.get(), kDocumentFork, archive, false, false, &result);
    if (!document || result != 0)
        return false;
    session->SetSaveDirection(2);
    try {
        return document->ReadExistingObject(&object, object.GetRuntimeClassName());
    } catch (const CException&) {
        return false;
    }
}

} // namespace

bool OCSavePropertyFile(const fs::path& path, const IPropHandler& object, bool reportErrors,
                        const OCPropertySessionSetup& setup)
{
    std::error_code ec;
    if (path.has_parent_path() && !fs::create_directories(path.parent_path(), ec) && ec)
        return false;
    OCCompressionArchive archive;
    bool ok = archive.CreateArchive(path, true, true);
    if (ok) {
        ok = WriteDocument(archive, object, setup);
        ok = archive.CloseArchive(!ok) && ok;
    }
    if (!ok && reportErrors)
        archive.ReportError();
    return ok;
}

bool OCLoadPropertyFile(const fs::path& path, IPropHandler& object, const OCPropertySessionSetup& setup)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0 || ec)
        return false;
    if (!OCCompressionArchive::IsArchiveFile(path))
        return LoadLegacy(path, object);
    OCCompressionArchive archive;
    return archive.OpenArchive(path, false, false, true) && ReadDocument(archive, object, setup);
}

std::string OCSavePropertyBytes(const IPropHandler& object, const OCPropertySessionSetup& setup)
{
    OCCompressionArchive archive;
    if (!archive.NewArchive(true))
        return {};
    const bool ok = WriteDocument(archive, object, setup);
    if (!archive.CloseArchive(!ok) || !ok)
        return {};
    return archive.TakeMemory();
}

bool OCLoadPropertyBytes(std::string bytes, IPropHandler& object, const OCPropertySessionSetup& setup)
{
    OCCompressionArchive archive;
    return archive.OpenArchiveInMemory(std::move(bytes)) && ReadDocument(archive, object, setup);
}
