#pragma once
// The site-wide settings a document stores as plain values: page file
// extension, analytics, the FTP account (never its password), meta data,
// code page, file-name rules, sitemap options and the publishing history.
// Each key has the default below; Write omits a key at its default unless
// the bag saves defaults, Read takes the default for a missing key when the
// bag loads defaults.
#include <cstdint>
#include <string>

class IClassProperty;

struct SiteSettings {
    // Analytics kinds ("WebSiteAnalyticsType").
    enum Analytics : int { NoAnalytics = 0, GoogleAnalytics = 1, OrvelAnalytics = 2 };

    std::wstring description;          // "WebSiteDescription"
    std::wstring searchWords;          // "WebSiteSearchWords"
    std::wstring pageFileExt = L"html"; // "WebPageFileExt"
    bool analytics = false;
    int analyticsType = NoAnalytics;
    bool analyticsSecondFlag = false;  // analytics on with kind 2; not stored
    std::wstring analyticsName, analyticsHash, analyticsFrag;
    bool ftpInDocument = false;        // "WebSiteFTPInfoINDOC"
    int32_t ftpPort = -1;
    std::wstring ftpServer, ftpSubFolder, ftpUserName, ftpTransferType, ftpHttpUrl;
    bool ftpPassive = false;
    std::wstring ftpFriendlyName;
    int32_t tableNameId = 0;
    std::wstring palette;
    std::wstring siteName, siteBaseUrl;
    bool forceAbsoluteLinks = false, absoluteImageLinks = false;
    std::wstring webAuthor, webCopyright;
    bool webDateExport = false;
    bool webGeneratorTag = true;
    std::wstring webLanguage;
    uint32_t codePage = 65001;
    bool writeByteOrderMark = true;
    bool writeIdObject = false, writeIdRow = false, writeIdCell = false;
    bool warnAboutUpperCaseFileNames = true;
    bool removeSymbolsFromResFileNames = false, removeSpacesFromResFileNames = false,
         makeResFileNamesLowerCase = false;
    bool ovwColourOverride = false;
    bool writeWbrTag = true;
    int32_t searchEngineFlags = 0x1F0;
    int32_t sitemapFrequency = 4;
    int32_t sitemapPriority = 5;
    std::wstring lastInitTemplate;
    // Not written in the application's wizard mode.
    std::wstring lastPublishFolder, lastFtpAccount, webSiteUrl, webSiteViewUrl, webSiteBrowser;
    bool backupDocument = false;
    std::wstring localWebUrl;
    bool initFromTemplate = false;
    // When the file has none: the registry value "CurrentUserDetailSet" of "Settings".
    std::wstring currentBusinessSet;
    // Only written in the wizard mode, and not when empty (or the empty
    // GUID); read always.
    std::wstring templateLoadPackGuid;

    void Write(IClassProperty* bag, bool wizardMode) const;
    void Read(IClassProperty* bag);
    bool operator==(const SiteSettings&) const = default;
};
