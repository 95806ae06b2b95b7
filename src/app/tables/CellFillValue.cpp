#include "app/tables/CellFillValue.h"

#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillGradient.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "ui/FillChoice.h"

CellFillValue::CellFillValue(bool transparency) : m_transparency(transparency)
{
    // Each panel starts with a value of its kind, as an editor would.
    m_panels[kSolid] = std::make_unique<OrvelGDI::CFillSolid>();
    FillChoice blend = FillChoice::Of(nullptr, transparency);
    blend.kind = FillChoice::kLinear;
    blend.start = transparency ? FillChoice::ColourOfPercent(0) : 0xFFFFFF;
    blend.end = transparency ? FillChoice::ColourOfPercent(100) : 0;
    m_panels[kGradient] = blend.CreateFill();
}

CellFillValue::~CellFillValue() = default;

int CellFillValue::TypeOf(const OrvelGDI::CFill* value, bool transparency)
{
    if (!value)
        return transparency ? kNone : kMixed;
    if (dynamic_cast<const OrvelGDI::CFillBitmap*>(value))
        return kBitmap;
    if (dynamic_cast<const OrvelGDI::CFillGradient*>(value))
        return kGradient;
    if (dynamic_cast<const OrvelGDI::CFillSolid*>(value))
        return kSolid;
    if (transparency)
        return kNone;
    return value->IsNone() ? kSolid : kMixed;
}

void CellFillValue::SetValue(const OrvelGDI::CFill* value)
{
    if (!value)
        return;
    m_type = TypeOf(value, m_transparency);
    if (m_type >= kSolid && m_type <= kBitmap)
        m_panels[m_type] = value->Clone();
}

void CellFillValue::SetType(int type)
{
    const int last = m_transparency ? kNone : kBitmap;
    if (type >= kMixed && type <= last)
        m_type = type;
}

const OrvelGDI::CFill* CellFillValue::GetPanelValue() const
{
    return m_type >= kSolid && m_type <= kBitmap ? m_panels[m_type].get() : nullptr;
}

bool CellFillValue::CanEdit() const
{
    if (m_type != kSolid && m_type != kGradient)
        return false;
    return !m_transparency || !m_panels[m_type]->IsNone();
}

void CellFillValue::SetSolidColour(std::optional<uint32_t> rgb)
{
    if (rgb)
        m_panels[kSolid] = std::make_unique<OrvelGDI::CFillSolid>(OrvelGDI::CRGBColour(*rgb));
    else
        m_panels[kSolid] = std::make_unique<OrvelGDI::CFillNone>();
}

void CellFillValue::SetPanelValue(const OrvelGDI::CFill& value)
{
    if (m_type >= kSolid && m_type <= kBitmap)
        m_panels[m_type] = value.Clone();
}

std::unique_ptr<OrvelGDI::CFill> CellFillValue::GetResult() const
{
    if (m_transparency && m_type == kNone)
        return std::make_unique<OrvelGDI::CFillNone>();
    const OrvelGDI::CFill* panel = GetPanelValue();
    return panel ? panel->Clone() : nullptr;
}
