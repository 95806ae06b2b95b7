// Saving and reopening a whole site document of 500 pages with 20 pictures
// a page, in memory, against the floor of the same package: libzip
// inflating every XML entry and pugixml parsing it, nothing else.

#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <zip.h>

#include <memory>
#include <string>

namespace {

constexpr int kPages = 500;
constexpr int kObjectsPerPage = 20;

std::unique_ptr<KendrelDoc> MakeSite()
{
    static const bool registered = (RegisterDocumentClasses(), RegisterPictureClasses(), true);
    (void)registered;
    auto doc = std::make_unique<KendrelDoc>(3);
    doc->SetQuiet(true);
    for (int p = 0; p < kPages; ++p) {
        auto* spread = new Spread(doc.get(), p);
        doc->InsertSpread(spread);
        spread->InsertPage(std::make_unique<Page>(), nullptr);
        for (int o = 0; o < kObjectsPerPage; ++o) {
            auto* object = new BitmapObject();
            object->SetTransform(O2DLtTranslate(7200.0 * o, 3600.0 * p + o));
            spread->GetTopLayer()->AppendChild(object);
        }
    }
    return doc;
}

std::string Save(KendrelDoc& doc)
{
    OCCompressionArchive archive;
    archive.NewArchive();
    std::wstring error;
    if (doc.WritePackage(archive, error) < 0 || !archive.CloseArchive())
        return {};
    return archive.TakeMemory();
}

const std::string& Package()
{
    static const std::string bytes = [] {
        auto doc = MakeSite();
        return Save(*doc);
    }();
    return bytes;
}

void BM_SaveSite(benchmark::State& state)
{
    auto doc = MakeSite();
    size_t size = 0;
    for (auto _ : state) {
        std::string bytes = Save(*doc);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["package_MB"] = size / 1e6;
}
BENCHMARK(BM_SaveSite)->Unit(benchmark::kMillisecond);

void BM_ReopenSite(benchmark::State& state)
{
    const std::string& bytes = Package();
    for (auto _ : state) {
        KendrelDoc doc(3);
        doc.SetQuiet(true);
        OCCompressionArchive archive;
        archive.OpenArchiveInMemory(bytes);
        if (!doc.ReadPackage(archive, false) || doc.CountObjects() != kPages * kObjectsPerPage)
            state.SkipWithError("reopen failed");
        // Freeing the document is not part of opening it.
        state.PauseTiming();
        archive.CloseArchive();
        doc.DeleteContents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReopenSite)->Unit(benchmark::kMillisecond);

// The floor: every XML entry of the same package inflated and parsed.
void BM_InflateAndParseOnly(benchmark::State& state)
{
    const std::string& bytes = Package();
    size_t xmlBytes = 0;
    for (auto _ : state) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &error);
        xmlBytes = 0;
        const zip_int64_t entries = zip_get_num_entries(za, 0);
        for (zip_int64_t i = 0; i < entries; ++i) {
            zip_stat_t st;
            zip_stat_index(za, i, 0, &st);
            const std::string name = st.name;
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".xml") != 0)
                continue;
            std::string xml(st.size, '\0');
            zip_file_t* file = zip_fopen_index(za, i, 0);
            zip_fread(file, xml.data(), st.size);
            zip_fclose(file);
            pugi::xml_document document;
            if (!document.load_buffer_inplace(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata))
                state.SkipWithError("parse failed");
            benchmark::DoNotOptimize(document.first_child());
            xmlBytes += st.size;
        }
        zip_discard(za);
        zip_error_fini(&error);
    }
    state.counters["xml_MB"] = xmlBytes / 1e6;
}
BENCHMARK(BM_InflateAndParseOnly)->Unit(benchmark::kMillisecond);

} // namespace
