#pragma once
// An off-site link listed in the site's navigation: its hyperlink and a link
// index, unique among the site's off-site links.
#include "document/sitetree/WebTree.h"
#include "attributes/Hyperlink.h"

#include <memory>

class Hyperlink;

class WebTreeExternalLink : public WebTree {
    VT_DECLARE_SERIAL(WebTreeExternalLink)

public:
    static constexpr int kSchema = 2;

    WebTreeExternalLink();
    // With a document the link index is assigned at once.
    explicit WebTreeExternalLink(KendrelDoc* document);
    ~WebTreeExternalLink() override;

    Hyperlink* GetHyperlink() const { return m_link.get(); }
    void SetHyperlink(std::unique_ptr<Hyperlink> link);
    std::unique_ptr<Hyperlink> TakeHyperlink() { return std::move(m_link); }

    // One more than the largest index among the site's off-site links, at
    // least 1.
    void AssignLinkIndex(KendrelDoc* document);
    // Assigns first when a document is given and there is no index yet.
    int GetLinkIndex(KendrelDoc* document = nullptr);
    void SetLinkIndex(int index) { m_index = index; }

    int AcceptSiteVisitor(WebTreeVisitor& visitor) override;
    std::unique_ptr<HyperlinkTree> MakeHyperlinkTree(KendrelDoc* document) const override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

private:
    std::unique_ptr<Hyperlink> m_link;
    int m_index = -1;
};
