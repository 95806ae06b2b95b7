#include "visitors/ObjectHyperlinkVisitor.h"

#include "objects/DrawObject.h"

int ObjectHyperlinkVisitor::Run(KendrelDoc* document)
{
    m_objects.clear();
    return VisitDocument(document);
}

int ObjectHyperlinkVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (object->GetHyperlink())
        m_objects.push_back(object);
    return WALK_CONTINUE;
}

int ObjectHyperlinkVisitor::VisitPDFAnnotation(Visited<PDFAnnotation>)
{
    return WALK_CONTINUE;
}
