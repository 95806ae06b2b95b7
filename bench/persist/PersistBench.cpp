// Saving and loading a package whose "document" fork is about 20 MB of XML,
// through the property session, against the floor of the same work: libzip
// inflating the entry and pugixml parsing it, nothing else.

#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <zip.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kPages = 1000;
constexpr int kObjectsPerPage = 125;
// What MakeSession builds: both loads must give all of it back.
constexpr long kNodes = 2 + kPages * (2 + kObjectsPerPage);
constexpr long kAttributes = 1 + kPages * (3 + 6 * kObjectsPerPage);

struct Counts {
    long nodes = 0;
    long attributes = 0;
    bool operator==(const Counts&) const = default;
};
constexpr Counts kExpected{kNodes, kAttributes};

// Nodes and attributes reachable through the bag's interface.
Counts CountTree(IClassProperty* root)
{
    Counts counts;
    std::vector<IClassProperty*> pending{root};
    while (!pending.empty()) {
        IClassProperty* node = pending.back();
        pending.pop_back();
        ++counts.nodes;
        counts.attributes += static_cast<long>(node->GetAttributes().size());
        for (IClassProperty* c : node->GetAllChildren())
            pending.push_back(c);
    }
    return counts;
}

// Elements and attributes of a parsed document, leaving out the type lists
// (the bag keeps types with the values).
Counts CountDom(pugi::xml_node root)
{
    Counts counts;
    std::vector<pugi::xml_node> pending{root};
    while (!pending.empty()) {
        pugi::xml_node el = pending.back();
        pending.pop_back();
        ++counts.nodes;
        for (pugi::xml_attribute a : el.attributes())
            if (std::string_view(a.name()) != "vt.t")
                ++counts.attributes;
        for (pugi::xml_node c : el.children())
            if (c.type() == pugi::node_element)
                pending.push_back(c);
    }
    return counts;
}

// A document-like tree: pages of objects with typed attributes.
std::shared_ptr<OCClassPropertySession> MakeSession()
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* doc = session->GetFork(L"document", true);
    doc->AddAttribute(L"Version", CVariant(int32_t(1650)));
    IClassProperty* pages = doc->AddProperty(L"Pages");
    for (int p = 0; p < kPages; ++p) {
        IClassProperty* page = pages->AddProperty(IClassProperty::ITEM_TAG);
        page->AddAttribute(L"Name", CVariant(L"Page " + std::to_wstring(p + 1)));
        page->AddAttribute(L"Width", CVariant(int32_t(720000)));
        page->AddAttribute(L"Height", CVariant(int32_t(750000)));
        IClassProperty* objects = page->AddProperty(L"Objects");
        for (int o = 0; o < kObjectsPerPage; ++o) {
            IClassProperty* object = objects->AddProperty(IClassProperty::ITEM_TAG);
            object->AddAttribute(L"Left", CVariant(int32_t(o * 7200)));
            object->AddAttribute(L"Top", CVariant(int32_t(p * 3600 + o)));
            object->AddAttribute(L"Angle", CVariant(o * 0.5));
            object->AddAttribute(L"Fill", CVariant(uint32_t(0xFF8000 + o)));
            object->AddAttribute(L"Visible", CVariant(o % 3 != 0));
            object->AddAttribute(L"Title", CVariant(L"Object <" + std::to_wstring(o) + L"> & text"));
        }
    }
    return session;
}

std::string SavePackage(OCClassPropertySession& session)
{
    OCCompressionArchive archive;
    archive.NewArchive();
    if (XMLSaveAllUsedForksToArchive(&session, archive) < 0 || !archive.CloseArchive())
        return {};
    return archive.TakeMemory();
}

const std::string& Package()
{
    static const std::string bytes = [] {
        auto session = MakeSession();
        return SavePackage(*session);
    }();
    return bytes;
}

void BM_SavePackage(benchmark::State& state)
{
    auto session = MakeSession();
    size_t size = 0;
    for (auto _ : state) {
        std::string bytes = SavePackage(*session);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["package_MB"] = size / 1e6;
}
BENCHMARK(BM_SavePackage)->Unit(benchmark::kMillisecond);

// The package loaded into a new session.
std::shared_ptr<OCClassPropertySession> LoadPackage(benchmark::State& state)
{
    OCCompressionArchive archive;
    archive.OpenArchiveInMemory(Package());
    auto session = OCClassPropertySession::Create();
    if (XMLLoadAllForksFromArchive(session.get(), archive) < 0)
        state.SkipWithError("load failed");
    return session;
}

void BM_LoadPackage(benchmark::State& state)
{
    Package();
    for (auto _ : state) {
        auto session = LoadPackage(state);
        IClassProperty* doc = session->GetFork(L"document", false);
        benchmark::DoNotOptimize(doc);
        // Checking the result and freeing the loaded tree are not part of loading it.
        state.PauseTiming();
        if (!doc || CountTree(doc) != kExpected)
            state.SkipWithError("document fork incomplete");
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadPackage)->Unit(benchmark::kMillisecond);

// A load followed by what a document reader does next: every attribute read
// once (loaded strings are converted on their first read).
void BM_LoadAndReadPackage(benchmark::State& state)
{
    Package();
    for (auto _ : state) {
        auto session = LoadPackage(state);
        long read = 0;
        std::vector<IClassProperty*> pending{session->GetFork(L"document", false)};
        while (!pending.empty() && pending.back()) {
            auto* node = static_cast<OCClassProperty*>(pending.back());
            pending.pop_back();
            for (const auto& attribute : node->Attributes())
                read += !attribute.Value().IsEmpty();
            for (const auto& child : node->Children())
                pending.push_back(child.get());
        }
        state.PauseTiming();
        if (read != kAttributes)
            state.SkipWithError("attributes missing");
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndReadPackage)->Unit(benchmark::kMillisecond);

// The package's share of a load: open and inflate the fork entry.
void BM_ExtractForkOnly(benchmark::State& state)
{
    const std::string& bytes = Package();
    const std::string entry = XmlForkEntryName(L"document");
    for (auto _ : state) {
        OCCompressionArchive archive;
        archive.OpenArchiveInMemory(bytes);
        std::string xml;
        if (!archive.Extract(xml, entry))
            state.SkipWithError("extract failed");
        benchmark::DoNotOptimize(xml.data());
    }
}
BENCHMARK(BM_ExtractForkOnly)->Unit(benchmark::kMillisecond);

// The floor: inflate the fork entry with libzip and parse it with pugixml.
void BM_InflateAndParseOnly(benchmark::State& state)
{
    const std::string& bytes = Package();
    const std::string entry = XmlForkEntryName(L"document");
    size_t xmlSize = 0;
    for (auto _ : state) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &error);
        zip_stat_t st;
        zip_stat(za, entry.c_str(), 0, &st);
        std::string xml(st.size, '\0');
        zip_file_t* file = zip_fopen(za, entry.c_str(), 0);
        zip_fread(file, xml.data(), st.size);
        zip_fclose(file);
        zip_discard(za);
        zip_error_fini(&error);
        pugi::xml_document document;
        if (!document.load_buffer_inplace(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata))
            state.SkipWithError("parse failed");
        xmlSize = st.size;
        benchmark::DoNotOptimize(document.first_child());
        state.PauseTiming();
        if (CountDom(document.document_element()) != kExpected)
            state.SkipWithError("document incomplete");
        state.ResumeTiming();
    }
    state.counters["xml_MB"] = xmlSize / 1e6;
}
BENCHMARK(BM_InflateAndParseOnly)->Unit(benchmark::kMillisecond);

} // namespace
