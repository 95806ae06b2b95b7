#pragma once
// How much a visitor downloads for one page (the page, its pictures and the
// style sheet), and how long that takes on six connection speeds.
#include "web/export/engine/HTMLExportSettings.h"

#include <cstdint>
#include <string>

class KendrelDoc;
class WebTree;

struct PageSizeEstimate {
    uint64_t bytes = 0;
    int files = 0;
};

// Exports the site into a private temporary folder (removed afterwards) and
// adds up what the page needs; false when the page does not exist or the
// export failed.
bool EstimatePageSize(KendrelDoc* document, const HTMLExportSettings& settings, int pageIndex,
                      PageSizeEstimate& estimate);

// The estimate of a page of the site tree, for the download-estimate dialog:
// the page's title (else its file name) and what it downloads. False for an
// item that is not a page of the document (or when the estimate fails).
bool EstimateSiteItemDownload(KendrelDoc* document, const HTMLExportSettings& settings, const WebTree* item,
                              std::wstring& name, PageSizeEstimate& estimate);

// Seconds on a 56K modem, 160 Kb/s 3G, and 1, 2, 4 and 8 Mb/s lines.
struct DownloadTimes {
    uint64_t modem = 0;
    uint64_t mobile = 0;
    uint64_t mbit1 = 0;
    uint64_t mbit2 = 0;
    uint64_t mbit4 = 0;
    uint64_t mbit8 = 0;
};
DownloadTimes EstimateDownloadTimes(int files, uint64_t bytes);
// "%d seconds" up to a minute, else "%d minutes, %d seconds".
std::wstring FormatDownloadTime(uint64_t seconds);
