// Publishing a generated site of 1,000 pages, each with a text frame of
// about 300 words and one JPEG photo, to a folder: CPU seconds, wall time and
// peak memory of the whole publish.
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/text/Frame.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "web/export/engine/RegisterExportClasses.h"
#include "web/export/engine/SitePublisher.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

using namespace OrvelGDI;

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A 640 x 480 photo-like gradient, different on every page.
Kernel::CPtr<BitmapResource> Photo(int page)
{
    CLtBitmap bitmap;
    bitmap.Create(640, 480, 24, CLtBitmap::kOrderRGB);
    for (int y = 0; y < 480; ++y) {
        uint8_t* row = bitmap.GetRow(y);
        for (int x = 0; x < 640; ++x) {
            row[3 * x] = static_cast<uint8_t>(x + page);
            row[3 * x + 1] = static_cast<uint8_t>(y * 2 + page * 7);
            row[3 * x + 2] = static_cast<uint8_t>((x ^ y) + page * 13);
        }
    }
    // The page number in a corner, so no two photos are the same.
    for (int bit = 0; bit < 12; ++bit)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                std::fill_n(bitmap.GetRow(y) + 3 * (bit * 8 + x), 3, (page >> bit) & 1 ? 255 : 0);
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    resource->CreateFromBitmap(bitmap, PictureFormat::kJPEG);
    return resource;
}

// About 300 words in three paragraphs, different on every page.
std::wstring Words(int page)
{
    static const wchar_t* const kWords[] = {L"site", L"page", L"design", L"colour", L"garden", L"river", L"light",
                                            L"market", L"stone", L"window", L"morning", L"bridge", L"story"};
    std::wstring text;
    for (int w = 0; w < 300; ++w) {
        text += kWords[(w * 7 + page) % 13];
        text += (w % 100 == 99) ? L"\n" : L" ";
    }
    return text;
}

// Resident memory now, in megabytes.
double ResidentMb()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void PublishThousandPages(benchmark::State& state)
{
    RegisterExportClasses();
    const int pages = static_cast<int>(state.range(0));
    KendrelDoc doc;
    for (int i = 0; i < pages; ++i) {
        auto* spread = new Spread;
        doc.InsertSpread(spread);
        spread->InsertPage(nullptr, nullptr);
        spread->LayoutPages(720000, 1080000, false);
        auto* picture = new BitmapObject(Photo(i).get());
        picture->InitialiseInRect(CRect(0, 0, 480000, 360000));
        picture->Transform(O2DLtTranslate(72000, 72000));
        spread->AppendChild(picture);
        auto* frame = new Frame;
        frame->InitialiseInRect(CRect(72000, 480000, 648000, 1000000));
        frame->GetOrCreateLayout();
        frame->SetText(Words(i));
        Story::CGlyphAttsDelta bold;
        bold.Add(Story::GlyphAttNo::kBold, CVariant(int32_t(1)));
        frame->GetStory(0)->ApplyDelta(0, 20, bold);
        spread->AppendChild(frame);
    }
    HTMLExportSettings settings;
    settings.baseUrl = L"https://example.org/";
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("vt-publish-bench-" + std::to_string(getpid()));
    // The document itself (1,000 decoded photos) is most of the memory.
    state.counters["document_rss_mb"] = ResidentMb();
    for (auto _ : state) {
        std::filesystem::remove_all(out);
        const double cpu = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const PublishResult result = PublishSiteToFolder(&doc, out, settings);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        state.counters["cpu_s"] = CpuSeconds() - cpu;
        state.counters["wall_s"] = wall.count();
        state.counters["files"] = static_cast<double>(result.writtenFiles.size());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(out);
}

BENCHMARK(PublishThousandPages)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
