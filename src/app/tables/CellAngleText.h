#pragma once
// The angle text of the Orientation page: whole degrees 0 to 359 as the
// edit shows them, read from cells' rotations in hundredths of a degree.
#include <optional>
#include <string>

class CellAngleText {
public:
    static constexpr int kPresets[3] = {0, 45, 90};

    // "%d" of (hundredths / 100 + 360) mod 360.
    static std::wstring FromRotation(int hundredths);
    // A typed text as the edit rewrites it: below 0 gives "0", 359 and
    // above "359", else the whole part; empty (or no number) stays as it is.
    static std::wstring Normalise(const std::wstring& typed);
    // The preset (0 to 2) showing pressed for the text; none for others.
    static std::optional<int> PressedPreset(const std::wstring& text);
    // What the sheet applies: the text's degrees in hundredths.
    static int ToRotation(const std::wstring& text);

    // A range's cells: the first cell's angle, empty once any differs.
    void AddCell(int hundredths);
    const std::wstring& GetText() const { return m_text; }

private:
    bool m_any = false;
    std::wstring m_text;
};
