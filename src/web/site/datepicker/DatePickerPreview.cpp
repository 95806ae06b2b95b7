#include "web/site/datepicker/DatePickerPreview.h"

#include "platform/common/OCResString.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "web/site/datepicker/WebDatePickerSiteInfo.h"

#include <string>

namespace {

using Colour = WebDatePickerSiteInfo::Colour;

// The defaults of a record: what an empty colour is drawn in.
const OrvelGDI::CRGBColour kFallbacks[WebDatePickerSiteInfo::kColourCount] = {
    OrvelGDI::CRGBColour(0x222222), OrvelGDI::CRGBColour(0xCCCCCC), OrvelGDI::CRGBColour(0xFFFFFF),
    OrvelGDI::CRGBColour(0x555555), OrvelGDI::CRGBColour(0xE6E6E6), OrvelGDI::CRGBColour(0x212121),
    OrvelGDI::CRGBColour(0xDADADA)};

const OrvelGDI::CColour& ColourOf(const WebDatePickerSiteInfo& info, Colour which)
{
    const OrvelGDI::CColour* colour = info.GetColour(which);
    return colour ? *colour : kFallbacks[which];
}

// January 2014 began on a Wednesday: day d sits in week (d + 1) / 7,
// column (d + 1) % 7 of a week from Monday.
constexpr int kFirstColumn = 2;

} // namespace

OrvelGDI::CGDIFont CreatePreviewFont(const OrvelGDI::CRenderContext& rc, double scale)
{
    return OrvelGDI::CGDIFont(L"Sans", 12 * scale * rc.OneLogicalPixel(), true);
}

void DrawDatePickerPreview(const WebDatePickerSiteInfo& info, OrvelGDI::CRenderContext& rc)
{
    using namespace OrvelGDI;
    const double px = rc.OneLogicalPixel();
    const double left = 2 * px, top = 2 * px;
    const double right = (rc.GetWidth() - 2) * px, bottom = (rc.GetHeight() - 2) * px;
    if (right <= left || bottom <= top)
        return;
    auto fill = [&rc](const CColour& colour, double l, double t, double r, double b) {
        rc.PushBrush(CGDIBrush(colour));
        rc.Rectangle(l, t, r, b);
        rc.PopBrush();
    };
    auto text = [&rc](const CGDIFont& font, const CColour& colour, const O2DDblRect& box, const std::wstring& s) {
        rc.PushBrush(CGDIBrush(colour));
        rc.DrawStringCentred(font, box, s);
        rc.PopBrush();
    };
    const CGDIFont font = CreatePreviewFont(rc, 1);
    fill(ColourOf(info, Colour::kCalendarBg), left, top, right, bottom);

    // The header band with its buttons and title.
    const double hl = left + 5 * px, ht = top + 5 * px, hr = right - 5 * px, hb = ht + 25 * px;
    rc.PushPen(CGDIPen(ColourOf(info, Colour::kHeaderText), px));
    fill(ColourOf(info, Colour::kHeaderBg), hl, ht, hr, hb);
    rc.PopPen();
    const double middle = (ht + hb) / 2;
    const CRGBColour black(0x000000);
    for (int side = 0; side < 2; ++side) {
        const double cx = side == 0 ? hl + 9 * px : hr - 9 * px;
        rc.PushBrush(CGDIBrush(black));
        rc.Ellipse(cx - 5 * px, middle - 5 * px, cx + 5 * px, middle + 5 * px);
        rc.PopBrush();
        // The arrow points away from the title.
        const double tip = side == 0 ? cx - 3 * px : cx + 3 * px;
        const double back = side == 0 ? cx + 2 * px : cx - 2 * px;
        const O2DDblPoint arrow[3] = {{tip, middle}, {back, middle - 3 * px}, {back, middle + 3 * px}};
        const size_t count = 3;
        rc.PushBrush(CGDIBrush(ColourOf(info, Colour::kHeaderBg)));
        rc.PolyPolygon(arrow, &count, 1);
        rc.PopBrush();
    }
    text(font, ColourOf(info, Colour::kHeaderText), O2DDblRect(hl + 20 * px, ht, hr - 20 * px, hb),
         OCResString::TextOr(7500, L"January 2014"));

    // The weekday row, then the days in cells of seven columns.
    const double cellWidth = (hr - hl) / 7;
    const double rowHeight = 20 * px;
    const wchar_t* const days[7] = {L"Mo", L"Tu", L"We", L"Th", L"Fr", L"Sa", L"Su"};
    const double weekTop = hb + 4 * px;
    for (int c = 0; c < 7; ++c)
        text(font, ColourOf(info, Colour::kHeaderText),
             O2DDblRect(hl + c * cellWidth, weekTop, hl + (c + 1) * cellWidth, weekTop + rowHeight),
             OCResString::TextOr(7501 + static_cast<unsigned>(c), days[c]));
    auto cell = [&](int day, const CColour& ground, const CColour& ink) {
        const int slot = day - 1 + kFirstColumn;
        const double l = hl + (slot % 7) * cellWidth + px, t = weekTop + (1 + slot / 7) * rowHeight + px;
        const O2DDblRect box(l, t, l + cellWidth - 2 * px, t + rowHeight - 2 * px);
        fill(ground, box.left, box.top, box.right, box.bottom);
        text(font, ink, box, std::to_wstring(day));
    };
    for (int day = 1; day <= 14; ++day)
        cell(day, ColourOf(info, Colour::kItemBg), ColourOf(info, Colour::kItemText));
    cell(2, ColourOf(info, Colour::kSelectionBg), ColourOf(info, Colour::kSelectionText));
    cell(11, ColourOf(info, Colour::kCalendarBg), ColourOf(info, Colour::kSelectionText));
}
