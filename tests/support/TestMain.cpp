// Every test program runs with its settings, data and cache folders in a
// private temporary folder, so no test reads or writes the user's own. An
// error-level log entry (a broken contract among them) fails the running test.

#include "platform/kernel/diagnostics/Diagnostics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    vt::test::TempDir home;
    const auto set = [&](const char* var, const char* sub) {
        auto dir = home.Path() / sub;
        std::filesystem::create_directories(dir);
        setenv(var, dir.c_str(), 1);
    };
    set("XDG_CONFIG_HOME", "config");
    set("XDG_DATA_HOME", "data");
    set("XDG_CACHE_HOME", "cache");
    set("HOME", "home");
    Diagnostics::SetStrictContracts(true);
    Diagnostics::SetSink([](Diagnostics::Level level, Diagnostics::Category category, std::string_view message) {
        if (level == Diagnostics::Level::Error)
            ADD_FAILURE() << Diagnostics::CategoryName(category) << ": " << message;
        else if (level == Diagnostics::Level::Warning)
            std::fprintf(stderr, "%s: %.*s\n", Diagnostics::CategoryName(category), int(message.size()), message.data());
    });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
