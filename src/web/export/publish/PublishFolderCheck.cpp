#include "web/export/publish/PublishFolderCheck.h"

#include "document/core/KendrelDoc.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "web/export/engine/HTMLExport.h"
#include "web/export/engine/HTMLExportSettings.h"
#include "web/export/publish/PublishFolderChoice.h"
#include "web/site/files/WebPaths.h"

#include <algorithm>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::wstring Format(std::wstring pattern, const std::wstring& first, const std::wstring& second = {})
{
    for (const std::wstring* value : {&first, &second})
        if (const size_t at = pattern.find(L"%s"); at != std::wstring::npos)
            pattern.replace(at, 2, *value);
    return pattern;
}

bool IsEmptyFolder(const fs::path& folder)
{
    std::error_code ec;
    return !fs::is_directory(folder, ec) || fs::directory_iterator(folder, ec) == fs::directory_iterator();
}

} // namespace

PublishFolderCheck::PublishFolderCheck(KendrelDoc* document, const HTMLExportSettings& settings, fs::path folder,
                                       std::vector<int> pages)
    : m_folder(std::move(folder))
{
    if (!document)
        return;
    HTMLExport plan(document, HTMLExport::kModeFolder, m_folder, settings);
    const std::vector<std::wstring> paths = plan.PlanPageFiles();
    const size_t pageCount = plan.GetPagePaths().size();
    for (size_t i = 0; i < paths.size(); ++i) {
        const bool chosen = i >= pageCount || pages.empty() ||
                            std::find(pages.begin(), pages.end(), static_cast<int>(i)) != pages.end();
        if (!chosen)
            continue;
        if (const auto disk = SafeOutputPath(m_folder, paths[i]))
            m_targets.push_back(*disk);
    }
}

std::wstring PublishFolderCheck::FolderTextProblem(const std::wstring& text)
{
    const fs::path path = OCToPath(text);
    if (text.empty() || !path.is_absolute() || text.find_first_of(L"<>\"|*") != std::wstring::npos)
        return OCResString::TextOr(3720, L"Invalid path.\nPlease choose a valid path.");
    return {};
}

fs::path PublishFolderCheck::DefaultFolder(const fs::path& documentPath)
{
    fs::path base = OCAppPaths::GetDocumentsFolder() / "Web";
    return documentPath.empty() ? base / "" : base / documentPath.stem();
}

std::vector<fs::path> PublishFolderCheck::ExistingFiles() const
{
    std::vector<fs::path> existing;
    std::error_code ec;
    for (const fs::path& file : m_targets)
        if (fs::exists(file, ec))
            existing.push_back(file);
    return existing;
}

std::wstring PublishFolderCheck::ListText(const std::vector<fs::path>& files)
{
    std::wstring text;
    const size_t shown = files.size() <= 5 ? files.size() : 4;
    for (size_t i = 0; i < shown; ++i)
        text += L"\n" + OCFromPath(files[i]);
    if (shown < files.size())
        text += L"\n...and " + std::to_wstring(files.size() - shown) + L" more HTML files";
    return text;
}

std::wstring PublishFolderCheck::OverwriteQuestion(bool mergeFirst) const
{
    const std::wstring folder = OCFromPath(m_folder);
    const std::vector<fs::path> existing = mergeFirst ? std::vector<fs::path>() : ExistingFiles();
    if (!existing.empty())
        return Format(OCResString::TextOr(3588, L"Directory '%s' is not empty.\nPublishing to this folder will "
                                                L"overwrite previously published contents and files. \nOverwrite "
                                                L"existing files? %s"),
                      folder, ListText(existing));
    if (IsEmptyFolder(m_folder))
        return {};
    return Format(OCResString::TextOr(1626, L"Directory '%s' is not empty.\nPublishing to this folder may overwrite "
                                            L"previously published contents and files. Continue?"),
                  folder);
}

std::vector<fs::path> PublishFolderCheck::UnwritableFiles() const
{
    std::vector<fs::path> failed;
    std::error_code ec;
    for (const fs::path& file : m_targets) {
        const bool ok = fs::exists(file, ec) ? fs::is_regular_file(file, ec) && access(file.c_str(), W_OK) == 0
                                             : PublishFolderChoice::CanWriteInto(file.parent_path());
        if (!ok)
            failed.push_back(file);
    }
    return failed;
}

std::wstring PublishFolderCheck::UnwritableText(const std::vector<fs::path>& files)
{
    if (files.empty())
        return {};
    std::wstring list;
    for (const fs::path& file : files)
        list += L"\n" + OCFromPath(file);
    return Format(OCResString::TextOr(3522, L"Unable to create files:%s.\n\nPlease make sure the disk is not full "
                                            L"or write-protected."),
                  list);
}
