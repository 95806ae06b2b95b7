#pragma once
// A number box on the "Context" toolbar: its range, how many decimals it
// shows, a unit written after the number, the value the tool holds now and
// what a typed value does. Typed text is read leniently (spaces, the unit
// or none); a value outside the range is brought to its nearer end, and
// text that is no number is refused so the box shows the tool's value again.
#include "tools/ContextToolBar.h"

#include <functional>
#include <optional>
#include <string>

class ContextBarEdit : public ContextBarCustomControl {
public:
    using Value = std::function<double()>;
    using Commit = std::function<void(double value)>;

    ContextBarEdit(double minimum, double maximum, int decimals, std::wstring unit, Value value, Commit commit);

    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }
    const std::wstring& GetUnit() const { return m_unit; }
    // The tool's value as the box shows it: rounded to the decimals, with the unit.
    std::wstring GetText() const;
    // The number in typed text, within the range; none for text that is no
    // number or carries another unit.
    std::optional<double> Parse(const std::wstring& text) const;
    // Typed text: the tool is given the value; false when it was refused.
    bool Enter(const std::wstring& text);
    void Disarm() override;

private:
    double m_minimum;
    double m_maximum;
    int m_decimals;
    std::wstring m_unit;
    Value m_value;
    Commit m_commit;
};

// A caption in front of a box ("Feather:", say).
class ContextBarLabel : public ContextBarCustomControl {
public:
    explicit ContextBarLabel(std::wstring text) : m_text(std::move(text)) {}
    const std::wstring& GetText() const { return m_text; }

private:
    std::wstring m_text;
};
