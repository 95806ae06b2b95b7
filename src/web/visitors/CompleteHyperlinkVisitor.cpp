#include "web/visitors/CompleteHyperlinkVisitor.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"

CompleteHyperlinkVisitor::CompleteHyperlinkVisitor(KendrelDoc* document, int options)
    : Visitor(VISIT_HIDDEN_PANELS, true), m_document(document), m_options(options)
{
}

int CompleteHyperlinkVisitor::Run()
{
    // The framework's document walk, whatever a subclass made of its own.
    return Visitor::VisitDocument(m_document);
}

int CompleteHyperlinkVisitor::OnHyperlink(const Hyperlink*)
{
    return WALK_CONTINUE;
}

int CompleteHyperlinkVisitor::OnObjectHyperlink(DrawObject*, const Hyperlink* link)
{
    return OnHyperlink(link);
}

int CompleteHyperlinkVisitor::OnIndexedHyperlink(DrawObject*, int, const Hyperlink* link)
{
    return OnHyperlink(link);
}

int CompleteHyperlinkVisitor::OnHyperlinkIfSet(const Hyperlink* link)
{
    return link && link->GetType() != Hyperlink::kNone ? OnHyperlink(link) : WALK_CONTINUE;
}

int CompleteHyperlinkVisitor::OnAnnotations(DrawObject*)
{
    return WALK_CONTINUE;
}

// A node, its children, then its following siblings.
int CompleteHyperlinkVisitor::WalkMenuTree(const Hyperlink* node)
{
    for (auto* n = dynamic_cast<const HyperlinkTree*>(node); n; n = n->GetNextSibling()) {
        if (const int r = OnHyperlinkIfSet(n); r != WALK_CONTINUE)
            return r;
        if (const int r = WalkMenuTree(n->GetFirstChild()); r != WALK_CONTINUE)
            return r;
    }
    return WALK_CONTINUE;
}

int CompleteHyperlinkVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (const int r = OnAnnotations(object); r != WALK_CONTINUE)
        return r;
    if (const Hyperlink* link = object->GetHyperlink())
        return OnObjectHyperlink(object, link);
    const NavTreeOptions* options = object->GetNavTreeOptions(false);
    if (options && options->GetFactoryType() == NavFactoryType::Custom)
        return WalkMenuTree(options->GetCustomTree());
    return WALK_CONTINUE;
}

int CompleteHyperlinkVisitor::VisitPageContent(Spread* spread)
{
    if (spread)
        if (const Hyperlink* redirect = spread->GetWebPageProperties().GetRedirectLink())
            if (const int r = OnHyperlink(redirect); r != WALK_CONTINUE)
                return r;
    return Visitor::VisitPageContent(spread);
}
