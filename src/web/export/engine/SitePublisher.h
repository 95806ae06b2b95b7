#pragma once
// The three ways a site leaves the program: to a folder, to an FTP account
// (written to a temporary folder first, then sent by what changed), and to
// the preview folder, opened in the user's browser.
#include "platform/net/CFTPUtils.h"
#include "web/export/engine/HTMLExportSettings.h"
#include "web/export/engine/WebExportWarningList.h"
#include "web/site/urls/WebBrowsers.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class KendrelDoc;

struct PublishResult {
    bool exported = false;
    std::vector<std::wstring> writtenFiles;
    // Site paths of the pages, in page order.
    std::vector<std::wstring> pagePaths;
    WebExportWarningList warnings;
    // The FTP upload, when there was one.
    CFtpUpdateResult upload;
    // The home page on disk (folder and preview publishing).
    std::filesystem::path startPage;
};

// (done, total); answering false cancels.
using PublishProgress = std::function<bool(int, int)>;

PublishResult PublishSiteToFolder(KendrelDoc* document, const std::filesystem::path& folder,
                                  const HTMLExportSettings& settings, const PublishProgress& progress = {});
PublishResult PublishSiteToWeb(KendrelDoc* document, const CFTPInfo& account, const CInetUploadOptions& options,
                               const HTMLExportSettings& settings, const PublishProgress& progress = {});
// Quick publishing: only the given pages (and what they need) are written
// and sent; nothing is deleted from the server.
PublishResult QuickPublishPages(KendrelDoc* document, const CFTPInfo& account, const std::vector<int>& pages,
                                const HTMLExportSettings& settings, const PublishProgress& progress = {});
// The folder previews are written to (under the cache folder).
std::filesystem::path GetPreviewFolder();
// Writes the site to the preview folder and opens the page in the browser;
// `openPage` (when given) replaces the browser launch, for tests.
PublishResult PreviewSiteInBrowser(KendrelDoc* document, const HTMLExportSettings& settings, int pageIndex,
                                   const std::function<bool(const std::filesystem::path&)>& openPage = {});
