#pragma once
// The measuring unit of a table: how many of its units make an inch.
namespace Table {

class CUnit {
public:
    constexpr CUnit() = default;
    constexpr explicit CUnit(double unitsPerInch) : m_perInch(unitsPerInch > 0 ? unitsPerInch : 72000.0) {}
    constexpr double GetUnitsPerInch() const { return m_perInch; }
    // A length in points as units of this measure.
    constexpr double FromPoints(double points) const { return points * m_perInch / 72.0; }
    constexpr bool operator==(const CUnit&) const = default;

private:
    double m_perInch = 72000.0;
};

} // namespace Table
