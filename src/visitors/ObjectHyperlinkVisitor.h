#pragma once
// Lists the objects that carry a hyperlink of their own.
#include "visitors/Visitor.h"

#include <vector>

class ObjectHyperlinkVisitor : public Visitor {
public:
    explicit ObjectHyperlinkVisitor(uint32_t flags) : Visitor(flags, true) {}
    // Empties the list, then walks the document.
    int Run(KendrelDoc* document);
    int VisitDrawObject(Visited<DrawObject> object) override;
    // PDF annotations never count.
    int VisitPDFAnnotation(Visited<PDFAnnotation> object) override;
    const std::vector<DrawObject*>& GetObjects() const { return m_objects; }

protected:
    std::vector<DrawObject*> m_objects;
};
