#pragma once
// Compares two saved documents and, when they differ, shows where.
#include "CommandTestDoc.h"

#include <gtest/gtest.h>

namespace vt::test {

inline ::testing::AssertionResult SameSaved(const std::string& now, const std::string& expected)
{
    if (now == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << FirstDifference(now, expected);
}

} // namespace vt::test
