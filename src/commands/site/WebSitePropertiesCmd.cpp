#include "commands/site/WebSitePropertiesCmd.h"

#include "attributes/WebPageProperties.h"
#include "commands/site/DocColoursCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/records/DocColours.h"
#include "document/records/WebBackgroundInfo.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTree.h"
#include "platform/common/OCFileName.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CColour.h"

#include <algorithm>
#include <cwctype>
#include <type_traits>
#include <utility>

namespace {

// Exchanges a document setting with a held value; an absent key stays
// absent when it comes back.
template <class T> void ExchangeSetting(OCAttributesMgr& settings, const wchar_t* key, std::optional<T>& held)
{
    std::optional<T> previous;
    if (settings.HasKey(key)) {
        if constexpr (std::is_same_v<T, bool>)
            previous = settings.GetBool(key, false);
        else
            previous = settings.GetInt(key, 0);
    }
    if (held)
        settings.Set(key, *held);
    else
        settings.RemoveKey(key);
    held = previous;
}

bool SameText(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

template <class T> void Exchange(T& documentValue, T& held)
{
    std::swap(documentValue, held);
}

std::unique_ptr<OrvelGDI::CColour> CopyOf(const OrvelGDI::CColour* colour)
{
    return colour ? colour->Clone() : nullptr;
}

} // namespace

WebSitePropertiesCmd::WebSitePropertiesCmd(KendrelDoc* document, std::wstring description)
    : m_document(document), m_description(std::move(description))
{
}

WebSitePropertiesCmd::~WebSitePropertiesCmd() = default;

std::wstring WebSitePropertiesCmd::GetDescription(int) const
{
    return m_description.empty() ? L"Set Web Site Properties" : m_description;
}

std::wstring WebSitePropertiesCmd::WithTrailingSlash(std::wstring url)
{
    if (!url.empty() && url.back() != L'/' && url.back() != L'\\')
        url += L'/';
    return url;
}

void WebSitePropertiesCmd::SetBaseUrl(std::wstring url, bool forceAbsolute, bool absoluteImages)
{
    m_baseUrl = WithTrailingSlash(std::move(url));
    m_forceAbsolute = forceAbsolute;
    m_absoluteImages = absoluteImages;
    m_groups |= kBaseUrl;
}

void WebSitePropertiesCmd::SetAnalytics(bool on, int type, std::wstring name, std::wstring hash,
                                        std::wstring fragment)
{
    m_analytics = on;
    m_analyticsType = type;
    m_analyticsName = std::move(name);
    m_analyticsHash = std::move(hash);
    m_analyticsFrag = std::move(fragment);
    m_groups |= kAnalytics;
}

void WebSitePropertiesCmd::SetEncoding(uint32_t codePage, bool byteOrderMark, bool idObject, bool idRow, bool idCell)
{
    m_codePage = codePage;
    m_byteOrderMark = byteOrderMark;
    m_idObject = idObject;
    m_idRow = idRow;
    m_idCell = idCell;
    m_groups |= kEncoding;
}

void WebSitePropertiesCmd::SetWriteWbrTag(bool on)
{
    m_wbrTag = on;
    m_groups |= kWbrTag;
}

void WebSitePropertiesCmd::SetHomePage(const WebTree* node)
{
    if (!node)
        return;
    m_homeUid = node->GetUid();
    m_groups |= kHomePage;
}

void WebSitePropertiesCmd::SetPageFileExtension(std::wstring extension)
{
    m_pageFileExt = std::move(extension);
    m_pages.clear();
    if (m_document) {
        const std::wstring current = m_document->GetSiteSettings().pageFileExt;
        for (int i = 0; i < m_document->GetSpreadCount(); ++i) {
            Spread* spread = m_document->GetSpread(i);
            if (!spread)
                continue;
            OCFileName name{std::wstring_view(spread->GetWebPageProperties().GetFileName())};
            if (!SameText(name.GetExt(), current))
                continue;
            name.SetExt(m_pageFileExt);
            m_pages.emplace_back(i, name.GetFullName());
        }
    }
    m_groups |= kPageFileExtension;
}

void WebSitePropertiesCmd::SetCentre(bool on)
{
    m_centre = on;
    m_groups |= kCentre;
}

void WebSitePropertiesCmd::SetResourceFileNameRules(bool removeSymbols, bool removeSpaces, bool lowerCase)
{
    m_removeSymbols = removeSymbols;
    m_removeSpaces = removeSpaces;
    m_lowerCase = lowerCase;
    m_groups |= kResourceFileNameRules;
}

void WebSitePropertiesCmd::SetAuthorInfo(std::wstring author, std::wstring copyright, bool dateExport,
                                         bool generatorTag)
{
    m_author = std::move(author);
    m_copyright = std::move(copyright);
    m_dateExport = dateExport;
    m_generatorTag = generatorTag;
    m_groups |= kAuthorInfo;
}

void WebSitePropertiesCmd::SetWarnUpperCase(bool on)
{
    m_warnUpperCase = on;
    m_groups |= kWarnUpperCase;
}

void WebSitePropertiesCmd::SetTextAsPictures(bool on)
{
    m_textAsPictures = on;
    m_groups |= kTextAsPictures;
}

void WebSitePropertiesCmd::SetOptimise(int value)
{
    m_optimise = value;
    m_groups |= kOptimise;
}

void WebSitePropertiesCmd::SetSearchInfo(std::wstring description, std::wstring searchWords)
{
    m_siteDescription = std::move(description);
    m_searchWords = std::move(searchWords);
    m_groups |= kSearchInfo;
}

void WebSitePropertiesCmd::SetLanguage(std::wstring language)
{
    m_language = std::move(language);
    m_groups |= kLanguage;
}

void WebSitePropertiesCmd::SetSearchEngineOptions(int32_t flags, int32_t frequency, int32_t priority)
{
    m_searchFlags = flags;
    m_frequency = frequency;
    m_priority = priority;
    m_groups |= kSearchEngineOptions;
}

void WebSitePropertiesCmd::SetDocColours(const DocColours& colours)
{
    m_docColours = Kernel::CPtr<DocColoursCmd>(new DocColoursCmd(m_document, colours));
    m_groups |= kDocColours;
}

void WebSitePropertiesCmd::SetSiteDisplay(bool on)
{
    m_siteDisplay = on;
    m_groups |= kSiteDisplay;
}

void WebSitePropertiesCmd::SetSiteName(std::wstring name)
{
    m_siteName = std::move(name);
    m_groups |= kSiteName;
}

void WebSitePropertiesCmd::SetBackground(std::unique_ptr<WebBackgroundInfo> background)
{
    m_background = std::move(background);
    m_groups |= kBackground;
}

void WebSitePropertiesCmd::SetHyperlinkColours(bool underline, const OrvelGDI::CColour* normal,
                                               const OrvelGDI::CColour* followed, const OrvelGDI::CColour* active,
                                               const OrvelGDI::CColour* hover)
{
    m_underline = underline;
    m_linkColours = {CopyOf(normal), CopyOf(followed), CopyOf(active), CopyOf(hover)};
    m_groups |= kHyperlinkColours;
}

void WebSitePropertiesCmd::Hint(int number) const
{
    m_document->OnHint(number, nullptr);
}

void WebSitePropertiesCmd::Apply(bool forward)
{
    if (!m_document || !m_groups)
        return;
    SiteSettings& site = m_document->GetSiteSettings();
    if (m_groups & kBaseUrl) {
        // Stored with its slash by the setter; the old text comes back as it was.
        Exchange(site.siteBaseUrl, m_baseUrl);
        Exchange(site.forceAbsoluteLinks, m_forceAbsolute);
        Exchange(site.absoluteImageLinks, m_absoluteImages);
    }
    if (m_groups & kAnalytics) {
        Exchange(site.analytics, m_analytics);
        Exchange(site.analyticsType, m_analyticsType);
        Exchange(site.analyticsName, m_analyticsName);
        Exchange(site.analyticsHash, m_analyticsHash);
        Exchange(site.analyticsFrag, m_analyticsFrag);
    }
    if (m_groups & kEncoding) {
        Exchange(site.codePage, m_codePage);
        Exchange(site.writeByteOrderMark, m_byteOrderMark);
        Exchange(site.writeIdObject, m_idObject);
        Exchange(site.writeIdRow, m_idRow);
        Exchange(site.writeIdCell, m_idCell);
    }
    if (m_groups & kHomePage) {
        if (WebSiteProperties* structure = WebSiteProperties::Of(*m_document)) {
            const uint64_t old = structure->GetHomePageUid();
            structure->SetHomePage(structure->FindNode(m_homeUid));
            m_homeUid = old;
        }
        Hint(kHomePageChanged);
    }
    if (m_groups & kWbrTag)
        Exchange(site.writeWbrTag, m_wbrTag);
    if (m_groups & kPageFileExtension) {
        for (auto& [index, name] : m_pages) {
            Spread* spread = index < m_document->GetSpreadCount() ? m_document->GetSpread(index) : nullptr;
            if (!spread)
                continue;
            WebPageProperties& page = spread->GetWebPageProperties();
            std::wstring old = page.GetFileName();
            page.SetFileName(std::move(name));
            name = std::move(old);
        }
        Exchange(site.pageFileExt, m_pageFileExt);
    }
    if (m_groups & kCentre)
        ExchangeSetting(m_document->GetDocSettings(), L"WebSiteCentre", m_centre);
    if (m_groups & kResourceFileNameRules) {
        Exchange(site.removeSymbolsFromResFileNames, m_removeSymbols);
        Exchange(site.removeSpacesFromResFileNames, m_removeSpaces);
        Exchange(site.makeResFileNamesLowerCase, m_lowerCase);
    }
    if (m_groups & kAuthorInfo) {
        Exchange(site.webAuthor, m_author);
        Exchange(site.webCopyright, m_copyright);
        Exchange(site.webDateExport, m_dateExport);
        Exchange(site.webGeneratorTag, m_generatorTag);
    }
    if (m_groups & kWarnUpperCase)
        Exchange(site.warnAboutUpperCaseFileNames, m_warnUpperCase);
    if (m_groups & kTextAsPictures)
        ExchangeSetting(m_document->GetDocSettings(), L"WebTextAsPix", m_textAsPictures);
    if (m_groups & kOptimise)
        ExchangeSetting(m_document->GetDocSettings(), L"WebSiteOptimise", m_optimise);
    if (m_groups & kSearchInfo) {
        Exchange(site.description, m_siteDescription);
        Exchange(site.searchWords, m_searchWords);
    }
    if (m_groups & kLanguage)
        Exchange(site.webLanguage, m_language);
    if (m_groups & kSearchEngineOptions) {
        Exchange(site.searchEngineFlags, m_searchFlags);
        Exchange(site.sitemapFrequency, m_frequency);
        Exchange(site.sitemapPriority, m_priority);
    }
    if (!forward)
        ApplyColourParts();
    if ((m_groups & kDocColours) && m_docColours)
        m_docColours->Do();
    if (m_groups & kSiteDisplay)
        ExchangeSetting(m_document->GetDocSettings(), L"WebSiteDisplay", m_siteDisplay);
    if (m_groups & kSiteName)
        Exchange(site.siteName, m_siteName);
    if (forward)
        ApplyColourParts();
    if (m_groups & (kBaseUrl | kPageFileExtension | kSiteName))
        Hint(kAddressesChanged);
}

void WebSitePropertiesCmd::ApplyColourParts()
{
    DocColours* colours = DocColoursCmd::CurrentColours(*m_document);
    if (m_groups & kBackground) {
        if (colours)
            m_background = colours->ReplaceBackgroundInfo(std::move(m_background));
        Hint(kColoursChanged);
    }
    if (m_groups & kHyperlinkColours) {
        if (colours) {
            const bool old = colours->GetUnderlineLinks();
            colours->SetUnderlineLinks(m_underline);
            m_underline = old;
            for (int link = 0; link < DocColours::kLinkCount; ++link)
                m_linkColours[link] = colours->ReplaceLinkColour(link, std::move(m_linkColours[link]));
        }
        Hint(kColoursChanged);
    }
}
