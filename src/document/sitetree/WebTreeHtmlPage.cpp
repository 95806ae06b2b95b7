#include "document/sitetree/WebTreeHtmlPage.h"

#include "attributes/WebOutputFile.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <cwchar>

VT_IMPLEMENT_SERIAL(WebTreeHtmlPage, WebTree, VERSIONABLE_SCHEMA | 10)

namespace {
// The sitemap priority a missing property stands for.
constexpr int32_t kPropertySitemapPriority = 8;

std::wstring Format(const wchar_t* format, int id, int counter, const std::wstring& ext)
{
    wchar_t text[512];
    if (counter < 0)
        std::swprintf(text, 512, format, id, ext.c_str());
    else
        std::swprintf(text, 512, format, id, counter, ext.c_str());
    return text;
}
} // namespace

std::wstring WebTreeHtmlPage::DefaultSource()
{
    // The placeholders stay as they are: the export fills them in.
    return L"<!DOCTYPE html>\n"
           L"<html>\n<head>\n"
           L"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%codepage%\">\n"
           L"<title>%thistitle%</title>\n"
           L"<style type=\"text/css\">\n"
           L"a:link {color:%hyperlink%;}\na:visited {color:%followed%;}\n"
           L"a:hover {color:%rollover%;}\na:active {color:%active%;}\n"
           L"</style>\n</head>\n"
           L"<body style=\"background-color:%background%;\">\n"
           L"<a href=\"%home%\">%homename%</a>\n"
           L"</body>\n</html>\n";
}

WebTreeHtmlPage::WebTreeHtmlPage() : m_outputFile(std::make_unique<WebOutputFile>())
{
    SetSource(DefaultSource());
}

WebTreeHtmlPage::WebTreeHtmlPage(KendrelDoc* document, int id, const NameIsFree& isFree) : WebTreeHtmlPage()
{
    m_id = id;
    if (document && id != -1) {
        wchar_t title[64];
        std::swprintf(title, 64, L"HTML Page %d", id);
        SetTitle(title);
        m_outputFile->SetFileName(ChooseOutputName(id, document->GetSiteSettings().pageFileExt, isFree));
    }
    m_target.SetPageIndex(-2);
    m_target.SetPageName(L"");
}

WebTreeHtmlPage::~WebTreeHtmlPage() = default;

std::wstring WebTreeHtmlPage::ChooseOutputName(int id, const std::wstring& extension, const NameIsFree& isFree)
{
    std::wstring name = Format(L"htmlpage%d.%ls", id, -1, extension);
    for (int n = 1; n < kMaxNameCandidates && isFree && !isFree(name); ++n)
        name = Format(L"htmlpage%d_%d.%ls", id, n, extension);
    return name;
}

int WebTreeHtmlPage::AcceptSiteVisitor(WebTreeVisitor& visitor)
{
    return visitor.VisitHtmlPage(this);
}

void WebTreeHtmlPage::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    WebTree::Serialize(ar);
    OCFF::SerializeAsDWord(ar, m_id);
    if (ar.IsLoading())
        SetSource(L""); // a stored page without source stays without one
    HTMLAnnotationListOwner::Serialize(ar);
    if (schema >= 1)
        m_outputFile->Serialize(ar);
    if (schema >= 2) {
        OCFF::SerializeAsDWord(ar, m_searchEngineFlags);
        OCFF::SerializeAsDWord(ar, m_sitemapFrequency);
        OCFF::SerializeAsDWord(ar, m_sitemapPriority);
    }
    if (schema >= 3)
        m_target.Serialize(ar);
}

bool WebTreeHtmlPage::GetProperties(IClassProperty* bag) const
{
    WebTree::GetProperties(bag);
    if (!WriteProperties(bag))
        return false;
    PropWriteInt(bag, L"ID", m_id, -1);
    WritePropertyObject(bag, L"OutputFile", m_outputFile.get());
    PropWriteInt(bag, L"SearchEngineFlags", m_searchEngineFlags, kDefaultSearchEngineFlags);
    PropWriteInt(bag, L"SitemapFrequency", m_sitemapFrequency, kDefaultSitemapFrequency);
    PropWriteInt(bag, L"SitemapPriority", m_sitemapPriority, kPropertySitemapPriority);
    PutChildProperties(bag, L"Target", m_target);
    return true;
}

bool WebTreeHtmlPage::SetProperties(IClassProperty* bag)
{
    if (!WebTree::SetProperties(bag))
        return false;
    SetSource(L"");
    if (!ReadProperties(bag))
        return false;
    PropReadInt(bag, L"ID", m_id, -1);
    if (bag->GetChild(L"OutputFile")) {
        WebOutputFile* file = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"OutputFile", file, nullptr, error))
            m_outputFile.reset(file);
    }
    PropReadInt(bag, L"SearchEngineFlags", m_searchEngineFlags, kDefaultSearchEngineFlags);
    PropReadInt(bag, L"SitemapFrequency", m_sitemapFrequency, kDefaultSitemapFrequency);
    // The writer leaves out exactly the value 8, so a missing key means 8
    // whatever the session's default rule (a new page starts at 5).
    if (!ReadPropertyInt(bag, L"SitemapPriority", m_sitemapPriority))
        m_sitemapPriority = kPropertySitemapPriority;
    GetChildProperties(bag, L"Target", m_target);
    return true;
}

std::unique_ptr<HyperlinkTree> WebTreeHtmlPage::MakeHyperlinkTree(KendrelDoc* document) const
{
    std::unique_ptr<HyperlinkTree> node = WebTree::MakeHyperlinkTree(document);
    node->SetHtmlPage(m_id);
    node->SetTarget(HyperlinkTarget(HyperlinkTarget::kDefault));
    return node;
}
