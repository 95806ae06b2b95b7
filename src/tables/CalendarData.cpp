#include "tables/CalendarData.h"

#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CRGBColour.h"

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
