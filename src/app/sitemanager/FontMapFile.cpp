#include "app/sitemanager/FontMapFile.h"

#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/font/OCFontMap.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"

bool FontMapFile::Load(const std::filesystem::path& file, OCFontMap& map)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) == 0)
        return false;
    OCCompressionArchive archive;
    if (!archive.OpenArchive(file))
        return false;
    auto session = OCClassPropertySession::Create();
    OCFontMap read;
    bool loaded = false;
    if (XMLLoadAllForksFromArchive(session.get(), archive) >= 0)
        if (IClassProperty* document = session->GetFork(L"document", false))
            loaded = read.SetProperties(document);
    archive.CloseArchive(true);
    if (loaded)
        map = read;
    return loaded;
}

bool FontMapFile::Save(const std::filesystem::path& file, const OCFontMap& map)
{
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    OCCompressionArchive archive;
    if (!archive.CreateArchive(file))
        return false;
    auto session = OCClassPropertySession::Create();
    if (!map.GetProperties(session->GetFork(L"document", true))
        || XMLSaveAllUsedForksToArchive(session.get(), archive) < 0 || !archive.CloseArchive()) {
        archive.CloseArchive(true);
        std::filesystem::remove(file, ec);
        return false;
    }
    return true;
}
