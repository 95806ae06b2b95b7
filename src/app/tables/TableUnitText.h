#pragma once
// Measures of the table dialogs' edits: document units shown in the
// document's display unit, and typed text (with or without a unit) read
// back into document units.
#include <optional>
#include <string>

class TableUnitText {
public:
    static std::wstring Format(int documentUnits, int displayType);
    // Nothing for text that is no measure of a length.
    static std::optional<int> Parse(const std::wstring& text, int displayType);
};
