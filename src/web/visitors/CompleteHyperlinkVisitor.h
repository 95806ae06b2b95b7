#pragma once
// Meets every hyperlink of a document: objects' own links, the links of
// navigation menus and the pages' redirect links. It reports each link to
// the operations below and does nothing with them itself; subclasses give
// the operations their meaning.
#include "visitors/Visitor.h"

class Hyperlink;

class CompleteHyperlinkVisitor : public Visitor {
public:
    // Option bits: 0x1 text per object, 0x2 web-form submit links, 0x4
    // marquee item links, 0x8 slide-gallery image links.
    CompleteHyperlinkVisitor(KendrelDoc* document, int options);

    // The whole enumeration: the first non-zero result, or 0.
    int Run();

    virtual int OnHyperlink(const Hyperlink* link);
    virtual int OnObjectHyperlink(DrawObject* object, const Hyperlink* link);
    virtual int OnIndexedHyperlink(DrawObject* object, int index, const Hyperlink* link);
    // OnHyperlink for a link of a type other than 0.
    virtual int OnHyperlinkIfSet(const Hyperlink* link);
    // The code fragments attached to the object.
    virtual int OnAnnotations(DrawObject* object);

    int VisitDrawObject(Visited<DrawObject> object) override;
    // The page's own (redirect) link first.
    int VisitPageContent(Spread* spread) override;

    KendrelDoc* GetDocument() const { return m_document; }
    int GetOptions() const { return m_options; }

private:
    int WalkMenuTree(const Hyperlink* node);

    KendrelDoc* m_document;
    int m_options;
};
