#include "platform/common/OCUnit.h"

#include "platform/common/OCCLocale.h"
#include "platform/common/OCStringConv.h"

#include <array>
#include <atomic>
#include <cmath>
#include <langinfo.h>
#include <locale.h>

namespace {

enum class Kind { None, Length, Angle, Percent, Count, Decimal };

struct TypeInfo {
    Kind kind = Kind::None;
    double upi = 1;          // lengths: units per inch; others: 1
    const wchar_t* suffix = L"";
    const wchar_t* name = L"";
    int decimals = 2;
    double step = 1;
    bool keepZeros = false;
};

constexpr int kTypes = 32;
constexpr double kDidotPointMm = 0.376065;

std::array<TypeInfo, kTypes> MakeTable(double appUpi)
{
    std::array<TypeInfo, kTypes> t{};
    t[0] = {Kind::Length, 2.54, L"cm", L"Centimetres", 2, 0.1};
    t[1] = {Kind::Length, 1, L"in", L"Inches", 3, 0.01};
    t[2] = {Kind::Length, 25.4, L"mm", L"Millimetres", 1, 1};
    t[3] = {Kind::Length, 72, L"pt", L"Points", 1, 0.5};
    t[4] = {Kind::Length, 96, L"px", L"Pixels", 0, 1};
    t[5] = {Kind::Length, appUpi, L"du", L"Document units", 0, 1};
    t[6] = {Kind::Angle, 1, L"\u00b0", L"Degrees", 1, 1};
    t[9] = {Kind::Percent, 1, L"%", L"Zoom", 0, 10};
    t[10] = {Kind::Length, 6, L"pc", L"Picas", 2, 0.1};
    t[11] = {Kind::Length, 25.4 / (12 * kDidotPointMm), L"cc", L"Ciceros", 2, 0.1};
    t[12] = {Kind::Count, 1, L"", L"Number", 0, 1};
    t[20] = {Kind::Length, 25.4 / kDidotPointMm, L"dd", L"Didot points", 1, 0.5};
    t[23] = {Kind::Decimal, 1, L"", L"Decimal", 2, 0.1};
    t[26] = {Kind::Percent, 1, L"%", L"Percent", 0, 1};
    t[28] = {Kind::Count, 1, L"", L"Index", 0, 1};
    return t;
}

std::array<TypeInfo, kTypes> g_table = MakeTable(72000);
double g_appUpi = 72000;
std::atomic<wchar_t> g_userPoint{0};

const TypeInfo& Info(int type)
{
    static const TypeInfo none{};
    return type >= 0 && type < kTypes ? g_table[static_cast<size_t>(type)] : none;
}

// Scale of a unit id within its kind: how many of it make one inch for
// lengths, or one base unit otherwise.
double Scale(const OCUnit::UnitId& u)
{
    const double factor = u.factor != 0 ? u.factor : 1.0;
    return Info(u.type).upi / factor;
}

double Convert(double value, const OCUnit::UnitId& from, const OCUnit::UnitId& to)
{
    if (from == to || Info(from.type).kind != Info(to.type).kind || Info(from.type).kind == Kind::None)
        return value;
    return value * Scale(to) / Scale(from);
}

wchar_t ReadUserPoint()
{
    wchar_t point = L'.';
    if (locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        const char* radix = nl_langinfo_l(RADIXCHAR, loc);
        if (radix && *radix) {
            const std::wstring w = OCFromUtf8(radix);
            if (w.size() == 1)
                point = w[0];
        }
        freelocale(loc);
    }
    return point;
}

bool SuffixMatches(std::wstring_view text, std::wstring_view suffix)
{
    return !suffix.empty() && OCAsciiEqualNoCase(text, suffix);
}

// Extra spellings accepted when reading.
int TypeFromSuffix(std::wstring_view s)
{
    for (int t = 0; t < kTypes; ++t)
        if (SuffixMatches(s, Info(t).suffix))
            return t;
    struct Alias { const wchar_t* text; int type; };
    static const Alias aliases[] = {
        {L"\"", 1}, {L"inch", 1}, {L"inches", 1}, {L"pi", 10}, {L"deg", 6},
        {L"cms", 0}, {L"pts", 3}, {L"pixels", 4}, {L"pixel", 4},
    };
    for (const auto& a : aliases)
        if (OCAsciiEqualNoCase(s, a.text))
            return a.type;
    return -1;
}

} // namespace

double OCUnit::UnitId::GetUpi() const
{
    return Info(type).kind == Kind::Length ? Scale(*this) : 0.0;
}

bool OCUnit::UnitId::IsLength() const
{
    return Info(type).kind == Kind::Length;
}

double OCUnit::GetValue(const UnitId& unit) const
{
    return Convert(m_value, m_unit, unit);
}

void OCUnit::ConvertTo(const UnitId& unit)
{
    m_value = Convert(m_value, m_unit, unit);
    m_unit = unit;
}

void OCUnit::Increment(const OCUnit& amount, double count)
{
    m_value += amount.GetValue(m_unit) * count;
}

void OCUnit::Increment(int steps)
{
    m_value += steps * GetStep(m_unit.type);
}

std::wstring OCUnit::FormatNum(const UnitId& display, Locale locale, int decimals) const
{
    const TypeInfo& info = Info(display.type);
    if (decimals < 0)
        decimals = info.decimals;
    if (decimals > 12)
        decimals = 12;
    double v = GetValue(display);
    if (!std::isfinite(v))
        v = 0;
    const std::string fmt = "%." + std::to_string(decimals) + "f";
    std::wstring text = OCCLocale::FormatDouble(v, fmt.c_str());
    const size_t point = text.find(L'.');
    if (point != std::wstring::npos && !info.keepZeros) {
        size_t end = text.size();
        while (end > point + 1 && text[end - 1] == L'0')
            --end;
        if (end == point + 1)
            end = point;
        text.resize(end);
    }
    if (text == L"-0")
        text = L"0";
    if (locale == Locale::User && point != std::wstring::npos && point < text.size())
        text[point] = GetUserDecimalPoint();
    return text;
}

std::wstring OCUnit::Format(const UnitId& display, Locale locale, int decimals) const
{
    std::wstring text = FormatNum(display, locale, decimals);
    const TypeInfo& info = Info(display.type);
    const std::wstring_view suffix = info.suffix;
    if (!suffix.empty()) {
        // Letters read better apart from the number; symbols stay attached.
        const wchar_t first = suffix.front();
        if ((first >= L'a' && first <= L'z') || (first >= L'A' && first <= L'Z'))
            text.push_back(L' ');
        text += suffix;
    }
    return text;
}

bool OCUnit::ParseUnits(std::wstring_view text, const UnitId& defaultUnit, OCUnit& out, Locale locale)
{
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(L" \t") - first + 1);

    size_t i = 0;
    std::wstring number;
    const wchar_t userPoint = locale == Locale::User ? GetUserDecimalPoint() : L'.';
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+'))
        number.push_back(text[i++]);
    bool digits = false, seenPoint = false;
    for (; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') {
            number.push_back(c);
            digits = true;
        } else if (!seenPoint && (c == L'.' || c == userPoint)) {
            number.push_back(L'.');
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!digits)
        return false;
    double value = 0;
    if (!OCCLocale::ParseDouble(number, value))
        return false;
    const size_t restStart = text.find_first_not_of(L" \t", i);
    const std::wstring_view rest = restStart == std::wstring_view::npos ? std::wstring_view() : text.substr(restStart);
    UnitId unit = defaultUnit;
    if (!rest.empty()) {
        const int type = TypeFromSuffix(rest);
        if (type < 0 || Info(type).kind != Info(defaultUnit.type).kind)
            return false;
        if (type != defaultUnit.type)
            unit = UnitId(type);
    }
    out = OCUnit(value, unit);
    return true;
}

void OCUnit::SetupTable(double appUpi)
{
    if (!(appUpi > 0))
        return;
    g_appUpi = appUpi;
    g_table[5].upi = appUpi;
}

double OCUnit::GetAppUpi() { return g_appUpi; }

void OCUnit::SetPrecision(int type, bool keepZeros, int decimals, double step)
{
    if (type < 0 || type >= kTypes)
        return;
    auto& info = g_table[static_cast<size_t>(type)];
    info.keepZeros = keepZeros;
    info.decimals = decimals < 0 ? 0 : decimals;
    info.step = step > 0 ? step : info.step;
}

int OCUnit::GetDecimals(int type) { return Info(type).decimals; }
double OCUnit::GetStep(int type) { return Info(type).step; }
bool OCUnit::GetKeepZeros(int type) { return Info(type).keepZeros; }
std::wstring OCUnit::GetSuffix(int type) { return Info(type).suffix; }
std::wstring OCUnit::GetLongName(int type) { return Info(type).name; }

wchar_t OCUnit::GetUserDecimalPoint()
{
    wchar_t p = g_userPoint.load(std::memory_order_relaxed);
    if (p == 0) {
        p = ReadUserPoint();
        g_userPoint.store(p, std::memory_order_relaxed);
    }
    return p;
}

void OCUnit::SetUserDecimalPoint(wchar_t point)
{
    g_userPoint.store(point, std::memory_order_relaxed);
}
