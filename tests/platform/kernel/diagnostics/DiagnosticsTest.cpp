#include "platform/kernel/diagnostics/Diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Entry {
    Diagnostics::Level level;
    Diagnostics::Category category;
    std::string message;
};

// Collects the entries logged while it lives, instead of the test main's sink.
class Capture {
public:
    Capture()
    {
        m_previous = Diagnostics::SetSink([this](Diagnostics::Level l, Diagnostics::Category c, std::string_view m) {
            entries.push_back({l, c, std::string(m)});
        });
    }
    ~Capture()
    {
        Diagnostics::SetSink(m_previous);
        Diagnostics::SetStrictContracts(true);
    }
    std::vector<Entry> entries;

private:
    Diagnostics::Sink m_previous;
};

int Checked(int value)
{
    VT_CONTRACT(value > 0);
    return value;
}

} // namespace

TEST(Diagnostics, LogReachesTheSinkWithItsCategory)
{
    Capture capture;
    Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Files, "cannot read x");
    ASSERT_EQ(capture.entries.size(), 1u);
    EXPECT_EQ(capture.entries[0].level, Diagnostics::Level::Warning);
    EXPECT_EQ(capture.entries[0].category, Diagnostics::Category::Files);
    EXPECT_EQ(capture.entries[0].message, "cannot read x");
}

TEST(Diagnostics, BrokenContractLogsOnceUnlessStrict)
{
    Capture capture;
    EXPECT_EQ(Checked(3), 3);
    EXPECT_TRUE(capture.entries.empty());

    // Strict (as in the tests): every breach is an error.
    Checked(-1);
    Checked(-2);
    ASSERT_EQ(capture.entries.size(), 2u);
    EXPECT_EQ(capture.entries[0].level, Diagnostics::Level::Error);
    EXPECT_EQ(capture.entries[0].category, Diagnostics::Category::Contract);
    EXPECT_NE(capture.entries[0].message.find("value > 0"), std::string::npos);

    // A user's build: the place has reported already, so it stays quiet.
    Diagnostics::SetStrictContracts(false);
    Checked(-3);
    EXPECT_EQ(capture.entries.size(), 2u);
}
