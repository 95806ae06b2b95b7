#include "app/restart/RestartData.h"

#include "app/restart/IRestartSession.h"
#include "platform/common/OCFileName.h"
#include "platform/common/OCStringConv.h"
#include "platform/system/OCRegistry.h"

#include <cwchar>
#include <system_error>

namespace {

std::wstring ValueName(const wchar_t* format, size_t index)
{
    wchar_t name[32];
    std::swprintf(name, 32, format, static_cast<int>(index));
    return name;
}

void RemoveFile(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

} // namespace

RestartData::RestartData(OCRegistry& registry, TempNameMaker tempNames)
    : m_registry(registry), m_tempNames(std::move(tempNames))
{
}

std::filesystem::path RestartData::NewTempName(const wchar_t* extension)
{
    std::filesystem::path name = m_tempNames ? m_tempNames(extension) : OCFileName::GetNewTempFileName(L"vtr", extension);
    RemoveFile(name);
    return name;
}

void RestartData::DeleteRestartData()
{
    m_registry.DeleteKey(kSection);
}

void RestartData::SaveRestartDocuments(IRestartSession& session)
{
    DeleteRestartData();
    if (!session.HasTemplate())
        return;
    OCRegistry::Batch batch(m_registry);
    for (size_t i = 0; i < session.GetDocumentCount(); ++i) {
        const IRestartSession::Document doc = session.Describe(i);
        std::filesystem::path copy;
        if (doc.modified) {
            copy = NewTempName(L"vtp");
            // A copy that could not be written is not offered at the next start.
            if (!session.SaveCopy(i, copy)) {
                RemoveFile(copy);
                copy.clear();
            }
        }
        std::filesystem::path pack, packCopy;
        if (doc.isSiteDocument) {
            pack = doc.assetPackPath;
            if (doc.assetPackModified) {
                packCopy = NewTempName(L"vta");
                if (!session.SaveAssetPackCopy(i, packCopy)) {
                    RemoveFile(packCopy);
                    packCopy.clear();
                }
            }
        }
        m_registry.Set(kSection, ValueName(L"file%02do", i), OCFromPath(doc.path));
        m_registry.Set(kSection, ValueName(L"file%02dn", i), OCFromPath(copy));
        m_registry.Set(kSection, ValueName(L"file%02dt", i), doc.title);
        m_registry.Set(kSection, ValueName(L"file%02doa", i), OCFromPath(pack));
        m_registry.Set(kSection, ValueName(L"file%02dta", i), OCFromPath(packCopy));
    }
    session.CloseAll();
}

bool RestartData::RecoverRestartDocuments(IRestartSession& session)
{
    if (!session.HasTemplate()) {
        DeleteRestartData();
        return false;
    }
    bool opened = false;
    for (size_t i = 0;; ++i) {
        std::wstring o, n, t, oa, ta;
        if (!m_registry.Get(kSection, ValueName(L"file%02do", i), o) ||
            !m_registry.Get(kSection, ValueName(L"file%02dn", i), n) ||
            !m_registry.Get(kSection, ValueName(L"file%02dt", i), t) ||
            !m_registry.Get(kSection, ValueName(L"file%02doa", i), oa) ||
            !m_registry.Get(kSection, ValueName(L"file%02dta", i), ta))
            break;
        int document = -1;
        if (n.empty()) {
            if (o.empty())
                continue;
            session.OpenDocument(OCToPath(o));
            opened = true;
            continue;
        }
        document = session.OpenCopy(OCToPath(n), OCToPath(o), t);
        RemoveFile(OCToPath(n));
        if (document < 0)
            continue;
        opened = true;
        if (ta.empty()) {
            if (!oa.empty())
                session.ReattachAssetPack(document, OCToPath(oa));
        } else {
            session.RestoreAssetPack(document, OCToPath(ta), OCToPath(oa));
            RemoveFile(OCToPath(ta));
        }
    }
    DeleteRestartData();
    return opened;
}
