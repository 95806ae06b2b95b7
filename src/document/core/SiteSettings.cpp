#include "document/core/SiteSettings.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"

namespace {

const wchar_t* const kAnalyticsNames[] = {L"NoAnalytics", L"GoogleAnalytics", L"OrvelAnalytics", L""};

bool IsEmptyGuid(const std::wstring& guid)
{
    return guid.find_first_not_of(L"{}-0") == std::wstring::npos;
}

} // namespace

void SiteSettings::Write(IClassProperty* bag, bool wizardMode) const
{
    PropWriteString(bag, L"WebSiteDescription", description);
    PropWriteString(bag, L"WebSiteSearchWords", searchWords);
    PropWriteString(bag, L"WebPageFileExt", pageFileExt);
    PropWriteBool(bag, L"WebSiteAnalytics", analytics, false);
    PropWriteEnum(bag, L"WebSiteAnalyticsType", analyticsType, NoAnalytics, kAnalyticsNames);
    PropWriteString(bag, L"WebSiteAnalyticsName", analyticsName);
    PropWriteString(bag, L"WebSiteAnalyticsHash", analyticsHash);
    PropWriteString(bag, L"WebSiteAnalyticsFrag", analyticsFrag);
    PropWriteBool(bag, L"WebSiteFTPInfoINDOC", ftpInDocument, false);
    if (ftpInDocument) {
        bag->AddAttribute(L"WebSiteFTPInfoPORT", CVariant(ftpPort));
        PropWriteString(bag, L"WebSiteFTPInfoSERVER", ftpServer);
        PropWriteString(bag, L"WebSiteFTPInfoSUBFOLDER", ftpSubFolder);
        PropWriteString(bag, L"WebSiteFTPInfoUSERNAME", ftpUserName);
        PropWriteString(bag, L"WebSiteFTPInfoTRANSFERTYPE", ftpTransferType);
        PropWriteString(bag, L"WebSiteFTPInfoHTTPURL", ftpHttpUrl);
        PropWriteBoolAlways(bag, L"WebSiteFTPInfoPASSIVE", ftpPassive);
    }
    PropWriteString(bag, L"WebSiteFTPInfoFRIENDLYNAME", ftpFriendlyName);
    PropWriteInt(bag, L"TableNameId", tableNameId, 0);
    PropWriteString(bag, L"Palette", palette);
    PropWriteString(bag, L"SiteName", siteName);
    PropWriteString(bag, L"SiteBaseUrl", siteBaseUrl);
    PropWriteBool(bag, L"ForceAbsoluteLinks", forceAbsoluteLinks, false);
    PropWriteBool(bag, L"AbsoluteImageLinks", absoluteImageLinks, false);
    PropWriteString(bag, L"WebAuthor", webAuthor);
    PropWriteString(bag, L"WebCopyright", webCopyright);
    PropWriteBool(bag, L"WebDateExport", webDateExport, false);
    PropWriteBool(bag, L"WebGeneratorTag", webGeneratorTag, true);
    PropWriteString(bag, L"WebLanguage", webLanguage);
    PropWriteDword(bag, L"CodePage", codePage, 65001);
    PropWriteBool(bag, L"WriteByteOrderMark", writeByteOrderMark, true);
    PropWriteBool(bag, L"WriteIdObject", writeIdObject, false);
    PropWriteBool(bag, L"WriteIdRow", writeIdRow, false);
    PropWriteBool(bag, L"WriteIdCell", writeIdCell, false);
    PropWriteBool(bag, L"WarnAboutUpperCaseFileNames", warnAboutUpperCaseFileNames, true);
    PropWriteBool(bag, L"RemoveSymbolsFromResFileNames", removeSymbolsFromResFileNames, false);
    PropWriteBool(bag, L"RemoveSpacesFromResFileNames", removeSpacesFromResFileNames, false);
    PropWriteBool(bag, L"MakeResFileNamesLowerCase", makeResFileNamesLowerCase, false);
    PropWriteBool(bag, L"OvwColourOverride", ovwColourOverride, false);
    PropWriteBool(bag, L"WriteWBRtag", writeWbrTag, true);
    PropWriteInt(bag, L"WebSearchEngineFlags", searchEngineFlags, 0x1F0);
    PropWriteInt(bag, L"SitemapFrequencyOption", sitemapFrequency, 4);
    PropWriteInt(bag, L"SitemapPriorityOption", sitemapPriority, 5);
    PropWriteString(bag, L"LastInitTemplate", lastInitTemplate);
    if (wizardMode) {
        if (!IsEmptyGuid(templateLoadPackGuid))
            PropWriteString(bag, L"TemplateLoadPackGuid", templateLoadPackGuid);
        return;
    }
    PropWriteString(bag, L"LastPublishFolder", lastPublishFolder);
    PropWriteString(bag, L"LastFTPAccount", lastFtpAccount);
    PropWriteString(bag, L"WebSiteURL", webSiteUrl);
    PropWriteString(bag, L"WebSiteViewURL", webSiteViewUrl);
    PropWriteString(bag, L"WebSiteBrowser", webSiteBrowser);
    PropWriteBool(bag, L"BackupDocument", backupDocument, false);
    PropWriteString(bag, L"LocalWebUrl", localWebUrl);
    PropWriteBool(bag, L"InitFromTemplate", initFromTemplate, false);
    PropWriteString(bag, L"CurrentBusinessSet", currentBusinessSet);
}

void SiteSettings::Read(IClassProperty* bag)
{
    const SiteSettings defaults;
    PropReadStringOrEmpty(bag, L"WebSiteDescription", description);
    PropReadStringOrEmpty(bag, L"WebSiteSearchWords", searchWords);
    PropReadStringDefault(bag, L"WebPageFileExt", pageFileExt, defaults.pageFileExt);
    PropReadBool(bag, L"WebSiteAnalytics", analytics, false);
    PropReadEnum(bag, L"WebSiteAnalyticsType", analyticsType, NoAnalytics, kAnalyticsNames);
    if (analytics && analyticsType == NoAnalytics)
        analyticsType = OrvelAnalytics;
    analyticsSecondFlag = analytics && analyticsType == OrvelAnalytics;
    PropReadStringOrEmpty(bag, L"WebSiteAnalyticsName", analyticsName);
    PropReadStringOrEmpty(bag, L"WebSiteAnalyticsHash", analyticsHash);
    PropReadStringOrEmpty(bag, L"WebSiteAnalyticsFrag", analyticsFrag);
    PropReadBool(bag, L"WebSiteFTPInfoINDOC", ftpInDocument, false);
    if (ftpInDocument) {
        PropReadInt(bag, L"WebSiteFTPInfoPORT", ftpPort, -1);
        PropReadStringOrEmpty(bag, L"WebSiteFTPInfoSERVER", ftpServer);
        PropReadStringOrEmpty(bag, L"WebSiteFTPInfoSUBFOLDER", ftpSubFolder);
        PropReadStringOrEmpty(bag, L"WebSiteFTPInfoUSERNAME", ftpUserName);
        PropReadStringOrEmpty(bag, L"WebSiteFTPInfoTRANSFERTYPE", ftpTransferType);
        PropReadStringOrEmpty(bag, L"WebSiteFTPInfoHTTPURL", ftpHttpUrl);
        PropReadBool(bag, L"WebSiteFTPInfoPASSIVE", ftpPassive, false);
    }
    PropReadStringOrEmpty(bag, L"WebSiteFTPInfoFRIENDLYNAME", ftpFriendlyName);
    PropReadInt(bag, L"TableNameId", tableNameId, 0);
    PropReadStringOrEmpty(bag, L"Palette", palette);
    PropReadStringOrEmpty(bag, L"SiteName", siteName);
    PropReadStringOrEmpty(bag, L"SiteBaseUrl", siteBaseUrl);
    PropReadBool(bag, L"ForceAbsoluteLinks", forceAbsoluteLinks, false);
    PropReadBool(bag, L"AbsoluteImageLinks", absoluteImageLinks, false);
    PropReadStringOrEmpty(bag, L"WebAuthor", webAuthor);
    PropReadStringOrEmpty(bag, L"WebCopyright", webCopyright);
    PropReadBool(bag, L"WebDateExport", webDateExport, false);
    PropReadBool(bag, L"WebGeneratorTag", webGeneratorTag, true);
    PropReadStringOrEmpty(bag, L"WebLanguage", webLanguage);
    PropReadInt(bag, L"CodePage", codePage, 65001u);
    PropReadBool(bag, L"WriteByteOrderMark", writeByteOrderMark, true);
    PropReadBool(bag, L"WriteIdObject", writeIdObject, false);
    PropReadBool(bag, L"WriteIdRow", writeIdRow, false);
    PropReadBool(bag, L"WriteIdCell", writeIdCell, false);
    PropReadBool(bag, L"WarnAboutUpperCaseFileNames", warnAboutUpperCaseFileNames, true);
    PropReadBool(bag, L"RemoveSymbolsFromResFileNames", removeSymbolsFromResFileNames, false);
    PropReadBool(bag, L"RemoveSpacesFromResFileNames", removeSpacesFromResFileNames, false);
    PropReadBool(bag, L"MakeResFileNamesLowerCase", makeResFileNamesLowerCase, false);
    PropReadBool(bag, L"OvwColourOverride", ovwColourOverride, false);
    PropReadBool(bag, L"WriteWBRtag", writeWbrTag, true);
    PropReadInt(bag, L"WebSearchEngineFlags", searchEngineFlags, 0x1F0);
    PropReadInt(bag, L"SitemapFrequencyOption", sitemapFrequency, 4);
    PropReadInt(bag, L"SitemapPriorityOption", sitemapPriority, 5);
    PropReadStringOrEmpty(bag, L"LastInitTemplate", lastInitTemplate);
    PropReadStringOrEmpty(bag, L"LastPublishFolder", lastPublishFolder);
    PropReadStringOrEmpty(bag, L"LastFTPAccount", lastFtpAccount);
    PropReadStringOrEmpty(bag, L"WebSiteURL", webSiteUrl);
    PropReadStringOrEmpty(bag, L"WebSiteViewURL", webSiteViewUrl);
    PropReadStringOrEmpty(bag, L"WebSiteBrowser", webSiteBrowser);
    PropReadBool(bag, L"BackupDocument", backupDocument, false);
    PropReadStringOrEmpty(bag, L"LocalWebUrl", localWebUrl);
    PropReadBool(bag, L"InitFromTemplate", initFromTemplate, false);
    if (!PropReadString(bag, L"CurrentBusinessSet", currentBusinessSet)) {
        const OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0);
        currentBusinessSet = user ? user->GetString(L"Settings", L"CurrentUserDetailSet") : std::wstring();
    }
    PropReadStringOrEmpty(bag, L"TemplateLoadPackGuid", templateLoadPackGuid);
}
