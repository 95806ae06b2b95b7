#pragma once
// Keeps navigation objects tied to a site-tree node in step when that node's
// page is deleted: finds every object tied to the deleted node, ties it to
// the replacement (or the site's home page) and back again on undo.
#include "visitors/Visitor.h"
#include "web/objects/navtree/INavSiteSource.h"

#include <vector>

class WebTreeUpdateVisitor : public Visitor {
public:
    WebTreeUpdateVisitor(KendrelDoc* document, const INavSiteSource& site)
        : Visitor(0, true), m_document(document), m_site(site)
    {
    }

    void SetNodes(INavSiteSource::Node deleted, INavSiteSource::Node replacement)
    {
        m_deleted = deleted;
        m_replacement = replacement;
    }
    // Walks the document for the tied objects (once a deleted node is set),
    // then re-ties them.
    void Collect();
    // Ties the collected objects to the replacement, or, without one, to the
    // home page (untied when the site has none).
    void Retie();
    // Ties them back to the deleted node.
    void Untie();

    int VisitDrawObject(Visited<DrawObject> object) override;
    const std::vector<DrawObject*>& GetTiedObjects() const { return m_tied; }

private:
    void TieAll(INavSiteSource::Node node);

    KendrelDoc* m_document;
    const INavSiteSource& m_site;
    INavSiteSource::Node m_deleted = nullptr;
    INavSiteSource::Node m_replacement = nullptr;
    std::vector<DrawObject*> m_tied;
};
