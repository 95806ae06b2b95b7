#pragma once
// How the installed fonts are treated when a site is published, as the font
// tab sets it per font. Visitors below the font tab ask through this.
#include <string>

class IFontExportTreatment {
public:
    enum Treatment { kResolveInChecker = 0, kWebSafe = 1, kRasterize = 2 };
    virtual ~IFontExportTreatment() = default;
    // False for a font that is not installed.
    virtual bool GetTreatment(const std::wstring& face, Treatment& treatment) const = 0;
};
