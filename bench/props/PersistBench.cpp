// Throughput of the persistence layer on document-sized input: a property
// tree of a few hundred pages to and from XML, and an object archive of many
// small records.

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/CObject.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCPropertyXml.h"

#include <benchmark/benchmark.h>

namespace {

// About what a page of a site holds: objects with a dozen values each.
std::shared_ptr<OCClassPropertySession> MakeDocument(int pages)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* doc = session->GetFork(L"document", true);
    for (int p = 0; p < pages; ++p) {
        IClassProperty* page = doc->AddProperty(L"Page");
        page->AddAttribute(L"Name", CVariant(L"Page " + std::to_wstring(p)));
        for (int o = 0; o < 40; ++o) {
            IClassProperty* obj = page->AddProperty(IClassProperty::ITEM_TAG);
            obj->AddAttribute(OCClassPropertySession::CLASS_TAG, CVariant(L"QuickShape"));
            obj->AddAttribute(L"Left", CVariant(int32_t(o * 7200)));
            obj->AddAttribute(L"Top", CVariant(int32_t(p * 72000)));
            obj->AddAttribute(L"Width", CVariant(int32_t(144000)));
            obj->AddAttribute(L"Height", CVariant(int32_t(72000)));
            obj->AddAttribute(L"Fill", CVariant(uint32_t(0xFF336699)));
            obj->AddAttribute(L"Visible", CVariant(true));
            obj->AddAttribute(L"Opacity", CVariant(0.75));
            obj->AddAttribute(L"Title", CVariant(L"Shape <" + std::to_wstring(o) + L">"));
            obj->AddProperty(L"Outline")->AddAttribute(
                L"Points", CVariant(std::vector<CVariantPoint>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
        }
    }
    return session;
}

void BM_PropertyTreeToXml(benchmark::State& state)
{
    auto session = MakeDocument(static_cast<int>(state.range(0)));
    auto* root = static_cast<OCClassProperty*>(session->GetFork(L"document", false));
    std::string xml;
    std::wstring error;
    for (auto _ : state) {
        OCPropertyXml::Write(*root, xml, nullptr, error);
        benchmark::DoNotOptimize(xml.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_PropertyTreeToXml)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_PropertyTreeFromXml(benchmark::State& state)
{
    auto session = MakeDocument(static_cast<int>(state.range(0)));
    std::string xml;
    std::wstring error;
    OCPropertyXml::Write(*static_cast<OCClassProperty*>(session->GetFork(L"document", false)), xml, nullptr, error);
    for (auto _ : state) {
        auto tree = OCPropertyXml::Read(xml, session.get(), error);
        benchmark::DoNotOptimize(tree.get());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_PropertyTreeFromXml)->Arg(300)->Unit(benchmark::kMillisecond);

class BenchRecord : public CObject {
    VT_DECLARE_SERIAL(BenchRecord)
public:
    void Serialize(CArchive& ar) override
    {
        int version = 3;
        OCFF::SerializeSchema(ar, version);
        OCFF::Serialize(ar, left);
        OCFF::Serialize(ar, top);
        OCFF::SerializeAsBool(ar, visible);
        OCFF::Serialize(ar, name);
    }
    int32_t left = 7200, top = 14400;
    bool visible = true;
    std::wstring name = L"Shape name";
};
VT_IMPLEMENT_SERIAL(BenchRecord, CObject, VERSIONABLE_SCHEMA | 10)

void BM_ArchiveRecords(benchmark::State& state)
{
    CRuntimeClass::Register(RUNTIME_CLASS(BenchRecord));
    std::vector<BenchRecord> records(static_cast<size_t>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        CMemFile out;
        CArchive store(&out, CArchive::store);
        for (auto& r : records)
            store << &r;
        store.Close();
        CMemFile in(out.Detach());
        bytes = in.GetLength();
        CArchive load(&in, CArchive::load);
        for (size_t i = 0; i < records.size(); ++i)
            delete load.ReadObject();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ArchiveRecords)->Arg(12000)->Unit(benchmark::kMillisecond);

} // namespace
