#include "web/export/engine/SitePublisher.h"

#include "platform/common/OCStringConv.h"
#include "web/export/engine/HTMLExport.h"
#include "web/site/urls/WebUrls.h"

#include <cstdlib>

namespace {

PublishResult RunExport(KendrelDoc* document, int mode, const std::filesystem::path& folder,
                        const HTMLExportSettings& settings, const PublishProgress& progress)
{
    PublishResult result;
    HTMLExport exporter(document, mode, folder, settings);
    if (progress)
        exporter.SetProgress(progress);
    result.exported = exporter.Run();
    result.writtenFiles = exporter.GetWrittenFiles();
    result.warnings = exporter.GetWarnings();
    result.pagePaths = exporter.GetPagePaths();
    if (!exporter.GetPagePaths().empty())
        result.startPage = folder / OCToPath(exporter.GetPagePaths().front());
    return result;
}

std::filesystem::path CacheRoot()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache)
        return std::filesystem::path(cache) / "veltora";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".cache" / "veltora";
    return std::filesystem::temp_directory_path() / "veltora";
}

} // namespace

PublishResult PublishSiteToFolder(KendrelDoc* document, const std::filesystem::path& folder,
                                  const HTMLExportSettings& settings, const PublishProgress& progress)
{
    return RunExport(document, HTMLExport::kModeFolder, folder, settings, progress);
}

PublishResult PublishSiteToWeb(KendrelDoc* document, const CFTPInfo& account, const CInetUploadOptions& options,
                               const HTMLExportSettings& settings, const PublishProgress& progress)
{
    // A private folder per upload, removed afterwards.
    std::string pattern = (CacheRoot() / "upload-XXXXXX").string();
    std::error_code ec;
    std::filesystem::create_directories(CacheRoot(), ec);
    if (!mkdtemp(pattern.data())) {
        PublishResult failed;
        failed.warnings.AddWarning(2, L"No temporary folder could be made for the upload.");
        return failed;
    }
    const std::filesystem::path folder = pattern;
    PublishResult result = RunExport(document, HTMLExport::kModeFtp, folder, settings, progress);
    if (result.exported) {
        std::vector<std::string> files;
        for (const auto& path : result.writtenFiles)
            files.push_back(OCToUtf8(path));
        result.upload = CFTPUtils::DoFtpUpdate(account, folder, files, options, settings.siteTitle);
    }
    std::filesystem::remove_all(folder, ec);
    return result;
}

PublishResult QuickPublishPages(KendrelDoc* document, const CFTPInfo& account, const std::vector<int>& pages,
                                const HTMLExportSettings& settings, const PublishProgress& progress)
{
    HTMLExportSettings some = settings;
    some.pagesToWrite = pages;
    CInetUploadOptions options;
    options.deleteUnused = false;
    return PublishSiteToWeb(document, account, options, some, progress);
}

std::filesystem::path GetPreviewFolder()
{
    return CacheRoot() / "VeltoraPreview";
}

PublishResult PreviewSiteInBrowser(KendrelDoc* document, const HTMLExportSettings& settings, int pageIndex,
                                   const std::function<bool(const std::filesystem::path&)>& openPage)
{
    const std::filesystem::path folder = GetPreviewFolder();
    // Files of an earlier preview must not show through.
    ResetPreviewFolder(folder);
    PublishResult result = RunExport(document, HTMLExport::kModePreview, folder, settings, {});
    if (!result.exported)
        return result;
    std::filesystem::path page = result.startPage;
    if (pageIndex > 0 && static_cast<size_t>(pageIndex) < result.pagePaths.size())
        page = folder / OCToPath(result.pagePaths[static_cast<size_t>(pageIndex)]);
    const bool opened = openPage ? openPage(page) : OpenInDefaultBrowser("file://" + page.string());
    if (!opened)
        result.warnings.AddWarning(1, L"The application was unable to launch your default web browser.");
    return result;
}
