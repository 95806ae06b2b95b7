#pragma once
// A measured value and its unit. Lengths convert through units per inch; the
// document unit (type 5) has the application's units per inch (72000 after
// SetupTable) and the pixel (type 4) 96 per inch. Angles, percentages and
// plain numbers keep their value; converting between kinds that do not meet
// (a length into degrees) leaves the number as it is.
//
// Unit types: 0 centimetres, 1 inches, 2 millimetres, 3 points, 4 pixels,
// 5 document units, 6 degrees, 9 zoom percentage, 10 picas, 11 ciceros,
// 12 whole numbers, 20 didot points, 23 plain decimals, 26 percent,
// 28 indexes. A UnitId's factor counts how many of its type make one of it
// (1 almost everywhere).
//
// Text for files uses the C locale ("2.5"); text for the user uses the
// user's decimal separator. The table (units per inch, precisions) is set up
// once at start-up, before other threads format numbers.

#include <string>
#include <string_view>

class OCUnit {
public:
    enum class Locale { C, User };

    struct UnitId {
        int type = 5;
        double factor = 1.0;

        UnitId() = default;
        UnitId(int unitType, double unitFactor = 1.0) : type(unitType), factor(unitFactor) {}

        // Units of this id per inch; 0 when it is not a length.
        double GetUpi() const;
        bool IsLength() const;
        friend bool operator==(const UnitId& a, const UnitId& b) { return a.type == b.type && a.factor == b.factor; }
    };

    OCUnit() = default;
    OCUnit(double value, const UnitId& unit) : m_value(value), m_unit(unit) {}

    double GetValue() const { return m_value; }
    double GetValue(const UnitId& unit) const;
    const UnitId& GetUnit() const { return m_unit; }
    void SetValue(double value, const UnitId& unit) { m_value = value; m_unit = unit; }
    void ConvertTo(const UnitId& unit);

    // Adds `amount` (converted into this unit) `count` times.
    void Increment(const OCUnit& amount, double count = 1.0);
    // Moves by whole steps of this unit's precision step.
    void Increment(int steps);

    // The value in `display` with the unit's suffix ("2.5 cm", "45°"), or the
    // bare number; `decimals` < 0 uses the unit's precision.
    std::wstring Format(const UnitId& display, Locale locale = Locale::User, int decimals = -1) const;
    std::wstring FormatNum(const UnitId& display, Locale locale = Locale::User, int decimals = -1) const;

    // A number with an optional unit suffix ("12", "2,5 cm" for the user,
    // "1in", "3 pt"); without a suffix the number is in `defaultUnit`.
    // False (and `out` untouched) for anything else, or a suffix of another
    // kind of unit than the default's.
    static bool ParseUnits(std::wstring_view text, const UnitId& defaultUnit, OCUnit& out, Locale locale = Locale::User);

    static void SetupTable(double appUpi);
    static double GetAppUpi();
    // Display precision of a unit type: `keepZeros` keeps trailing zeros
    // ("1.500" rather than "1.5"), `decimals` places, `step` of one spin.
    static void SetPrecision(int type, bool keepZeros, int decimals, double step);
    static int GetDecimals(int type);
    static double GetStep(int type);
    static bool GetKeepZeros(int type);
    static std::wstring GetSuffix(int type);
    static std::wstring GetLongName(int type);

    // The user's decimal separator, read from the environment's locale
    // unless set here.
    static wchar_t GetUserDecimalPoint();
    static void SetUserDecimalPoint(wchar_t point);

private:
    double m_value = 0;
    UnitId m_unit;
};
