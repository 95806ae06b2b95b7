#include "platform/story/CGlyphAtts.h"

#include "platform/common/OCStringConv.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CAttsDelta.h"
#include "platform/story/CColorAtt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace Story {

namespace {

void TakeInt(const CAttsDelta& change, int number, int& value, int low, int high)
{
    if (const CVariant* v = change.Get(number); v && v->IsInteger())
        value = int(std::clamp<int64_t>(v->ToInt64(), low, high));
}

void TakeBool(const CAttsDelta& change, int number, bool& value)
{
    if (const CVariant* v = change.Get(number); v && v->IsInteger())
        value = v->ToInt64() != 0;
}

} // namespace

void CGlyphAtts::Apply(const CAttsDelta& change)
{
    // Sizes outside what a font can be drawn at are pulled into range
    // rather than refused, so a damaged value never stops composition.
    TakeInt(change, GlyphAttNo::kSize, sizeHundredths, 50, 160000);
    TakeInt(change, GlyphAttNo::kTracking, trackingThousandths, -500, 5000);
    TakeInt(change, GlyphAttNo::kBaselineShift, baselineShiftHundredths, -160000, 160000);
    TakeInt(change, GlyphAttNo::kPosition, position, kNormal, kSubscript);
    TakeInt(change, GlyphAttNo::kCaps, caps, kAsTyped, kSmallCaps);
    TakeInt(change, GlyphAttNo::kSkew, skewTenths, -600, 600);
    TakeBool(change, GlyphAttNo::kBold, bold);
    TakeBool(change, GlyphAttNo::kItalic, italic);
    TakeBool(change, GlyphAttNo::kUnderline, underline);
    TakeBool(change, GlyphAttNo::kStrikeOut, strikeOut);
    TakeBool(change, GlyphAttNo::kHidden, hidden);
    TakeBool(change, GlyphAttNo::kBadGlyph, badGlyph);
    TakeBool(change, GlyphAttNo::kObjectWrapTopBottom, objectWrapTopBottom);
    TakeBool(change, GlyphAttNo::kFloatingAsIcon, floatingAsIcon);
    TakeBool(change, GlyphAttNo::kObjectAsIcon, objectAsIcon);
    if (const CVariant* v = change.Get(GlyphAttNo::kFontName); v && v->GetStringPtr() && !v->GetStringPtr()->empty())
        fontName = *v->GetStringPtr();
    if (const CVariant* v = change.Get(GlyphAttNo::kLanguage); v && v->GetStringPtr())
        language = OCToUtf8(*v->GetStringPtr());
    if (const auto* colour = dynamic_cast<const CColorAtt*>(change.GetAtt(GlyphAttNo::kColour)))
        rgb = colour->GetRGB();
}

bool CGlyphAtts::operator==(const CGlyphAtts& o) const
{
    return std::tie(fontName, language, sizeHundredths, trackingThousandths, baselineShiftHundredths, position, caps, skewTenths,
                    bold, italic, underline, strikeOut, hidden, badGlyph, objectWrapTopBottom, floatingAsIcon, objectAsIcon, rgb)
           == std::tie(o.fontName, o.language, o.sizeHundredths, o.trackingThousandths, o.baselineShiftHundredths,
                       o.position, o.caps, o.skewTenths, o.bold, o.italic, o.underline, o.strikeOut, o.hidden, o.badGlyph,
                       o.objectWrapTopBottom, o.floatingAsIcon, o.objectAsIcon, o.rgb);
}

double CGlyphAtts::BaselineShiftIn(int unitsPerInch) const
{
    // Superscripts rise a third of the size, subscripts fall a seventh.
    double shift = baselineShiftHundredths;
    if (position == kSuperscript)
        shift += sizeHundredths * 0.33;
    else if (position == kSubscript)
        shift -= sizeHundredths * 0.14;
    return shift / 7200.0 * unitsPerInch;
}

double CGlyphAtts::SkewSlope() const
{
    return std::tan(skewTenths * std::numbers::pi / 1800.0);
}

} // namespace Story
