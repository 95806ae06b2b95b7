#pragma once
// A page of the document in the site's structure. The spread owns the page
// properties; the node refers to them, and that pointer is how a node and
// its spread are matched. A node read on its own (without the spreads in the
// same file) keeps the properties it read.
#include "document/sitetree/WebTree.h"

#include <memory>

class WebPageProperties;

class WebSiteDocPage : public WebTree {
    VT_DECLARE_SERIAL(WebSiteDocPage)

public:
    static constexpr int kSchema = 0;

    WebSiteDocPage();
    explicit WebSiteDocPage(WebPageProperties* properties);
    ~WebSiteDocPage() override;

    WebPageProperties* GetPageProperties() const { return m_properties; }
    void SetPageProperties(WebPageProperties* properties);

    // The page's name: one value with the page's web properties, so a
    // rename through the site structure renames the page.
    const std::wstring& GetTitle() const override;
    void SetTitle(const std::wstring& title) override;
    int AcceptSiteVisitor(WebTreeVisitor& visitor) override;
    std::unique_ptr<HyperlinkTree> MakeHyperlinkTree(KendrelDoc* document) const override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

private:
    WebPageProperties* m_properties = nullptr;
    std::unique_ptr<WebPageProperties> m_owned; // set when read without its spread
};
