#include "web/export/engine/HTMLExport.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "attributes/WebPopupInfo.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "attributes/WebOutputFile.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "objects/DrawObject.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/common/OCAtomicFile.h"
#include "platform/common/OCSha256.h"
#include "platform/common/OCStringConv.h"
#include "web/export/engine/HTMLExportFile.h"
#include "web/export/engine/HTMLExportVisitor.h"
#include "web/export/engine/PageCode.h"
#include "web/export/engine/RSSFeedWriter.h"
#include "web/export/engine/SiteBackgroundWriter.h"
#include "web/site/walk/PageBackground.h"
#include "document/records/DocColours.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/export/ids/HtmlIds.h"
#include "web/site/files/WebFileName.h"
#include "web/site/files/WebPaths.h"
#include "web/site/text/CssText.h"
#include "web/site/text/HtmlText.h"
#include "web/site/text/ScriptText.h"
#include "web/site/text/WebNames.h"
#include "web/site/urls/WebUrls.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const wchar_t* kStyleSheet = L"vtstyles.css";

// Site-relative '/' form of a folder: "" or "a/b/".
std::wstring FolderPath(const std::wstring& folder)
{
    std::wstring out = ToForwardSlashes(folder);
    EnsureTrailingSlash(out);
    return out;
}

} // namespace

HTMLExport::HTMLExport(KendrelDoc* document, int mode, std::filesystem::path outputFolder,
                       HTMLExportSettings settings)
    : m_document(document), m_mode(mode), m_outputFolder(std::move(outputFolder)), m_settings(std::move(settings))
{
    if (m_settings.imagesFolder.empty() || !SafeOutputPath(m_outputFolder, FolderPath(m_settings.imagesFolder) + L"x")) {
        m_warnings.AddWarning(1, L"The pictures folder \"" + m_settings.imagesFolder +
                                     L"\" cannot be written inside the site; \"vtimages/\" was used.");
        m_settings.imagesFolder = L"vtimages/";
    }
    m_settings.imagesFolder = FolderPath(m_settings.imagesFolder);
    // A language tag is letters, digits and hyphens ("en-gb").
    if (m_settings.language.empty() ||
        m_settings.language.find_first_not_of(L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-") !=
            std::wstring::npos) {
        if (!m_settings.language.empty())
            m_warnings.AddWarning(1, L"\"" + m_settings.language + L"\" is not a language code; \"en\" was used.");
        m_settings.language = L"en";
    }
    if (m_settings.pageExtension.empty() || !IsSafeSiteName(L"x." + m_settings.pageExtension))
        m_settings.pageExtension = L"html";
}

std::wstring HTMLExport::DefaultPageFileName(int pageIndex, const std::wstring& extension)
{
    if (pageIndex == 0)
        return L"index." + extension;
    return L"page" + std::to_wstring(pageIndex + 1) + L"." + extension;
}

const HTMLExportPageSettings* HTMLExport::PageSettings(int pageIndex) const
{
    return pageIndex >= 0 && static_cast<size_t>(pageIndex) < m_pageSettings.size()
               ? &m_pageSettings[static_cast<size_t>(pageIndex)]
               : nullptr;
}

HTMLExportPageSettings HTMLExport::FromSpread(const Spread& spread)
{
    const WebPageProperties& properties = spread.GetWebPageProperties();
    HTMLExportPageSettings page;
    page.folder = properties.GetWebSiteDirConn().GetSavedPath();
    page.fileName = properties.GetFileName();
    page.title = properties.GetEffectiveName();
    page.description = properties.GetDescription();
    page.keywords = properties.GetSearchWords();
    page.language = properties.GetWebLanguage();
    if (properties.GetCentre() == WebPageProperties::kCentreLeft)
        page.centred = 0;
    else if (properties.GetCentre() == WebPageProperties::kCentreCentre)
        page.centred = 1;
    const uint32_t flags = properties.GetSearchEngineFlags();
    // Without its own settings a page takes the site's: indexed.
    if (flags & WebPageProperties::kOwnSettings) {
        page.indexed = (flags & WebPageProperties::kIndex) != 0;
        page.followed = (flags & WebPageProperties::kFollow) != 0;
        page.robotsMeta = (flags & WebPageProperties::kRobotsMeta) != 0;
        if (flags & WebPageProperties::kFrequency)
            page.changeFrequency = properties.GetSitemapFrequency();
        if (flags & WebPageProperties::kPriority)
            page.priority = properties.GetSitemapPriority();
    }
    return page;
}

void HTMLExport::AddWrittenFile(const std::wstring& sitePath)
{
    if (!m_writtenSet.insert(sitePath).second)
        return;
    m_written.push_back(sitePath);
    std::error_code ec;
    if (const auto disk = SafeOutputPath(m_outputFolder, sitePath)) {
        const auto size = std::filesystem::file_size(*disk, ec);
        if (!ec)
            m_writtenBytes += size;
    }
}

bool HTMLExport::WriteSiteFile(const std::wstring& sitePath, const std::string& bytes)
{
    const auto disk = SafeOutputPath(m_outputFolder, sitePath);
    if (!disk) {
        m_warnings.AddWarning(2, L"\"" + sitePath + L"\" is not a file name inside the site; it was not written.");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(disk->parent_path(), ec);
    std::string error;
    if (!OCAtomicFile::WriteRegenerable(*disk, bytes, &error)) {
        m_warnings.AddWarning(2, L"Unable to create files: " + sitePath + L" (" + OCFromUtf8(error) + L")");
        return false;
    }
    AddWrittenFile(sitePath);
    return true;
}

void HTMLExport::NoteUse(const std::wstring& sitePath)
{
    if (m_currentPage >= 0 && static_cast<size_t>(m_currentPage) < m_pageFiles.size())
        m_pageFiles[static_cast<size_t>(m_currentPage)].insert(sitePath);
}

std::set<std::wstring> HTMLExport::GetPageFiles(int pageIndex) const
{
    return pageIndex >= 0 && static_cast<size_t>(pageIndex) < m_pageFiles.size()
               ? m_pageFiles[static_cast<size_t>(pageIndex)]
               : std::set<std::wstring>();
}

std::wstring HTMLExport::WritePicture(const std::string& bytes, const std::wstring& preferredName,
                                      const std::wstring& extension)
{
    const std::string checksum = OCSha256::OfBytes(bytes);
    auto known = m_picturesByChecksum.find(checksum);
    if (known != m_picturesByChecksum.end()) {
        NoteUse(known->second);
        return known->second;
    }
    std::wstring name = preferredName;
    if (name.empty() || !IsSafeSiteName(name)) {
        // Generated pictures are named after their content.
        name = L"img_" + OCFromUtf8(checksum.substr(0, 16)) + L"." + (extension.empty() ? L"png" : extension);
    }
    const size_t dot = name.rfind(L'.');
    const std::wstring stem = dot == std::wstring::npos ? name : name.substr(0, dot);
    const std::wstring dotExtension = dot == std::wstring::npos ? std::wstring() : name.substr(dot);
    std::wstring path = m_settings.imagesFolder + name;
    // Another picture of that name: the content tells them apart, so the
    // same picture keeps its name from one export to the next.
    if (m_writtenSet.count(path))
        path = m_settings.imagesFolder + stem + L"_" + OCFromUtf8(checksum.substr(0, 8)) + dotExtension;
    if (!WriteSiteFile(path, bytes))
        return {};
    m_picturesByChecksum.emplace(checksum, path);
    NoteUse(path);
    return path;
}

std::wstring HTMLExport::WriteNamedPicture(const std::string& bytes, const std::wstring& folder,
                                           const std::wstring& name, const std::wstring& extension)
{
    const std::wstring path = FolderPath(folder) + name;
    if (name.empty() || !IsSafeSiteName(name) || !SafeOutputPath(m_outputFolder, path)) {
        m_warnings.AddWarning(2, L"The picture \"" + path + L"\" would lie outside the site; it was published in the "
                                     L"pictures folder.");
        return WritePicture(bytes, MakeWebFileName(m_settings.nameFlags, name), extension);
    }
    const std::string checksum = OCSha256::OfBytes(bytes);
    if (const auto named = m_namedPictures.find(path); named != m_namedPictures.end()) {
        if (named->second == checksum) {
            NoteUse(path);
            return path;
        }
    }
    if (m_writtenSet.count(path)) {
        m_warnings.AddWarning(2, L"Two different pictures are named \"" + path +
                                     L"\"; the later one was published in the pictures folder.");
        return WritePicture(bytes, name, extension);
    }
    if (!WriteSiteFile(path, bytes))
        return {};
    m_namedPictures.emplace(path, checksum);
    m_picturesByChecksum.emplace(checksum, path);
    NoteUse(path);
    return path;
}

std::wstring HTMLExport::ResolveHyperlink(const Hyperlink& link, const std::wstring& fromPage, std::wstring& target)
{
    target = link.GetTarget().GetTargetString();
    if (target == L"_self" || link.GetTarget().GetKind() == 7)
        target.clear();
    std::wstring address;
    switch (link.GetType()) {
    case Hyperlink::kURL:
        if (!IsSafeLinkUrl(link.GetURL())) {
            m_warnings.AddWarning(1, L"The link \"" + link.GetURL() + L"\" on " + fromPage +
                                         L" uses an address kind that published pages do not run; it was left out.");
            return {};
        }
        return EscapeUrlAttribute(link.GetURL());
    case Hyperlink::kPage: {
        const int32_t page = link.GetPageId();
        if (page < 0 || static_cast<size_t>(page) >= m_pagePaths.size()) {
            m_warnings.AddWarning(1, L"A link on " + fromPage + L" leads to a page that does not exist.");
            return {};
        }
        address = GetRelativeUrl(fromPage, m_pagePaths[static_cast<size_t>(page)]);
        break;
    }
    case Hyperlink::kEmail: {
        std::wstring mail = link.GetEmail();
        if (mail.rfind(L"mailto:", 0) != 0)
            mail = L"mailto:" + mail;
        return EscapeUrlAttribute(mail);
    }
    case Hyperlink::kHtmlPage: {
        const std::wstring page = GetHtmlPagePath(link.GetPageId());
        if (page.empty()) {
            m_warnings.AddWarning(1, L"A link on " + fromPage + L" leads to an HTML page that does not exist.");
            return {};
        }
        address = GetRelativeUrl(fromPage, page);
        break;
    }
    case Hyperlink::kFile: {
        const std::wstring file = PublishLinkedFile(link);
        if (file.empty())
            return {};
        address = GetRelativeUrl(fromPage, file);
        break;
    }
    case Hyperlink::kAnchor: {
        int32_t page = 0;
        std::wstring anchor;
        if (!link.ParseAnchor(page, anchor))
            return {};
        std::wstring base;
        if (page >= 0 && static_cast<size_t>(page) < m_pagePaths.size() && m_pagePaths[static_cast<size_t>(page)] != fromPage)
            base = GetRelativeUrl(fromPage, m_pagePaths[static_cast<size_t>(page)]);
        return EscapeUrlAttribute(base + L"#" + EncodeUrlPathSegment(anchor));
    }
    default:
        return {};
    }
    return EscapeHtmlAttribute(EncodeUrlPath(address));
}

std::wstring HTMLExport::PublishLinkedFile(const Hyperlink& link)
{
    OrvelGDI::DocResource* resource = link.GetFileResource();
    return resource ? PublishResourceFile(*resource, link.GetOutputFile()) : std::wstring();
}

std::wstring HTMLExport::PublishResourceFile(OrvelGDI::DocResource& resource, const WebOutputFile& output)
{
    std::wstring name = output.GetFileName();
    if (name.empty())
        name = MakeWebFileName(m_settings.nameFlags, OCFromPath(resource.GetFileName().filename()));
    std::wstring folder = ToForwardSlashes(output.GetSavedPath());
    EnsureTrailingSlash(folder);
    std::wstring path = folder + name;
    if (!SafeOutputPath(m_outputFolder, path)) {
        m_warnings.AddWarning(2, L"The linked file \"" + path + L"\" would lie outside the site; it was published as \"" +
                                     MakeWebFileName(m_settings.nameFlags, name) + L"\".");
        path = MakeWebFileName(m_settings.nameFlags, name);
        if (!SafeOutputPath(m_outputFolder, path))
            return {};
    }
    if (m_writtenSet.count(path))
        return path;
    const auto disk = SafeOutputPath(m_outputFolder, path);
    std::error_code ec;
    std::filesystem::create_directories(disk->parent_path(), ec);
    if (!resource.CopyResourceTo(*disk)) {
        m_warnings.AddWarning(2, L"The linked file \"" + path + L"\" could not be written.");
        return {};
    }
    AddWrittenFile(path);
    return path;
}

void HTMLExport::PublishCodeResources(const HTMLAnnotationListOwner& owner)
{
    for (int i = 0; i < owner.GetResourceCount(); ++i) {
        auto* pair = dynamic_cast<ResourceOutputPair*>(owner.GetResourcePair(i));
        if (!pair || !pair->GetResource())
            continue;
        const std::wstring path = PublishResourceFile(*pair->GetResource(), pair->GetOutputFile());
        if (!path.empty())
            NoteUse(path);
    }
}

std::wstring HTMLExport::PopupScript(const Hyperlink& link)
{
    const WebPopupInfo* popup = link.GetPopupInfo();
    if (!popup)
        return {};
    std::wstring features;
    popup->BuildWindowFeatures(features);
    return L"window.open(this.href," + QuoteJsString(L"vtpopup") + L"," + QuoteJsString(features) +
           L");return false;";
}

void HTMLExport::PlanPages()
{
    m_pagePaths.clear();
    m_pageSettings.clear();
    std::set<std::wstring> taken;
    // Two files of one name: the later one gets 'a' appended.
    auto claim = [&taken](std::wstring path) {
        while (taken.count(OCAsciiLower(path))) {
            const size_t dot = path.rfind(L'.');
            path.insert(dot == std::wstring::npos ? path.size() : dot, L"a");
        }
        taken.insert(OCAsciiLower(path));
        return path;
    };
    int pageIndex = 0;
    for (int s = 0; s < m_document->GetSpreadCount(); ++s) {
        Spread* spread = m_document->GetSpread(s);
        for (int p = 0; spread && p < spread->GetPageCount(); ++p, ++pageIndex) {
            m_pageSettings.push_back(static_cast<size_t>(pageIndex) < m_settings.pages.size()
                                         ? m_settings.pages[static_cast<size_t>(pageIndex)]
                                         : FromSpread(*spread));
            const HTMLExportPageSettings* page = &m_pageSettings.back();
            std::wstring path;
            if (page && !page->fileName.empty()) {
                path = FolderPath(page->folder) + page->fileName;
                if (!SafeOutputPath(m_outputFolder, path)) {
                    m_warnings.AddWarning(1, L"The page file \"" + path +
                                                 L"\" would lie outside the site; the page keeps its default name.");
                    path.clear();
                }
            }
            if (path.empty())
                path = DefaultPageFileName(pageIndex, m_settings.pageExtension);
            const std::wstring wanted = path;
            path = claim(path);
            if (path != wanted)
                m_warnings.AddWarning(1, L"Page " + std::to_wstring(pageIndex + 1) + L" and an earlier page both "
                                             L"write \"" + wanted + L"\"; page " + std::to_wstring(pageIndex + 1) +
                                             L" was published as \"" + path + L"\".");
            m_pagePaths.push_back(path);
        }
    }

    // The attached HTML pages, after the pages, by the same rules.
    struct Collect : WebTreeVisitor {
        using WebTreeVisitor::WebTreeVisitor;
        int VisitHtmlPage(WebTreeHtmlPage* page) override
        {
            pages.push_back(page);
            return 0;
        }
        std::vector<WebTreeHtmlPage*> pages;
    } collect(m_document);
    collect.VisitSite();
    m_htmlPages.clear();
    for (WebTreeHtmlPage* page : collect.pages) {
        const std::wstring fallback = L"htmlpage" + std::to_wstring(page->GetId()) + L"." + m_settings.pageExtension;
        const WebOutputFile& file = page->GetOutputFile();
        std::wstring path = file.GetFileName().empty() ? std::wstring() : FolderPath(file.GetSavedPath()) + file.GetFileName();
        if (!path.empty() && !SafeOutputPath(m_outputFolder, path)) {
            m_warnings.AddWarning(1, L"The HTML page file \"" + path +
                                         L"\" would lie outside the site; the page was published as \"" + fallback +
                                         L"\".");
            path.clear();
        }
        if (path.empty())
            path = fallback;
        const std::wstring wanted = path;
        path = claim(path);
        if (path != wanted)
            m_warnings.AddWarning(1, L"The HTML page \"" + page->GetTitle() + L"\" and a page both write \"" +
                                         wanted + L"\"; the HTML page was published as \"" + path + L"\".");
        m_htmlPages.push_back({page, path});
    }
}

std::vector<std::wstring> HTMLExport::PlanPageFiles()
{
    PlanPages();
    std::vector<std::wstring> paths = m_pagePaths;
    for (const HtmlPageFile& file : m_htmlPages)
        paths.push_back(file.path);
    return paths;
}

std::wstring HTMLExport::GetHtmlPagePath(int id) const
{
    for (const HtmlPageFile& file : m_htmlPages)
        if (file.page->GetId() == id)
            return file.path;
    return {};
}

void HTMLExport::WriteHtmlPages()
{
    for (const HtmlPageFile& file : m_htmlPages) {
        WriteSiteFile(file.path, OCToUtf8(file.page->GetSource()));
        PublishCodeResources(*file.page);
    }
}

bool HTMLExport::Run()
{
    if (!m_document)
        return false;
    std::error_code ec;
    std::filesystem::create_directories(m_outputFolder, ec);
    AssignMissingHtmlIds(m_document);
    PlanPages();
    const int pageCount = static_cast<int>(m_pagePaths.size());
    SiteBackgroundWriter site(*this);
    if (const auto* colours = dynamic_cast<const DocColours*>(m_document->GetKeyedObject(L"DocColours")))
        if (const WebBackgroundInfo* background = colours->GetBackgroundInfo())
            m_backgroundCss = site.PublishBackground(*background, m_backgroundPictures);
    m_faviconPath = site.PublishFavicon();
    if (m_mode == kModeFolder || m_mode == kModeFtp || m_mode == kModePreview)
        RSSFeedWriter(*this).WriteFeedFiles();
    bool ok = true;
    int pageIndex = 0;
    for (int s = 0; s < m_document->GetSpreadCount(); ++s) {
        Spread* spread = m_document->GetSpread(s);
        for (int p = 0; spread && p < spread->GetPageCount(); ++p, ++pageIndex) {
            if (m_progress && !m_progress(pageIndex, pageCount))
                return false;
            const auto& only = m_settings.pagesToWrite;
            if (!only.empty() && std::find(only.begin(), only.end(), pageIndex) == only.end())
                continue;
            ok &= WritePage(pageIndex, spread, p);
        }
    }
    // Quick publishing writes the chosen pages only.
    if (m_settings.pagesToWrite.empty())
        WriteHtmlPages();
    WriteStyleSheet();
    if (m_settings.searchEngineFlags & 4)
        WriteRobots();
    if (m_settings.searchEngineFlags & 8)
        WriteSitemap();
    if (m_progress)
        m_progress(pageCount, pageCount);
    return ok;
}

bool HTMLExport::WritePage(int pageIndex, Spread* spread, int position)
{
    const std::wstring& path = m_pagePaths[static_cast<size_t>(pageIndex)];
    const auto disk = SafeOutputPath(m_outputFolder, path);
    if (!disk)
        return false;
    const CRect pageRect = spread->GetPageRectAt(position);
    const HTMLExportPageSettings* page = PageSettings(pageIndex);
    m_pageFiles.resize(m_pagePaths.size());
    m_currentPage = pageIndex;
    NoteUse(kStyleSheet);
    // A page with a background of its own (or its master's) shows it in
    // place of the site's.
    std::wstring bodyClass, pageClass;
    if (const WebBackgroundInfo* own = PageOwnBackground(*spread)) {
        auto known = m_pageBackgrounds.find(own);
        if (known == m_pageBackgrounds.end()) {
            PageBackgroundCss css;
            const SiteBackgroundWriter::Declarations declarations =
                SiteBackgroundWriter(*this).PublishPageBackground(*own, css.pictures);
            css.bodyClass = CssClass(L'b', declarations.body);
            css.pageClass = CssClass(L'g', declarations.page);
            known = m_pageBackgrounds.emplace(own, std::move(css)).first;
        }
        bodyClass = known->second.bodyClass;
        pageClass = known->second.pageClass;
        for (const std::wstring& picture : known->second.pictures)
            NoteUse(picture);
    } else {
        for (const std::wstring& picture : m_backgroundPictures)
            NoteUse(picture);
    }

    HTMLExportStringTarget body;
    body.nesting = 2;
    HTMLExportVisitor visitor(*this, pageRect, path, body);
    const HtmlCodeWriter::Tokens tokens = PageTokens(pageIndex, *spread);
    visitor.SetPageTokens(tokens);
    const PageCode code(*spread, position, tokens);
    PublishCodeResources(*spread);
    for (const Spread* master : code.GetMasters())
        PublishCodeResources(*master);
    auto exportObject = [&](Tree* item) {
        auto* object = static_cast<DrawObject*>(item);
        if (spread->FindPageIndexOfRect(object->GetSpreadBounds()) == position)
            visitor.AcceptObject(object);
    };
    for (Tree* child = spread->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (!dynamic_cast<Layer*>(child)) {
            exportObject(child);
            continue;
        }
        for (Tree* item = child->GetFirstChild(); item; item = item->GetNextSibling())
            exportObject(item);
    }

    const int codePage = m_settings.codePage;
    const HtmlEntityMap& map = GetHtmlEntityMap();
    std::wstring title = page && !page->title.empty() ? page->title : L"Page " + std::to_wstring(pageIndex + 1);
    if (!m_settings.siteTitle.empty())
        title += L" - " + m_settings.siteTitle;

    HTMLExportFile file(*disk, codePage);
    const auto writeCode = [&file](const std::wstring& text) {
        if (!text.empty())
            file.Write(text + L"\r\n");
    };
    writeCode(code.Code(PageCode::kPreamble));
    file.Write(L"<!DOCTYPE html>\r\n");
    std::wstring language = m_settings.language;
    if (page && !page->language.empty() &&
        page->language.find_first_not_of(L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-") ==
            std::wstring::npos)
        language = page->language;
    file.Write(L"<html lang=\"" + language + L"\">\r\n");
    file.Write(L"<head>\r\n");
    file.nesting = 1;
    file.Write(L"<meta charset=\"" + std::wstring(GetCharsetName(codePage)) + L"\">\r\n");
    file.Write(L"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n");
    file.Write(L"<meta name=\"generator\" content=\"Veltora\">\r\n");
    if (page && (page->robotsMeta || !page->indexed || !page->followed))
        file.Write(std::wstring(L"<meta name=\"robots\" content=\"") + (page->indexed ? L"index" : L"noindex") +
                   (page->followed ? L",follow" : L",nofollow") + L"\">\r\n");
    if (page && !page->keywords.empty())
        file.Write(L"<meta name=\"keywords\" content=\"" + EscapeHtmlAttribute(page->keywords) + L"\">\r\n");
    if (page && !page->description.empty())
        file.Write(L"<meta name=\"description\" content=\"" + EscapeHtmlAttribute(page->description) + L"\">\r\n");
    file.Write(L"<title>" + EncodeHtmlText(map, title, codePage) + L"</title>\r\n");
    file.Write(L"<link rel=\"stylesheet\" href=\"" + EscapeUrlAttribute(GetRelativeUrl(path, kStyleSheet)) + L"\">\r\n");
    if (!m_faviconPath.empty()) {
        NoteUse(m_faviconPath);
        file.Write(L"<link rel=\"icon\" href=\"" + EscapeHtmlAttribute(EncodeUrlPath(GetRelativeUrl(path, m_faviconPath))) +
                   L"\">\r\n");
    }
    const std::wstring styles = code.StyleElement(PageCode::kStyleSheet);
    if (!styles.empty())
        file.Write(L"<style>\r\n" + styles + L"\r\n</style>\r\n");
    writeCode(code.Code(PageCode::kHead));
    file.Write(visitor.GetHeadCode());
    file.nesting = 0;
    file.Write(L"</head>\r\n");
    // The user's own class and style on the body join ours.
    std::wstring bodyTag = code.TagAttributes(PageCode::kBodyTag);
    const std::wstring classes = HtmlCodeWriter::MergeAttribute(bodyTag, L"class", bodyClass, L' ');
    const std::wstring bodyStyle =
        HtmlCodeWriter::MergeAttribute(bodyTag, L"style", code.StyleAttribute(PageCode::kBodyStyle), L';');
    file.Write(L"<body" + (classes.empty() ? std::wstring() : L" class=\"" + classes + L"\"") +
               (bodyStyle.empty() ? std::wstring() : L" style=\"" + bodyStyle + L"\"") + bodyTag + L">\r\n");
    file.nesting = 1;
    writeCode(code.Code(PageCode::kBodyStart));
    const bool centred = page && page->centred >= 0 ? page->centred == 1 : m_settings.centrePages;
    std::wstring pageTag = code.TagAttributes(PageCode::kPageDivTag);
    const std::wstring pageClasses = HtmlCodeWriter::MergeAttribute(
        pageTag, L"class", L"vt-page" + (pageClass.empty() ? L"" : L" " + pageClass) + (centred ? L" vt-centred" : L""),
        L' ');
    const std::wstring divStyle = code.StyleAttribute(PageCode::kPageDivStyle);
    const std::wstring pageStyle = HtmlCodeWriter::MergeAttribute(
        pageTag, L"style",
        L"width:" + FormatCssPixels(HTMLExportVisitor::ToPixels(pageRect.Width())) + L";height:" +
            FormatCssPixels(HTMLExportVisitor::ToPixels(pageRect.Height())) + (divStyle.empty() ? L"" : L";" + divStyle),
        L';');
    file.Write(L"<div class=\"" + pageClasses + L"\" style=\"" + pageStyle + L"\"" + pageTag + L">");
    const std::wstring pageStart = code.Code(PageCode::kPageStart);
    if (!pageStart.empty())
        file.Write(L"\r\n" + pageStart);
    file.Write(body.TakeText());
    const std::wstring pageEnd = code.Code(PageCode::kPageEnd);
    if (!pageEnd.empty())
        file.Write(L"\r\n" + pageEnd);
    file.Write(L"\r\n</div>\r\n");
    writeCode(PageSoundElement(*spread, path));
    writeCode(code.Code(PageCode::kAfterPageDiv));
    writeCode(code.Code(PageCode::kBodyEnd));
    file.nesting = 0;
    file.Write(L"</body>\r\n");
    file.Write(L"</html>\r\n");
    writeCode(code.Code(PageCode::kPostamble));
    std::string error;
    if (!file.Close(&error)) {
        m_warnings.AddWarning(2, L"Unable to create files: " + path + L" (" + OCFromUtf8(error) + L")");
        return false;
    }
    AddWrittenFile(path);
    m_currentPage = -1;
    return true;
}

std::wstring HTMLExport::PageSoundElement(const Spread& spread, const std::wstring& pagePath)
{
    const WebPageProperties& properties = spread.GetWebPageProperties();
    const auto* sound = dynamic_cast<const ResourceOutputPair*>(properties.GetSound());
    if (!sound || !sound->GetResource())
        return {};
    const std::wstring file = PublishResourceFile(*sound->GetResource(), sound->GetOutputFile());
    if (file.empty())
        return {};
    NoteUse(file);
    // No controls: the sound plays behind the page, as long as the browser
    // lets a page start sound by itself.
    return L"<audio src=\"" + EscapeHtmlAttribute(EncodeUrlPath(GetRelativeUrl(pagePath, file))) + L"\" autoplay" +
           (properties.GetSoundLoop() ? L" loop" : L"") + L"></audio>";
}

HtmlCodeWriter::Tokens HTMLExport::PageTokens(int pageIndex, const Spread& spread) const
{
    const std::wstring& path = m_pagePaths[static_cast<size_t>(pageIndex)];
    const auto title = [this](int index) {
        const HTMLExportPageSettings* page = PageSettings(index);
        return page ? page->title : std::wstring();
    };
    std::wstring base;
    for (const wchar_t c : path)
        if (c == L'/')
            base += L"../";
    HtmlCodeWriter::Tokens tokens;
    tokens[L"THIS_TOKEN"] = GetRelativeUrl(path, path);
    tokens[L"THISNAME_TOKEN"] = spread.GetWebPageProperties().GetPageName();
    tokens[L"THISTITLE_TOKEN"] = title(pageIndex);
    if (!m_pagePaths.empty()) {
        tokens[L"HOME_TOKEN"] = GetRelativeUrl(path, m_pagePaths.front());
        const Spread* home = m_document->GetSpread(0);
        tokens[L"HOMENAME_TOKEN"] = home ? home->GetWebPageProperties().GetPageName() : std::wstring();
        tokens[L"HOMETITLE_TOKEN"] = title(0);
    }
    tokens[L"BASERELPATH_TOKEN"] = base;
    tokens[L"IMAGESRELPATH_TOKEN"] = base + m_settings.imagesFolder;
    tokens[L"SITETITLE"] = m_settings.siteTitle;
    tokens[L"SITEBASEURL"] = m_settings.baseUrl;
    return tokens;
}

std::wstring HTMLExport::CssClass(wchar_t kind, const std::wstring& declarations)
{
    const std::wstring key = std::wstring(1, kind) + declarations;
    const auto found = m_cssClasses.find(key);
    if (found != m_cssClasses.end())
        return found->second;
    std::wstring name = L"vt-" + std::wstring(1, kind) + std::to_wstring(m_cssRules.size() + 1);
    m_cssClasses.emplace(key, name);
    m_cssRules.emplace_back(name, declarations);
    return name;
}

void HTMLExport::WriteStyleSheet()
{
    std::string css =
        "html,body{margin:0;padding:0}\n"
        ".vt-page{position:relative;margin:0;overflow:hidden}\n"
        ".vt-centred{margin:0 auto}\n"
        ".vt-obj{position:absolute;margin:0;padding:0}\n"
        ".vt-obj img{display:block;width:100%;height:100%;border:0}\n"
        ".vt-obj a{display:block;width:100%;height:100%}\n"
        "a.vt-hotspot{display:block}\n"
        ".vt-marquee a{display:inline;width:auto;height:auto}\n"
        "a.vt-textlink{display:block;pointer-events:none}\n"
        ".vt-navpopup{display:none;position:absolute;left:0;top:100%;margin:0;padding:0;list-style:none;"
        "background:#fff;z-index:10}\n"
        ".vt-obj:hover>.vt-navpopup,.vt-obj:focus-within>.vt-navpopup{display:block}\n"
        ".vt-navpopup ul{list-style:none;margin:0;padding-left:1em}\n"
        ".vt-obj .vt-navpopup a{display:inline;width:auto;height:auto;white-space:nowrap}\n"
        ".vt-textlink span{position:absolute;left:0;top:0;width:100%;height:100%;pointer-events:auto}\n"
        ".vt-text{box-sizing:border-box}\n"
        ".vt-col{position:absolute;margin:0;padding:0}\n"
        ".vt-col ul,.vt-col ol{margin:0;padding:0}\n"
        ".vt-col p,.vt-col li{position:relative;overflow-wrap:break-word}\n"
        ".vt-col .vt-tab{display:inline-block;white-space:nowrap;text-indent:0;text-align:end;line-height:1}\n"
        ".vt-col .vt-mark{position:absolute;white-space:nowrap;text-indent:0}\n"
        ".vt-note-rule{position:absolute;height:0;border-top-style:solid;border-top-color:#000}\n"
        ".vt-col .vt-rule{position:absolute;display:block}\n"
        ".vt-col a{color:inherit}\n";
    css += OCToUtf8(m_backgroundCss);
    // The paragraph and character looks of the site's text.
    for (const auto& [name, declarations] : m_cssRules)
        css += OCToUtf8(L"." + name + L"{" + declarations + L"}\n");
    WriteSiteFile(kStyleSheet, css);
}

void HTMLExport::WriteRobots()
{
    std::wstring text = L"User-agent: *\n";
    bool any = false;
    for (const std::wstring& folder : m_settings.robotsDisallowedFolders) {
        const std::wstring path = FolderPath(folder);
        if (path.empty() || !SafeOutputPath(m_outputFolder, path + L"x"))
            continue;
        text += L"Disallow: /" + EncodeUrlPath(path) + L"\n";
        any = true;
    }
    for (size_t i = 0; i < m_pagePaths.size(); ++i) {
        const HTMLExportPageSettings* page = PageSettings(static_cast<int>(i));
        if (page && !page->indexed) {
            text += L"Disallow: /" + EncodeUrlPath(m_pagePaths[i]) + L"\n";
            any = true;
        }
    }
    if (!any)
        text += L"Disallow:\n";
    if ((m_settings.searchEngineFlags & 8) && !m_settings.baseUrl.empty() && IsSafeLinkUrl(m_settings.baseUrl))
        text += L"Sitemap: " + m_settings.baseUrl + (m_settings.baseUrl.back() == L'/' ? L"" : L"/") +
                m_settings.sitemapName + L"\n";
    WriteSiteFile(L"robots.txt", OCToUtf8(text));
}

void HTMLExport::WriteSitemap()
{
    std::wstring base = m_settings.baseUrl;
    if (base.empty() || !IsSafeLinkUrl(base) || base.find(L"://") == std::wstring::npos) {
        m_warnings.AddWarning(1, L"The sitemap needs the site's absolute address; it was not written.");
        return;
    }
    if (base.back() != L'/')
        base += L'/';
    std::wstring xml = L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       L"<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    for (size_t i = 0; i < m_pagePaths.size(); ++i) {
        const HTMLExportPageSettings* page = PageSettings(static_cast<int>(i));
        if (page && !page->indexed)
            continue;
        const std::wstring encoded = EncodeUrlPath(m_pagePaths[i]);
        xml += L"  <url>\n    <loc>" + EscapeXmlText(base + encoded) + L"</loc>\n";
        if (m_settings.sitemapLastModified)
            xml += L"    <lastmod>" + EscapeXmlText(*m_settings.sitemapLastModified) + L"</lastmod>\n";
        if (page && page->changeFrequency >= 0)
            xml += L"    <changefreq>" + std::wstring(SitemapChangeFrequency(page->changeFrequency)) + L"</changefreq>\n";
        if (page && page->priority >= 0)
            xml += L"    <priority>" + SitemapPriority(page->priority) + L"</priority>\n";
        xml += L"  </url>\n";
    }
    // Attached HTML pages that search engines may index (flag 0x10).
    for (const HtmlPageFile& file : m_htmlPages)
        if (file.page->GetSearchEngineFlags() & 0x10)
            xml += L"  <url>\n    <loc>" + EscapeXmlText(base + EncodeUrlPath(file.path)) + L"</loc>\n  </url>\n";
    xml += L"</urlset>\n";
    const std::wstring name = IsSafeSiteName(m_settings.sitemapName) ? m_settings.sitemapName : L"sitemap.xml";
    WriteSiteFile(name, OCToUtf8(xml));
}
