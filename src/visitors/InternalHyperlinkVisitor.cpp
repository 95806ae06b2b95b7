#include "visitors/InternalHyperlinkVisitor.h"

#include "attributes/Hyperlink.h"
#include "objects/DrawObject.h"
#include "objects/IIndexedHyperlinks.h"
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
    // Items whose link is set, by their index.
    if (auto* items = dynamic_cast<IIndexedHyperlinks*>(static_cast<DrawObject*>(object)))
        for (int i = 0; i < items->GetHyperlinkCount(); ++i)
            if (Hyperlink* link = items->GetHyperlinkAt(i); link && link->GetType() != Hyperlink::kNone)
                RecordLink(i, object, link, -1);
    const NavTreeOptions* options = object->GetNavTreeOptions(false);
    if (options && options->GetFactoryType() == NavFactoryType::Custom)
        m_trees.push_back({object});
    return WALK_CONTINUE;
}
