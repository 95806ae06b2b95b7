#include "app/ShellTools.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellTools, RunsProgramsWithoutAShell)
{
    EXPECT_TRUE(ShellTools::Run({"true"}));
    EXPECT_FALSE(ShellTools::Run({"false"}));
    EXPECT_FALSE(ShellTools::Run({"no-such-program-vt"}));
    EXPECT_FALSE(ShellTools::Run({}));
    // Arguments reach the program as they are: no shell expands them.
    EXPECT_TRUE(ShellTools::Run({"test", "$HOME", "=", "$HOME"}));
    EXPECT_FALSE(ShellTools::Run({"test", "a;b", "=", "a"}));
}

} // namespace
