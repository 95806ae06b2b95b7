// Number lists stored as text (matrices, mesh coordinates): what reads back
// and what is refused, for texts short and long.
#include "platform/geometry/O2DNumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NumberText, ReadsWhatItWritesAndRefusesDamagedTexts)
{
    struct Case {
        std::wstring text;
        int count;
        bool ok;
    };
    const Case cases[] = {
        {L"1 0 0 1 7200 -3600.5", 6, true},
        {L"  1   2  ", 2, true},
        {L"1 2", 3, false},          // too few
        {L"1 2 3", 2, false},        // left over
        {L"1 x", 2, false},          // not a number
        {L"1 inf", 2, false},        // not finite
        {L"1 \u00e9", 2, false},     // not ASCII
        {std::wstring(L"1 ") + wchar_t(0x10031), 2, false},
        {L"", 0, true},
    };
    for (const Case& c : cases) {
        std::vector<double> values(static_cast<size_t>(c.count) + 1);
        EXPECT_EQ(O2DNumberText::Parse(c.text, values.data(), c.count), c.ok)
            << std::string(c.text.begin(), c.text.end());
    }

    // A text longer than any matrix (a fine mesh's coordinates).
    std::vector<double> many(200);
    for (size_t i = 0; i < many.size(); ++i)
        many[i] = i * 1234.5678 - 99999.0;
    const std::wstring text = O2DNumberText::Format(many.data(), static_cast<int>(many.size()));
    ASSERT_GT(text.size(), 1000u);
    std::vector<double> back(many.size());
    ASSERT_TRUE(O2DNumberText::Parse(text, back.data(), static_cast<int>(back.size())));
    EXPECT_EQ(back, many);
    EXPECT_FALSE(O2DNumberText::Parse(text + L" \u00e9", back.data(), static_cast<int>(back.size())));
}

} // namespace
