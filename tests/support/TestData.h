#pragma once
// Where the test data of the source tree lives. Only one unit knows the
// absolute path, so the compiler cache serves clones in other folders.

#include <filesystem>

namespace vt::test {

// The tests/data folder of the source tree.
std::filesystem::path TestDataDir();

} // namespace vt::test
