#include "visitors/InternalHyperlinkVisitor.h"

#include "objects/DrawObject.h"
#include "web/objects/navtree/NavTreeOptions.h"

int InternalHyperlinkVisitor::Run(KendrelDoc* document)
{
    m_links.clear();
    m_trees.clear();
    return VisitDocument(document);
}

void InternalHyperlinkVisitor::RecordLink(int index, DrawObject* owner, Hyperlink* link, int extra)
{
    if (link)
        m_links.push_back({index, owner, link, extra});
}

int InternalHyperlinkVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    const NavTreeOptions* options = object->GetNavTreeOptions(false);
    if (options && options->GetFactoryType() == NavFactoryType::Custom)
        m_trees.push_back({object});
    return WALK_CONTINUE;
}
