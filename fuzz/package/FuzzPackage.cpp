// Opens arbitrary bytes as a package held in memory and reads every entry,
// as bytes, as text and through the pattern search.

#include "FuzzSeeds.h"
#include "platform/common/archive/OCCompressionArchive.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Keep single inputs from asking for more memory than the fuzzer allows.
    OCCompressionArchive::SetEntrySizeLimit(8u << 20);
    OCCompressionArchive archive;
    if (!archive.OpenArchiveInMemory(std::string(reinterpret_cast<const char*>(data), size))) {
        vt::fuzz::SeedRead(false);
        return 0;
    }
    std::string bytes;
    std::wstring text;
    bool read = true;
    for (const std::string& name : archive.ListEntries()) {
        read = archive.Extract(bytes, name) && read;
        archive.Extract(text, name);
        std::uint64_t length = 0;
        archive.GetFileSize(name, length);
    }
    vt::fuzz::SeedRead(read);
    for (int i = archive.FindNext("*"); i >= 0; i = archive.FindNext("*", i))
        archive.FileExists(archive.GetMatchName());
    archive.CloseArchive();
    return 0;
}
