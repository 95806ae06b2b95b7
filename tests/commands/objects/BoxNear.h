#pragma once
// Compares two boxes side by side within a tolerance.
#include "platform/geometry/CRect.h"

#include <gtest/gtest.h>

namespace vt::test {

inline void ExpectNear(const CRect& a, const CRect& b, int32_t tolerance)
{
    EXPECT_NEAR(a.left, b.left, tolerance);
    EXPECT_NEAR(a.top, b.top, tolerance);
    EXPECT_NEAR(a.right, b.right, tolerance);
    EXPECT_NEAR(a.bottom, b.bottom, tolerance);
}

} // namespace vt::test
