#include "visitors/WebTreeUpdateVisitor.h"

#include "objects/DrawObject.h"
#include "web/objects/navtree/NavTreeOptions.h"

namespace {

// The two kinds of navigation that follow one node of the site tree.
bool IsTiedKind(NavFactoryType type)
{
    return type == NavFactoryType::SameAsPage || type == NavFactoryType::ChildrenOfPage;
}

} // namespace

int WebTreeUpdateVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    const NavTreeOptions* options = object->GetNavTreeOptions(false);
    // Untied options share the empty identifier, as does a missing node.
    if (options && IsTiedKind(options->GetFactoryType()) &&
        options->GetConnectionId() == (m_deleted ? m_site.GetNodeId(m_deleted) : 0))
        m_tied.push_back(object);
    return WALK_CONTINUE;
}

void WebTreeUpdateVisitor::Collect()
{
    if (!m_deleted)
        return;
    m_tied.clear();
    VisitDocument(m_document);
    Retie();
}

void WebTreeUpdateVisitor::TieAll(INavSiteSource::Node node)
{
    for (DrawObject* object : m_tied)
        if (NavTreeOptions* options = object->GetNavTreeOptions(false))
            options->SetConnection(m_site, node);
}

void WebTreeUpdateVisitor::Retie()
{
    INavSiteSource::Node target = m_replacement;
    if (!target && m_site.HasSiteTree())
        target = m_site.GetHomePage();
    TieAll(target);
}

void WebTreeUpdateVisitor::Untie()
{
    TieAll(m_deleted);
}
