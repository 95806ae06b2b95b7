// The date-picker page's painted sample month shows the record's colours
// where the calendar uses them, falls back to the default for a colour the
// record lacks, and ignores the record's own font.
#include "web/site/datepicker/DatePickerPreview.h"
#include "web/site/datepicker/WebDatePickerSiteInfo.h"

#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using OrvelGDI::CAlphaBitmapRC;

std::vector<uint32_t> Paint(const WebDatePickerSiteInfo& info)
{
    CAlphaBitmapRC rc(240, 190);
    rc.Clear(0);
    DrawDatePickerPreview(info, rc);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 190; ++y)
        for (int x = 0; x < 240; ++x)
            pixels.push_back(rc.GetPixel(x, y));
    return pixels;
}

std::map<uint32_t, int> Count(const std::vector<uint32_t>& pixels)
{
    std::map<uint32_t, int> counts;
    for (uint32_t p : pixels)
        ++counts[p];
    return counts;
}

TEST(DatePickerPreview, EachPartShowsInItsColourAndTheFontSettingsDoNotMatter)
{
    WebDatePickerSiteInfo info;
    // COLORREF values: 0x00BBGGRR.
    info.SetColour(WebDatePickerSiteInfo::kCalendarBg, std::make_unique<OrvelGDI::CRGBColour>(0x0000FF));
    info.SetColour(WebDatePickerSiteInfo::kHeaderBg, std::make_unique<OrvelGDI::CRGBColour>(0x00FF00));
    info.SetColour(WebDatePickerSiteInfo::kItemBg, std::make_unique<OrvelGDI::CRGBColour>(0xFF0000));
    info.SetColour(WebDatePickerSiteInfo::kSelectionBg, std::make_unique<OrvelGDI::CRGBColour>(0x00FFFF));
    const std::vector<uint32_t> pixels = Paint(info);
    std::map<uint32_t, int> counts = Count(pixels);
    EXPECT_EQ(pixels[0], 0u) << "the 2-pixel inset is left alone";
    EXPECT_EQ(pixels[3 * 240 + 3], 0xFFFF0000u) << "the calendar's ground";
    EXPECT_GT(counts[0xFF00FF00u], 240 * 5) << "the header band";
    EXPECT_GT(counts[0xFF0000FFu], 14 * 100) << "the day cells";
    EXPECT_GT(counts[0xFFFFFF00u], 100) << "day 2 hovered";
    EXPECT_LT(counts[0xFFFFFF00u], counts[0xFF0000FFu] / 8) << "one cell only";
    EXPECT_GT(counts[0xFF000000u], 2 * 25) << "the two round buttons, less their arrows";

    WebDatePickerSiteInfo fonts(info);
    fonts.SetFontFace(L"DejaVu Serif");
    fonts.SetFontSize(30);
    EXPECT_EQ(Paint(fonts), pixels);

    WebDatePickerSiteInfo lacking(info);
    lacking.SetColour(WebDatePickerSiteInfo::kItemBg, nullptr);
    counts = Count(Paint(lacking));
    EXPECT_EQ(counts[0xFF0000FFu], 0);
    EXPECT_GT(counts[0xFFE6E6E6u], 14 * 100) << "a lacking colour is drawn in its default";
}

} // namespace
