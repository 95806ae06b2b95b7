#include "app/tables/TableUnitText.h"

#include "platform/common/OCUnit.h"

#include <cmath>

std::wstring TableUnitText::Format(int documentUnits, int displayType)
{
    return OCUnit(documentUnits, OCUnit::UnitId(5)).Format(OCUnit::UnitId(displayType));
}

std::optional<int> TableUnitText::Parse(const std::wstring& text, int displayType)
{
    OCUnit value;
    if (!OCUnit::ParseUnits(text, OCUnit::UnitId(displayType), value) || !value.GetUnit().IsLength())
        return std::nullopt;
    const double units = std::round(value.GetValue(OCUnit::UnitId(5)));
    if (!std::isfinite(units) || units < -2147483647.0 || units > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(units);
}
