#pragma once
// The style of a calendar: grid lines, background, fonts and colours, and
// the fill laid over a background picture. Copied as a value.
#include "platform/graphics/CColour.h"
#include "platform/graphics/CFill.h"

#include <memory>
#include <string>

class CalendarData {
public:
    // The background-file value that stands for no background file.
    static constexpr const wchar_t* kNoBackgroundFile = L"-";

    CalendarData();
    CalendarData(const CalendarData& other);
    CalendarData& operator=(const CalendarData& other);
    ~CalendarData();
    bool operator==(const CalendarData& other) const;

    // Sets the fields from a stored style row: kind, picture, three font
    // faces, four colours, background colour and the lines flag, separated by
    // commas (a run of commas is one separator). Missing fields keep their
    // values.
    void Parse(const std::wstring& row);
    // RRGGBB in lower-case hexadecimal; any other character counts as 0.
    static unsigned ParseHexColour(const std::wstring& digits);

    bool HasBackgroundFile() const { return !backgroundFile.empty() && backgroundFile != kNoBackgroundFile; }

    bool wantLines = true;
    int backgroundStyle = 0;
    std::wstring backgroundFile = kNoBackgroundFile;
    std::wstring monthFont = L"DejaVu Sans";
    std::wstring dayFont = L"DejaVu Sans";
    std::wstring datesFont = L"DejaVu Sans";
    std::wstring styleName;
    std::unique_ptr<OrvelGDI::CColour> dayColour;
    std::unique_ptr<OrvelGDI::CColour> monthColour;
    std::unique_ptr<OrvelGDI::CColour> datesColour;
    std::unique_ptr<OrvelGDI::CColour> lineColour;
    std::unique_ptr<OrvelGDI::CColour> bkColour;
    std::unique_ptr<OrvelGDI::CFill> metafileFill;
};
