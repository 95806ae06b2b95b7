#pragma once
// A walk over the site's structure: every node in depth-first pre-order (a
// parent before its children, children in order), each handed to the
// operation of its kind. A non-zero answer ends the walk and is returned.
class KendrelDoc;
class WebTree;
class WebSiteDocPage;
class WebTreeHtmlPage;
class WebTreeExternalLink;

class WebTreeVisitor {
public:
    explicit WebTreeVisitor(KendrelDoc* document = nullptr) : m_document(document) {}
    virtual ~WebTreeVisitor() = default;

    // The whole site of the document; 0 for a document without one.
    virtual int VisitSite();
    // The node's subtree, then its following siblings.
    virtual int VisitNode(WebTree* node);
    virtual int VisitPage(WebSiteDocPage*) { return 0; }
    virtual int VisitHtmlPage(WebTreeHtmlPage*) { return 0; }
    virtual int VisitExternalLink(WebTreeExternalLink*) { return 0; }

    KendrelDoc* GetDocument() const { return m_document; }

private:
    KendrelDoc* m_document;
};
