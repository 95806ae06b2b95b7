#include "tables/CalendarData.h"

#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CRGBColour.h"

#include <cwchar>
#include <vector>

using namespace OrvelGDI;

namespace {

std::unique_ptr<CColour> CloneOf(const std::unique_ptr<CColour>& colour)
{
    return colour ? colour->Clone() : nullptr;
}

bool SameColour(const std::unique_ptr<CColour>& a, const std::unique_ptr<CColour>& b)
{
    return (a == nullptr) == (b == nullptr) && (!a || *a == *b);
}

} // namespace

CalendarData::CalendarData()
    : dayColour(std::make_unique<CRGBColour>(0)), monthColour(std::make_unique<CRGBColour>(0)),
      datesColour(std::make_unique<CRGBColour>(0)), lineColour(std::make_unique<CRGBColour>(0)),
      bkColour(std::make_unique<CRGBColour>(0xFFFFFF)), metafileFill(std::make_unique<CFillNone>())
{
}

CalendarData::CalendarData(const CalendarData& other)
{
    *this = other;
}

CalendarData& CalendarData::operator=(const CalendarData& other)
{
    if (&other == this)
        return *this;
    wantLines = other.wantLines;
    backgroundStyle = other.backgroundStyle;
    backgroundFile = other.backgroundFile;
    monthFont = other.monthFont;
    dayFont = other.dayFont;
    datesFont = other.datesFont;
    styleName = other.styleName;
    dayColour = CloneOf(other.dayColour);
    monthColour = CloneOf(other.monthColour);
    datesColour = CloneOf(other.datesColour);
    lineColour = CloneOf(other.lineColour);
    bkColour = CloneOf(other.bkColour);
    metafileFill = other.metafileFill ? other.metafileFill->Clone() : nullptr;
    return *this;
}

CalendarData::~CalendarData() = default;

bool CalendarData::operator==(const CalendarData& other) const
{
    return wantLines == other.wantLines && backgroundStyle == other.backgroundStyle &&
           backgroundFile == other.backgroundFile && monthFont == other.monthFont && dayFont == other.dayFont &&
           datesFont == other.datesFont && styleName == other.styleName && SameColour(dayColour, other.dayColour) &&
           SameColour(monthColour, other.monthColour) && SameColour(datesColour, other.datesColour) &&
           SameColour(lineColour, other.lineColour) && SameColour(bkColour, other.bkColour) &&
           (metafileFill == nullptr) == (other.metafileFill == nullptr) &&
           (!metafileFill || *metafileFill == *other.metafileFill);
}

unsigned CalendarData::ParseHexColour(const std::wstring& digits)
{
    static const std::wstring kDigits = L"0123456789abcdef";
    unsigned value = 0;
    unsigned weight = 1;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, weight *= 16) {
        const size_t at = kDigits.find(*it);
        value += unsigned(at == std::wstring::npos ? 0 : at) * weight;
    }
    return value;
}

void CalendarData::Parse(const std::wstring& row)
{
    std::vector<std::wstring> fields;
    size_t start = 0;
    while (start < row.size()) {
        size_t end = row.find(L',', start);
        if (end == std::wstring::npos)
            end = row.size();
        if (end > start)
            fields.push_back(row.substr(start, end - start));
        start = end + 1;
    }
    auto number = [](const std::wstring& text) { return int(std::wcstol(text.c_str(), nullptr, 10)); };
    auto colour = [](const std::wstring& text) {
        // Stored as RRGGBB; the colour class keeps red in the low byte.
        const unsigned rgb = ParseHexColour(text);
        return std::make_unique<CRGBColour>(MakeRGB(rgb >> 16, rgb >> 8, rgb));
    };
    std::wstring* strings[] = {&backgroundFile, &monthFont, &dayFont, &datesFont};
    std::unique_ptr<CColour>* colours[] = {&dayColour, &monthColour, &datesColour, &lineColour, &bkColour};
    for (size_t i = 0; i < fields.size() && i < 11; ++i) {
        if (i == 0)
            backgroundStyle = number(fields[i]);
        else if (i <= 4)
            *strings[i - 1] = fields[i];
        else if (i <= 9)
            *colours[i - 5] = colour(fields[i]);
        else
            wantLines = number(fields[i]) != 0;
    }
}
