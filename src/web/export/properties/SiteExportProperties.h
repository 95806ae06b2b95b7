#pragma once
// The site-wide settings the published site is made from, as the site
// properties dialog edits them: loaded from the document, checked field by
// field, and written back only when every field is valid.
#include <string>
#include <vector>

class KendrelDoc;

struct SiteExportProperties {
    std::wstring siteName;
    // Absolute http(s) address of the published site, or empty.
    std::wstring baseUrl;
    std::wstring description;
    std::wstring searchWords;
    std::wstring author;
    std::wstring copyright;
    // A language tag ("en", "en-GB"); empty leaves the program's default.
    std::wstring language;
    // The extension of page files, without the dot.
    std::wstring pageExtension = L"html";
    bool writeRobots = true;
    bool writeSitemap = true;
    bool removeSymbolsFromNames = false;
    bool removeSpacesFromNames = false;
    bool lowerCaseNames = false;

    static SiteExportProperties Load(const KendrelDoc& document);
    bool operator==(const SiteExportProperties&) const = default;

    struct Problem {
        // The field's name as the dialog labels it, and what is wrong.
        std::wstring field;
        std::wstring text;
    };
    // Empty when every field can be stored.
    std::vector<Problem> Validate() const;

    // Stores the fields (trimmed) in the document and marks it modified
    // when anything changed; refuses (false, nothing stored) when Validate
    // finds a problem.
    bool Apply(KendrelDoc& document) const;
};
