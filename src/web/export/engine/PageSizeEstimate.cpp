#include "web/export/engine/PageSizeEstimate.h"

#include "document/core/KendrelDoc.h"
#include "document/sitetree/SitePages.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "web/export/engine/HTMLExport.h"
#include "web/site/files/WebPaths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path MakeScratchFolder()
{
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        base = cache;
    std::filesystem::create_directories(base, ec);
    std::string pattern = (base / "vt-estimate-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

std::wstring Format(unsigned id, const wchar_t* fallback, uint64_t first, const uint64_t* second)
{
    std::wstring format;
    if (!OCResString::Lookup(id, format))
        format = fallback;
    for (uint64_t value : {first, second ? *second : 0}) {
        const size_t at = format.find(L"%d");
        if (at == std::wstring::npos)
            break;
        format.replace(at, 2, std::to_wstring(value));
    }
    return format;
}

} // namespace

bool EstimatePageSize(KendrelDoc* document, const HTMLExportSettings& settings, int pageIndex,
                      PageSizeEstimate& estimate)
{
    estimate = {};
    const std::filesystem::path folder = MakeScratchFolder();
    if (folder.empty())
        return false;
    HTMLExport exporter(document, HTMLExport::kModeEstimate, folder, settings);
    bool ok = exporter.Run() && pageIndex >= 0 && static_cast<size_t>(pageIndex) < exporter.GetPagePaths().size();
    if (ok) {
        std::set<std::wstring> files = exporter.GetPageFiles(pageIndex);
        files.insert(exporter.GetPagePaths()[static_cast<size_t>(pageIndex)]);
        for (const std::wstring& file : files) {
            std::error_code ec;
            const auto disk = SafeOutputPath(folder, file);
            const auto size = disk ? std::filesystem::file_size(*disk, ec) : 0;
            if (disk && !ec) {
                estimate.bytes += size;
                ++estimate.files;
            }
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return ok;
}

DownloadTimes EstimateDownloadTimes(int files, uint64_t bytes)
{
    const uint64_t n = static_cast<uint64_t>(std::max(files, 0));
    DownloadTimes times;
    times.modem = ((n + 4) * 500 + bytes / 5) / 1000;
    times.mobile = ((n + 2) * 500 + bytes / 20) / 1000;
    times.mbit1 = ((n + 40) * 25 + bytes / 100) / 1000;
    times.mbit2 = std::max<uint64_t>(times.mbit1 / 2, 1);
    times.mbit4 = std::max<uint64_t>(times.mbit1 / 4, 1);
    times.mbit8 = std::max<uint64_t>(times.mbit1 / 8, 1);
    return times;
}

std::wstring FormatDownloadTime(uint64_t seconds)
{
    if (seconds <= 60)
        return Format(6247, L"%d seconds", seconds, nullptr);
    const uint64_t rest = seconds % 60;
    return Format(6246, L"%d minutes, %d seconds", seconds / 60, &rest);
}

bool EstimateSiteItemDownload(KendrelDoc* document, const HTMLExportSettings& settings, const WebTree* item,
                              std::wstring& name, PageSizeEstimate& estimate)
{
    const auto* page = dynamic_cast<const WebSiteDocPage*>(item);
    if (!document || !page)
        return false;
    const int index = SitePages::IndexOfWebPageNode(*document, page);
    if (index < 0 || !EstimatePageSize(document, settings, index, estimate))
        return false;
    name = page->GetTitle().empty() ? document->GetPageFileName(index) : page->GetTitle();
    return true;
}
