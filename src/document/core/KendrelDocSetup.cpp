// KendrelDoc: set-up values, template folders and recognising the product's
// files.
#include "document/core/KendrelDoc.h"

#include "document/core/AppSettingsSource.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/OCVersionString.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/archive/OCFFStorage.h"
#include "platform/system/OCAppRegistry.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

std::wstring KendrelDoc::GetDefaultAuthor()
{
    if (IsWizardMode() || IsTemplateMode())
        return OCResString(35003).AsCString();
    return GetAppSettingString(L"Author Name");
}

fs::path KendrelDoc::GetTemplateFolder(const std::wstring& key)
{
    if (key.empty())
        return {};
    OCAppRegistry& registries = OCAppRegistry::Instance();
    std::wstring folder;
    if (key == L"USER_TEMPL") {
        if (const OCRegistry* user = registries.GetRegistry(0))
            folder = user->GetString(OCResString(25110).AsCString(), OCResString(25242).AsCString());
    } else if (const OCRegistry* wizard = registries.GetRegistry(2)) {
        folder = wizard->GetString(L"StartupPageWizard\\Folders", key);
    }
    return OCToPath(folder);
}

fs::path KendrelDoc::GetLastTemplatePath() const
{
    const std::wstring& stored = m_site.lastInitTemplate;
    const size_t mark = stored.find(L'%');
    if (stored.empty() || mark == std::wstring::npos)
        return {};
    const fs::path folder = GetTemplateFolder(stored.substr(0, mark));
    if (folder.empty())
        return {};
    std::wstring relative = stored.substr(mark + 1);
    std::replace(relative.begin(), relative.end(), L'\\', L'/');
    // The stored path comes from the file: it may name a template below the
    // folder, nothing outside it.
    const fs::path rel = OCToPath(relative).lexically_normal();
    if (rel.empty() || rel.is_absolute() || rel.has_root_name() || *rel.begin() == "..")
        return {};
    return folder / rel;
}

bool KendrelDoc::IsProductDocumentFile(const fs::path& path, bool& extensionMatches)
{
    const std::wstring extension = OCVersionString::Expand(L".%=FileExtensionDocument%");
    const bool matches = OCFromPath(path.extension()) == extension;
    if (!OCCompressionArchive::IsArchiveFile(path)) {
        // Compound-storage files are not read: none is this product's.
        return false;
    }
    OCCompressionArchive archive;
    std::string summary;
    if (!archive.OpenArchive(path) || !archive.Extract(summary, "summary.xml")) {
        extensionMatches = matches;
        return false;
    }
    const std::string key = "AppName=\"";
    const size_t at = summary.find(key);
    const size_t end = at == std::string::npos ? at : summary.find('"', at + key.size());
    if (end != std::string::npos) {
        const std::wstring appName = OCFromUtf8(summary.substr(at + key.size(), end - at - key.size()));
        if (appName.find(OCResString(5815).AsCString()) != std::wstring::npos)
            return true;
    }
    extensionMatches = matches;
    return false;
}

namespace {

// The storage's "Signature" stream read into a fresh record; a damaged
// stream counts as none.
bool CheckDocumentSignature(OCFFStorage& storage)
{
    std::string bytes;
    if (!storage.OpenStream(L"Signature", bytes))
        return false;
    DocSignature signature;
    signature.Clear();
    try {
        CMemFile file(std::move(bytes));
        CArchive ar(&file, CArchive::load);
        signature.Serialize(ar);
    } catch (const std::exception&) {
        return false;
    }
    return signature.IsValid();
}

bool StartsLikePdf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[1024] = {};
    in.read(head, sizeof head);
    const std::string_view text(head, static_cast<size_t>(in.gcount()));
    return text.find("%PDF-") != std::string_view::npos;
}

} // namespace

int KendrelDoc::GetFileKind(const fs::path& path)
{
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec))
        return 4;
    OCFFStorage storage;
    if (storage.OpenArchive(path))
        return CheckDocumentSignature(storage) ? 1 : 4;
    // No import filter reads old desktop-publishing files here: kind 2 never comes.
    return StartsLikePdf(path) ? 3 : 4;
}
