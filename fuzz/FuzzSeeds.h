#pragma once
// Each harness says whether an input read as what it stands for. With
// VT_FUZZ_SEEDS_MUST_READ set (the tests run every harness over its own seeds
// that way, through FuzzSeedRunner.cpp), an input that does not read stops
// the run: a record change that leaves a seed unreadable would otherwise
// narrow the fuzzing unseen.

#include <cstdio>
#include <cstdlib>

namespace vt::fuzz {

inline void SeedRead(bool read)
{
    static const bool mustRead = std::getenv("VT_FUZZ_SEEDS_MUST_READ") != nullptr;
    if (mustRead && !read) {
        std::fputs("This input does not read: refresh the seed (fuzz/corpus).\n", stderr);
        std::abort();
    }
}

} // namespace vt::fuzz
