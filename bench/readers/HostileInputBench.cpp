// Readers against inputs built to make them work hard, at 1, 10 and 100 times
// a base size: the time must grow no faster than the input (or the input be
// refused at once). Each case also runs once in a child process, whose peak
// resident memory above what it started with is the "peak_MB" counter.

#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/archive/OCFFStorage.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/config/OCPropertyFile.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/common/props/OCPropertyXml.h"

#include <benchmark/benchmark.h>
#include <gsf/gsf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A line of /proc/self/status, in KiB.
long StatusKiB(const char* field)
{
    long value = -1;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, field, length) == 0)
                value = std::atol(line + length);
        std::fclose(f);
    }
    return value;
}

// Peak resident memory of one run of `work` above what it started with, in
// MiB: measured in a child, whose peak is reset to its resident size first.
double PeakMiB(const std::function<void()>& work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        const long before = StatusKiB("VmRSS:");
        work();
        const long grown = StatusKiB("VmHWM:") - before;
        if (write(pipeEnds[1], &grown, sizeof grown) != sizeof grown)
            _exit(1);
        _exit(0);
    }
    close(pipeEnds[1]);
    long grown = -1;
    if (child < 0 || read(pipeEnds[0], &grown, sizeof grown) != sizeof grown)
        grown = -1024;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return static_cast<double>(grown) / 1024.0;
}

void Run(benchmark::State& state, const std::function<void()>& work)
{
    for (auto _ : state)
        work();
    state.counters["peak_MB"] = PeakMiB(work);
}

// One element with n attributes whose type list names them in reverse order;
// with `repeat`, half the names repeat earlier ones.
std::string ManyAttributes(int n, bool repeat)
{
    std::string xml = "<a";
    const int names = repeat ? n / 2 : n;
    for (int i = 0; i < n; ++i)
        xml += " K" + std::to_string(i % names) + "=\"" + std::to_string(i) + "\"";
    xml += " vt.t=\"";
    for (int i = names - 1; i >= 0; --i)
        xml += "K" + std::to_string(i) + ":i4 ";
    xml += "\"/>";
    return xml;
}

void BM_XmlAttributes(benchmark::State& state)
{
    const std::string xml = ManyAttributes(static_cast<int>(state.range(0)) * 1000, state.range(1) != 0);
    Run(state, [&] {
        std::string text = xml;
        std::wstring error;
        auto tree = OCPropertyXml::ReadInPlace(text, nullptr, error);
        if (!tree || tree->Attributes().empty())
            std::abort();
        benchmark::DoNotOptimize(tree);
    });
    state.SetBytesProcessed(static_cast<int64_t>(xml.size()) * state.iterations());
}
BENCHMARK(BM_XmlAttributes)->ArgsProduct({{1, 10, 100}, {0, 1}})->ArgNames({"x1000_attrs", "repeat"})
    ->Unit(benchmark::kMillisecond);

// The package of one compressed entry listed n times in its directory.
std::string SharedEntries(int n)
{
    OCCompressionArchive writer;
    writer.NewArchive(true);
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "<a/>";
    writer.AddFile("e00000.xml", std::string_view(text));
    writer.CloseArchive();
    const std::string zip = writer.TakeMemory();
    const size_t central = zip.find("PK\x01\x02");
    const size_t end = zip.find("PK\x05\x06");
    const std::string record = zip.substr(central, end - central);
    std::string directory;
    char name[8];
    for (int i = 0; i < n; ++i) {
        std::string copy = record;
        std::snprintf(name, sizeof name, "%05d", i);
        std::memcpy(&copy[47], name, 5);
        directory += copy;
    }
    std::string tail = zip.substr(end);
    const uint16_t count = static_cast<uint16_t>(n);
    const uint32_t size = static_cast<uint32_t>(directory.size());
    std::memcpy(&tail[8], &count, 2);
    std::memcpy(&tail[10], &count, 2);
    std::memcpy(&tail[12], &size, 4);
    return zip.substr(0, central) + directory + tail;
}

void BM_PackageSharedEntries(benchmark::State& state)
{
    const std::string bytes = SharedEntries(static_cast<int>(state.range(0)) * 100);
    Run(state, [&] {
        OCAttributesMgr mgr;
        if (OCLoadPropertyBytes(bytes, mgr))
            std::abort();
    });
    state.counters["package_KB"] = static_cast<double>(bytes.size()) / 1024;
}
BENCHMARK(BM_PackageSharedEntries)->Arg(1)->Arg(10)->Arg(100)->ArgName("x100_entries")->Unit(benchmark::kMillisecond);

// A settings package with n forks besides its document that nothing names.
std::string UnnamedForks(int n)
{
    OCAttributesMgr settings;
    settings.Set(L"Kept", 1);
    OCCompressionArchive in;
    in.OpenArchiveInMemory(OCSavePropertyBytes(settings));
    OCCompressionArchive out;
    out.NewArchive(true);
    std::string bytes;
    for (const std::string& entry : in.ListEntries())
        if (in.Extract(bytes, entry))
            out.AddBinary(entry, std::move(bytes));
    std::string fork;
    for (int i = 0; i < 2000; ++i)
        fork += "<n a=\"" + std::to_string(i) + "\"/>";
    fork = "<f>" + fork + "</f>";
    for (int i = 0; i < n; ++i)
        out.AddFile("extra" + std::to_string(i) + ".xml", std::string_view(fork));
    out.CloseArchive();
    return out.TakeMemory();
}

void BM_PackageUnnamedForks(benchmark::State& state)
{
    const std::string bytes = UnnamedForks(static_cast<int>(state.range(0)) * 10);
    Run(state, [&] {
        OCAttributesMgr mgr;
        if (!OCLoadPropertyBytes(bytes, mgr) || mgr.GetInt(L"Kept", 0) != 1)
            std::abort();
    });
    state.counters["package_KB"] = static_cast<double>(bytes.size()) / 1024;
}
BENCHMARK(BM_PackageUnnamedForks)->Arg(1)->Arg(10)->Arg(100)->ArgName("x10_forks")->Unit(benchmark::kMillisecond);

// A compound document of n streams, at most `family` of them in one storage
// (the rest in sub-storages of that many), or all side by side.
std::string Siblings(int n, int family = 0)
{
    gsf_init();
    GsfOutput* sink = gsf_output_memory_new();
    GsfOutfile* ole = gsf_outfile_msole_new(sink);
    const auto write = [](GsfOutfile* parent, int i) {
        GsfOutput* stream = gsf_outfile_new_child(parent, ("stream" + std::to_string(i)).c_str(), FALSE);
        gsf_output_write(stream, 4, reinterpret_cast<const guint8*>("data"));
        gsf_output_close(stream);
        g_object_unref(stream);
    };
    for (int i = 0; i < n;) {
        if (family <= 0 || n <= family) {
            write(ole, i++);
            continue;
        }
        GsfOutput* folder = gsf_outfile_new_child(ole, ("folder" + std::to_string(i)).c_str(), TRUE);
        for (int k = 0; k < family && i < n; ++k)
            write(GSF_OUTFILE(folder), i++);
        gsf_output_close(folder);
        g_object_unref(folder);
    }
    gsf_output_close(GSF_OUTPUT(ole));
    g_object_unref(ole);
    std::string bytes(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink))),
                      static_cast<size_t>(gsf_output_size(sink)));
    g_object_unref(sink);
    return bytes;
}

// Every stream of the document read by name, or the refusal of one whose
// directory is too large.
void BM_CompoundSiblings(benchmark::State& state)
{
    const std::string bytes = Siblings(static_cast<int>(state.range(0)));
    bool refused = false;
    Run(state, [&] {
        OCFFStorage storage;
        refused = !storage.OpenArchiveInMemory(bytes);
        std::string data;
        for (const std::wstring& name : storage.GetChildNames())
            if (!storage.HasStorage(name) && !storage.OpenStream(name, data))
                std::abort();
    });
    state.counters["refused"] = refused;
}
BENCHMARK(BM_CompoundSiblings)->Arg(80)->Arg(800)->Arg(8000)->Arg(20000)->ArgName("streams")
    ->Unit(benchmark::kMillisecond);

// The same number of streams in storages of at most 800 children each, every
// storage opened and every stream read.
void BM_CompoundFamilies(benchmark::State& state)
{
    const std::string bytes = Siblings(static_cast<int>(state.range(0)), 800);
    Run(state, [&] {
        OCFFStorage storage;
        if (!storage.OpenArchiveInMemory(bytes))
            std::abort();
        std::string data;
        for (const std::wstring& name : storage.GetChildNames()) {
            if (auto inner = storage.OpenStorage(name)) {
                for (const std::wstring& child : inner->GetChildNames())
                    if (!inner->OpenStream(child, data))
                        std::abort();
            } else if (!storage.OpenStream(name, data)) {
                std::abort();
            }
        }
    });
}
BENCHMARK(BM_CompoundFamilies)->Arg(80)->Arg(800)->Arg(8000)->ArgName("streams")->Unit(benchmark::kMillisecond);

} // namespace
