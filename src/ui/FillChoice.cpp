#include "ui/FillChoice.h"

#include "platform/graphics/CColourIntPair.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyConical.h"
#include "platform/graphics/CTransparencyEllipse.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyLinear.h"
#include "platform/graphics/CTransparencyNone.h"
#include "ui/OpacityPercentToByte.h"

#include <algorithm>

namespace {

FillChoice::Kind KindOf(const OrvelGDI::CFill& fill)
{
    using namespace OrvelGDI;
    if (fill.IsNone())
        return FillChoice::kNone;
    // A picture fill is a kind of blend: asked first.
    if (dynamic_cast<const CFillBitmap*>(&fill))
        return FillChoice::kPicture;
    if (dynamic_cast<const CFillConical*>(&fill))
        return FillChoice::kConical;
    if (dynamic_cast<const CFillEllipse*>(&fill))
        return FillChoice::kElliptical;
    if (dynamic_cast<const CFillLinear*>(&fill))
        return FillChoice::kLinear;
    return fill.IsSolid() ? FillChoice::kFlat : FillChoice::kPicture;
}

std::unique_ptr<OrvelGDI::CColour> MakeColour(uint32_t colour, bool grey)
{
    if (grey)
        return std::make_unique<OrvelGDI::CMonoColour>(static_cast<uint8_t>(colour & 0xFF));
    return std::make_unique<OrvelGDI::CRGBColour>(colour & 0xFFFFFF);
}

std::unique_ptr<OrvelGDI::CFillGradient> NewBlend(FillChoice::Kind kind, bool transparency)
{
    using namespace OrvelGDI;
    switch (kind) {
    case FillChoice::kLinear:
        return transparency ? std::unique_ptr<CFillGradient>(new CTransparencyLinear) : std::make_unique<CFillLinear>();
    case FillChoice::kElliptical:
        return transparency ? std::unique_ptr<CFillGradient>(new CTransparencyEllipse)
                            : std::make_unique<CFillEllipse>();
    default:
        return transparency ? std::unique_ptr<CFillGradient>(new CTransparencyConical)
                            : std::make_unique<CFillConical>();
    }
}

} // namespace

int FillChoice::PercentOfColour(uint32_t grey)
{
    const int clear = 255 - static_cast<int>(grey & 0xFF);
    return (clear * 100 + 127) / 255;
}

uint32_t FillChoice::ColourOfPercent(int percent)
{
    const uint32_t level = static_cast<uint32_t>(255 - OpacityPercentToByte(std::clamp(percent, 0, 100)));
    return level | level << 8 | level << 16;
}

FillChoice FillChoice::Of(const OrvelGDI::CFill* fill, bool transparency)
{
    FillChoice choice(transparency);
    // A transparency starts clear to opaque, a fill white to black.
    if (transparency) {
        choice.start = ColourOfPercent(100);
        choice.end = ColourOfPercent(0);
    }
    if (!fill)
        return choice;
    choice.kind = KindOf(*fill);
    choice.m_originalKind = choice.kind;
    choice.m_original = fill->Clone();
    if (choice.kind == kFlat) {
        choice.start = static_cast<const OrvelGDI::CFillSolid*>(fill)->GetColour().GetRGB() & 0xFFFFFF;
    } else if (choice.kind != kNone && choice.kind != kPicture) {
        const auto& blend = static_cast<const OrvelGDI::CFillGradient&>(*fill);
        if (blend.GetCount() > 0) {
            choice.start = blend.GetAt(0).GetColour().GetRGB() & 0xFFFFFF;
            choice.end = blend.GetAt(blend.GetCount() - 1).GetColour().GetRGB() & 0xFFFFFF;
        }
    }
    return choice;
}

std::unique_ptr<OrvelGDI::CFill> FillChoice::CreateFill() const
{
    using namespace OrvelGDI;
    switch (kind) {
    case kNone:
        return m_transparency ? std::unique_ptr<CFill>(new CTransparencyNone) : std::make_unique<CFillNone>();
    case kFlat:
        if (m_transparency)
            return std::make_unique<CTransparencyFlat>(static_cast<uint8_t>(start & 0xFF));
        return std::make_unique<CFillSolid>(CRGBColour(start & 0xFFFFFF));
    case kPicture:
        return CanKeepPicture() ? m_original->Clone() : nullptr;
    default:
        break;
    }
    std::unique_ptr<CFillGradient> blend;
    // The same kind of blend keeps where it lies and its inner keys.
    if (m_original && m_originalKind == kind)
        blend.reset(static_cast<CFillGradient*>(m_original->Clone().release()));
    else
        blend = NewBlend(kind, m_transparency);
    if (blend->GetCount() < 2) {
        blend->RemoveAll();
        blend->Add(CColourIntPair(*MakeColour(start, m_transparency), 0));
        blend->Add(CColourIntPair(*MakeColour(end, m_transparency), CColourIntPair::kEnd));
    } else {
        CColourIntPair first = blend->GetAt(0);
        first.SetColour(*MakeColour(start, m_transparency));
        blend->Set(0, first);
        CColourIntPair last = blend->GetAt(blend->GetCount() - 1);
        last.SetColour(*MakeColour(end, m_transparency));
        blend->Set(blend->GetCount() - 1, last);
    }
    return blend;
}
