// Opens arbitrary bytes as a legacy compound document and reads every stream,
// every sub-storage and the summary information.

#include "FuzzSeeds.h"
#include "platform/common/archive/OCFFStorage.h"

#include <cstddef>
#include <cstdint>
#include <string>

// libgsf leaks small blocks while it rejects a malformed directory or summary
// stream; full stacks let the suppressions name those two entry points
// instead of all of glib.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

void ReadAll(OCFFStorage& storage, int depth)
{
    std::string bytes;
    for (const std::wstring& name : storage.GetChildNames()) {
        if (storage.HasStorage(name)) {
            if (depth < 8)
                if (auto child = storage.OpenStorage(name))
                    ReadAll(*child, depth + 1);
        } else {
            storage.OpenStream(name, bytes);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OCFFStorage::SetStreamSizeLimit(8u << 20);
    OCFFStorage storage;
    const bool read = storage.OpenArchiveInMemory(std::string(reinterpret_cast<const char*>(data), size));
    vt::fuzz::SeedRead(read);
    if (!read)
        return 0;
    ReadAll(storage, 0);
    OCFFSummaryInfo info;
    storage.StorageSummaryInfo(info);
    return 0;
}
