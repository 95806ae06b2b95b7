#include "support/TestData.h"

namespace vt::test {

std::filesystem::path TestDataDir()
{
    return VT_TEST_DATA;
}

} // namespace vt::test
