// Finding a document's missing picture by name in the resource-images tree
// (2,000 folders) and in the wizard-picture folders, as relinking a
// document with many missing pictures does once per picture.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/system/OCAppRegistry.h"

namespace fs = std::filesystem;

namespace {

// A private settings folder and a tree of 40 x 50 folders with the wanted file in the last one.
const fs::path& Tree()
{
    static const fs::path root = [] {
        const fs::path base = fs::temp_directory_path() / ("vt-bench-folders-" + std::to_string(::getpid()));
        fs::create_directories(base / "config");
        setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 50; ++j)
                fs::create_directories(base / "images" / ("set" + std::to_string(i)) / ("part" + std::to_string(j)));
        std::ofstream(base / "images" / "set39" / "part49" / "wanted.jpg") << "x";
        OCAppRegistry::Instance().GetRegistry(0)->Set(L"Directories", L"ResourceImages", OCFromPath(base / "images"));
        return base;
    }();
    return root;
}

void BM_LocateInResourceImages(benchmark::State& state)
{
    Tree();
    const bool present = state.range(0) != 0;
    for (auto _ : state) {
        fs::path name = present ? "C:\\old\\wanted.jpg" : "C:\\old\\missing.jpg";
        benchmark::DoNotOptimize(OrvelGDI::DocResource::LocateInResourceImages(name));
    }
}
BENCHMARK(BM_LocateInResourceImages)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_LocateInWizardImages(benchmark::State& state)
{
    Tree();
    for (auto _ : state) {
        fs::path name = "C:\\old\\missing.jpg";
        benchmark::DoNotOptimize(OrvelGDI::DocResource::LocateInWizardImages(name));
    }
}
BENCHMARK(BM_LocateInWizardImages)->Unit(benchmark::kMicrosecond);

} // namespace
