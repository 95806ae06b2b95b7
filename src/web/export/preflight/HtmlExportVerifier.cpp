#include "web/export/preflight/HtmlExportVerifier.h"

#include "attributes/Hyperlink.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/text/HyperLinkVisitor.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/graphics/pictures/DocResource.h"
#include "visitors/ObjectHyperlinkVisitor.h"
#include "web/export/engine/HTMLExport.h"
#include "web/site/text/WebNames.h"
#include "web/visitors/ResourceVisitor.h"

#include <algorithm>
#include <cwctype>
#include <set>

namespace fs = std::filesystem;

namespace {

// "page 2", "a master page", or "the site" for an object.
std::wstring PlaceOf(KendrelDoc& document, DrawObject* object)
{
    DrawObject* spread = object ? object->GetSpread() : nullptr;
    if (!spread)
        return L"the site";
    if (spread->IsMasterSpread())
        return L"a master page";
    int pageIndex = 0;
    for (int s = 0; s < document.GetSpreadCount(); ++s) {
        Spread* candidate = document.GetSpread(s);
        if (candidate == spread)
            return L"page " + std::to_wstring(pageIndex + 1);
        pageIndex += candidate ? candidate->GetPageCount() : 0;
    }
    return L"the site";
}

int PageCount(KendrelDoc& document)
{
    int count = 0;
    for (int s = 0; s < document.GetSpreadCount(); ++s)
        if (const Spread* spread = document.GetSpread(s))
            count += spread->GetPageCount();
    return count;
}

// Whether `file` lies in `folder` or below it (both made absolute).
bool IsInside(const fs::path& file, const fs::path& folder)
{
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(file, ec);
    const fs::path b = fs::weakly_canonical(folder, ec);
    auto f = a.begin();
    for (auto d = b.begin(); d != b.end(); ++d, ++f)
        if (f == a.end() || *f != *d)
            return false;
    return true;
}

} // namespace

HtmlExportVerifier::HtmlExportVerifier(KendrelDoc* document, HTMLExportSettings settings)
    : m_document(document), m_settings(std::move(settings))
{
}

std::vector<HtmlExportProblem> HtmlExportVerifier::Run() const
{
    std::vector<HtmlExportProblem> problems;
    if (!m_document)
        return problems;
    KendrelDoc& document = *m_document;

    // The export's own view of the settings and the page files; nothing is
    // written, the folder only anchors the name checks.
    HTMLExport plan(m_document, HTMLExport::kModeEstimate, fs::temp_directory_path() / "vt-preflight", m_settings);
    plan.PlanPages();
    for (const WebExportWarning& warning : plan.GetWarnings().GetWarnings())
        problems.push_back({HtmlExportProblem::kSettings, warning.text, nullptr});
    if (m_settings.searchEngineFlags & 8) {
        const std::wstring& base = m_settings.baseUrl;
        if (base.empty() || !IsSafeLinkUrl(base) || base.find(L"://") == std::wstring::npos)
            problems.push_back({HtmlExportProblem::kSettings,
                                L"The sitemap needs the site's address (Site Properties); without it the sitemap "
                                L"is not written.",
                                nullptr});
    }

    // Links of objects.
    const int pages = PageCount(document);
    ObjectHyperlinkVisitor links(0);
    links.Run(m_document);
    for (DrawObject* object : links.GetObjects()) {
        const Hyperlink* link = object->GetHyperlink();
        if (!link)
            continue;
        const std::wstring where = PlaceOf(document, object);
        if (link->GetType() == Hyperlink::kURL && !IsSafeLinkUrl(link->GetURL()))
            problems.push_back({HtmlExportProblem::kLink,
                                L"A link on " + where + L" uses an address kind that published pages do not run (\"" +
                                    link->GetURL() + L"\"); it will be left out.",
                                object});
        else if (link->GetType() == Hyperlink::kPage && (link->GetPageId() < 0 || link->GetPageId() >= pages))
            problems.push_back({HtmlExportProblem::kLink,
                                L"A link on " + where + L" leads to a page that does not exist.", object});
        else if (link->GetType() == Hyperlink::kHtmlPage && plan.GetHtmlPagePath(link->GetPageId()).empty())
            problems.push_back({HtmlExportProblem::kLink,
                                L"A link on " + where + L" leads to an HTML page that does not exist.", object});
    }

    // Links in text, as the export reads them.
    HyperLinkVisitor textLinks(1, false, false);
    textLinks.Visit(m_document);
    for (const HyperLinkVisitor::Record& record : textLinks.records) {
        if (!record.link)
            continue;
        const std::wstring& address = record.link->GetAddress();
        const std::wstring where = PlaceOf(document, record.object);
        if (record.link->GetType() == Story::CHyperLinkAtt::kURL && !IsSafeLinkUrl(address)) {
            problems.push_back({HtmlExportProblem::kLink,
                                L"A link in the text on " + where +
                                    L" uses an address kind that published pages do not run (\"" + address +
                                    L"\"); it will be left out.",
                                record.object});
        } else if (record.link->GetType() == Story::CHyperLinkAtt::kPage) {
            const bool number = !address.empty() && address.size() <= 9 &&
                                std::all_of(address.begin(), address.end(), [](wchar_t c) { return std::iswdigit(c); });
            if (!number || std::stol(address) >= pages)
                problems.push_back({HtmlExportProblem::kLink,
                                    L"A link in the text on " + where + L" leads to a page that does not exist.",
                                    record.object});
        }
    }

    // Files of pictures and file links.
    ResourceVisitor resources(false, false, 0);
    resources.VisitDocument(m_document);
    const fs::path documentFolder = document.GetPathName().parent_path();
    std::set<const OrvelGDI::DocResource*> seen;
    for (const ResourceLink& use : resources.GetLinks()) {
        if (!use.resource || use.resource->IsEmbedded() || !seen.insert(use.resource).second)
            continue;
        const fs::path& file = use.resource->GetFileName();
        if (file.empty())
            continue;
        const std::wstring where = PlaceOf(document, use.object);
        std::error_code ec;
        if (!fs::exists(file, ec)) {
            problems.push_back({HtmlExportProblem::kMissingFile,
                                L"The file \"" + file.wstring() + L"\" used on " + where +
                                    L" cannot be found; the export draws its last known picture or leaves it out.",
                                use.object});
        } else if (!documentFolder.empty() && !IsInside(file, documentFolder)) {
            problems.push_back({HtmlExportProblem::kOutsideFile,
                                L"The file \"" + file.wstring() + L"\" used on " + where +
                                    L" lies outside the site document's folder; publishing copies it onto the site.",
                                use.object});
        }
    }
    return problems;
}
