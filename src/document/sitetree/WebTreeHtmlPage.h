#pragma once
// An attached HTML page: a page of the site whose whole source the user
// writes as text. It carries the source (as the code fragment of its own
// slot), the file it is published to, an identifier unique among the site's
// HTML pages, its sitemap and search-engine settings and its link target.
#include "attributes/HyperlinkTarget.h"
#include "document/sitetree/WebTree.h"
#include "web/export/code/HTMLAnnotationListOwner.h"

#include <functional>
#include <memory>

class WebOutputFile;

class WebTreeHtmlPage : public WebTree, public HTMLAnnotationListOwner {
    VT_DECLARE_SERIAL(WebTreeHtmlPage)

public:
    static constexpr int kSchema = 3;
    // The fragment slot that holds the page's source.
    static constexpr int32_t kSourceSlot = 6856;
    static constexpr int32_t kDefaultSearchEngineFlags = 496;
    static constexpr int32_t kDefaultSitemapFrequency = 4;
    static constexpr int32_t kDefaultSitemapPriority = 5;
    // Output names tried before giving up.
    static constexpr int kMaxNameCandidates = 1000;

    // Whether a published file name is still free in the site.
    using NameIsFree = std::function<bool(const std::wstring&)>;

    WebTreeHtmlPage();
    // With a document and an identifier other than -1 the page is titled
    // "HTML Page <id>" and given a free output name.
    WebTreeHtmlPage(KendrelDoc* document, int id, const NameIsFree& isFree = {});
    ~WebTreeHtmlPage() override;

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const std::wstring& GetSource() const { return GetFragment(kSourceSlot); }
    void SetSource(const std::wstring& html) { SetFragment(kSourceSlot, html); }
    WebOutputFile& GetOutputFile() { return *m_outputFile; }
    const WebOutputFile& GetOutputFile() const { return *m_outputFile; }
    int32_t GetSearchEngineFlags() const { return m_searchEngineFlags; }
    void SetSearchEngineFlags(int32_t flags) { m_searchEngineFlags = flags; }
    int32_t GetSitemapFrequency() const { return m_sitemapFrequency; }
    void SetSitemapFrequency(int32_t value) { m_sitemapFrequency = value; }
    int32_t GetSitemapPriority() const { return m_sitemapPriority; }
    void SetSitemapPriority(int32_t value) { m_sitemapPriority = value; }
    HyperlinkTarget& GetTarget() { return m_target; }
    const HyperlinkTarget& GetTarget() const { return m_target; }

    // "htmlpage<id>.<ext>", else "htmlpage<id>_<n>.<ext>" for the first free
    // n; after the last candidate that candidate is kept, free or not.
    static std::wstring ChooseOutputName(int id, const std::wstring& extension, const NameIsFree& isFree);
    // The source a new page starts from.
    static std::wstring DefaultSource();

    void GetDescription(std::wstring& text) override { text = GetTitle(); }
    CObject* GetOwnerObject() override { return this; }
    int AcceptSiteVisitor(WebTreeVisitor& visitor) override;
    std::unique_ptr<HyperlinkTree> MakeHyperlinkTree(KendrelDoc* document) const override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

private:
    int32_t m_id = -1;
    std::unique_ptr<WebOutputFile> m_outputFile;
    int32_t m_searchEngineFlags = kDefaultSearchEngineFlags;
    int32_t m_sitemapFrequency = kDefaultSitemapFrequency;
    int32_t m_sitemapPriority = kDefaultSitemapPriority;
    HyperlinkTarget m_target{0};
};
