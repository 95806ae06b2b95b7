#include "web/export/properties/SiteExportProperties.h"

#include "document/core/KendrelDoc.h"
#include "document/core/SiteSettings.h"
#include "web/site/text/WebNames.h"


namespace {

// The "WebSearchEngineFlags" bits of the site-wide robots and sitemap files.
constexpr int32_t kRobotsFlag = 4;
constexpr int32_t kSitemapFlag = 8;

std::wstring Trimmed(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

bool IsAsciiAlnum(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
}

// Subtags of one to eight letters or digits joined by hyphens.
bool IsLanguageTag(const std::wstring& tag)
{
    if (tag.empty() || tag.size() > 35)
        return false;
    size_t run = 0;
    for (wchar_t c : tag) {
        if (c == L'-') {
            if (run == 0)
                return false;
            run = 0;
        } else if (IsAsciiAlnum(c) && ++run <= 8) {
            continue;
        } else {
            return false;
        }
    }
    return run > 0;
}

bool IsSiteAddress(const std::wstring& url)
{
    for (const wchar_t* scheme : {L"http://", L"https://"}) {
        const std::wstring prefix = scheme;
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0)
            return url.find_first_of(L" \t\r\n\"<>") == std::wstring::npos && IsSafeLinkUrl(url);
    }
    return false;
}

bool SetIfChanged(std::wstring& stored, const std::wstring& value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

bool SetIfChanged(bool& stored, bool value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace

SiteExportProperties SiteExportProperties::Load(const KendrelDoc& document)
{
    const SiteSettings& site = document.GetSiteSettings();
    SiteExportProperties properties;
    properties.siteName = site.siteName;
    properties.baseUrl = site.siteBaseUrl;
    properties.description = site.description;
    properties.searchWords = site.searchWords;
    properties.author = site.webAuthor;
    properties.copyright = site.webCopyright;
    properties.language = site.webLanguage;
    properties.pageExtension = site.pageFileExt.empty() ? L"html" : site.pageFileExt;
    properties.writeRobots = (site.searchEngineFlags & kRobotsFlag) != 0;
    properties.writeSitemap = (site.searchEngineFlags & kSitemapFlag) != 0;
    properties.removeSymbolsFromNames = site.removeSymbolsFromResFileNames;
    properties.removeSpacesFromNames = site.removeSpacesFromResFileNames;
    properties.lowerCaseNames = site.makeResFileNamesLowerCase;
    return properties;
}

std::vector<SiteExportProperties::Problem> SiteExportProperties::Validate() const
{
    std::vector<Problem> problems;
    const std::wstring url = Trimmed(baseUrl);
    if (!url.empty() && !IsSiteAddress(url))
        problems.push_back({L"Site address", L"The site's address must begin with http:// or https://."});
    if (url.empty() && writeSitemap)
        problems.push_back({L"Site address", L"The sitemap lists the pages by their full address: enter the "
                                             L"site's address, or leave the sitemap out."});
    const std::wstring tag = Trimmed(language);
    if (!tag.empty() && !IsLanguageTag(tag))
        problems.push_back({L"Language", L"\"" + tag + L"\" is not a language code such as \"en\" or \"en-GB\"."});
    const std::wstring extension = Trimmed(pageExtension);
    bool extensionOk = !extension.empty() && extension.size() <= 10;
    for (wchar_t c : extension)
        extensionOk = extensionOk && IsAsciiAlnum(c);
    if (!extensionOk)
        problems.push_back({L"Page extension", L"The extension of page files is one to ten letters or digits, "
                                               L"such as \"html\"."});
    return problems;
}

bool SiteExportProperties::Apply(KendrelDoc& document) const
{
    if (!Validate().empty())
        return false;
    SiteSettings& site = document.GetSiteSettings();
    bool changed = false;
    changed |= SetIfChanged(site.siteName, Trimmed(siteName));
    changed |= SetIfChanged(site.siteBaseUrl, Trimmed(baseUrl));
    changed |= SetIfChanged(site.description, Trimmed(description));
    changed |= SetIfChanged(site.searchWords, Trimmed(searchWords));
    changed |= SetIfChanged(site.webAuthor, Trimmed(author));
    changed |= SetIfChanged(site.webCopyright, Trimmed(copyright));
    changed |= SetIfChanged(site.webLanguage, Trimmed(language));
    changed |= SetIfChanged(site.pageFileExt, Trimmed(pageExtension));
    changed |= SetIfChanged(site.removeSymbolsFromResFileNames, removeSymbolsFromNames);
    changed |= SetIfChanged(site.removeSpacesFromResFileNames, removeSpacesFromNames);
    changed |= SetIfChanged(site.makeResFileNamesLowerCase, lowerCaseNames);
    const int32_t flags =
        (site.searchEngineFlags & ~(kRobotsFlag | kSitemapFlag)) | (writeRobots ? kRobotsFlag : 0) |
        (writeSitemap ? kSitemapFlag : 0);
    if (flags != site.searchEngineFlags) {
        site.searchEngineFlags = flags;
        changed = true;
    }
    if (changed)
        document.SetModifiedFlag(true);
    return true;
}
