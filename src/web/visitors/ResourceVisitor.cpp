#include "web/visitors/ResourceVisitor.h"

#include "attributes/Hyperlink.h"
#include "document/rss/CRSSChannel.h"
#include "document/rss/CRSSItem.h"
#include "objects/DrawObject.h"
#include "objects/PictureObject.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "platform/graphics/pictures/DocResource.h"
#include "web/export/resources/FileResource.h"
#include "web/objects/java/JavaAppletObject.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"

#include <algorithm>

using OrvelGDI::DocResource;

ResourceVisitor::ResourceVisitor(bool countDuplicates, bool includeDocumentResources, uint32_t flags)
    : Visitor(flags | VISIT_HIDDEN_PANELS, true), m_countDuplicates(countDuplicates),
      m_includeDocumentResources(includeDocumentResources)
{
}

ResourceVisitor::~ResourceVisitor() = default;

void ResourceVisitor::ClearLinks()
{
    m_links.clear();
    m_byResource.clear();
}

int ResourceVisitor::AddResource(DrawObject* object, DocResource* resource)
{
    if (!resource)
        return WALK_CONTINUE;
    ResourceLink link{object, resource, m_anchors.empty() ? nullptr : m_anchors.back(), nullptr, 1};
    if (m_countDuplicates) {
        std::vector<size_t>& same = m_byResource[resource];
        for (const size_t i : same)
            ++m_links[i].useCount;
        link.useCount += static_cast<int>(same.size());
        same.push_back(m_links.size());
    }
    m_links.push_back(link);
    return WALK_CONTINUE;
}

int ResourceVisitor::AddHyperlinkResources(DrawObject* object, Hyperlink* link)
{
    if (!link)
        return WALK_CONTINUE;
    if (link->GetType() == Hyperlink::kFile)
        AddResource(object, link->GetFileResource());
    // Menu entries nest their sub-menus' links.
    if (auto* tree = dynamic_cast<HyperlinkTree*>(link))
        for (HyperlinkTree* child = tree->GetFirstChild(); child; child = child->GetNextSibling())
            AddHyperlinkResources(object, child);
    return WALK_CONTINUE;
}

int ResourceVisitor::AddNavOptionTree(DrawObject* object, HyperlinkTree* tree)
{
    for (HyperlinkTree* node = tree; node; node = node->GetNextSibling())
        AddHyperlinkResources(object, node);
    return WALK_CONTINUE;
}

int ResourceVisitor::VisitDocument(KendrelDoc* document)
{
    if (m_includeDocumentResources)
        VisitDocumentFeeds(document);
    return Visitor::VisitDocument(document);
}

int ResourceVisitor::AddFileLink(const Hyperlink* link)
{
    return link && link->GetType() == Hyperlink::kFile ? AddResource(nullptr, link->GetFileResource()) : WALK_CONTINUE;
}

int ResourceVisitor::VisitRSSChannel(CRSSChannel* channel)
{
    AddFileLink(channel->GetSiteLink());
    AddFileLink(channel->GetImageLink());
    return RSSFeedVisitor::VisitRSSChannel(channel);
}

int ResourceVisitor::VisitRSSItem(CRSSItem* item)
{
    AddFileLink(item->GetItemLink());
    return AddFileLink(item->GetEnclosure());
}

int ResourceVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (const int r = Visitor::VisitDrawObject(object); r != WALK_CONTINUE)
        return r;
    AddHyperlinkResources(object, object->GetHyperlink());
    if (NavTreeOptions* options = object->GetNavTreeOptions(false))
        AddNavOptionTree(object, options->GetCustomTree());
    return WALK_CONTINUE;
}

int ResourceVisitor::VisitLayer(Visited<Layer> layer)
{
    return VisitDrawObject(layer.As<DrawObject>());
}

int ResourceVisitor::VisitAnimatedGIFObject(Visited<AnimatedGIFObject> object)
{
    if (const int r = VisitDrawObject(object.As<DrawObject>()); r != WALK_CONTINUE)
        return r;
    return AddResource(object, object->GetResource());
}

int ResourceVisitor::VisitJavaAppletObject(Visited<JavaAppletObject> applet)
{
    int r = VisitDrawObject(applet.As<DrawObject>());
    if (r == WALK_CONTINUE)
        r = AddResource(applet, applet->GetClassResource());
    for (size_t i = 0; r == WALK_CONTINUE && i < applet->GetJavaResources().size(); ++i)
        r = AddResource(applet, applet->GetJavaResources()[i].get());
    return r;
}

int ResourceVisitor::VisitPictureObject(Visited<PictureObject> object)
{
    if (const int r = VisitDrawObject(object.As<DrawObject>()); r != WALK_CONTINUE)
        return r;
    return AddResource(object, object->GetResource());
}

int ResourceVisitor::VisitThreeDObject(Visited<ThreeDObject>)
{
    return WALK_CONTINUE;
}

int ResourceVisitor::VisitWarpObject(Visited<WarpObject>)
{
    return WALK_CONTINUE;
}

int ResourceVisitor::VisitAnchoredObject(Tree* object)
{
    const DrawObject* d = DrawObject::AsDrawObject(object);
    IInlineHolder* holder = d ? d->GetInlineHolder() : nullptr;
    if (holder)
        m_anchors.push_back(holder);
    const int r = Visitor::VisitAnchoredObject(object);
    if (holder)
        m_anchors.pop_back();
    return r;
}

std::optional<size_t> ResourceVisitor::FindObjectLink(const DrawObject* object) const
{
    for (size_t i = 0; i < m_links.size(); ++i)
        if (m_links[i].object == object)
            return i;
    return std::nullopt;
}

int ResourceVisitor::CountLinks(const DocResource* resource) const
{
    return static_cast<int>(std::count_if(m_links.begin(), m_links.end(),
                                          [resource](const ResourceLink& l) { return l.resource == resource; }));
}

bool ResourceVisitor::HasLinkedResources() const
{
    return std::any_of(m_links.begin(), m_links.end(), [](const ResourceLink& l) { return !l.resource->IsEmbedded(); });
}

bool ResourceVisitor::HasBrokenLink(Selection& selection)
{
    ResourceVisitor visitor(false, false, VISIT_HIDDEN_PANELS | VISIT_NONPRINTING_LAYERS | VISIT_DESIGNS);
    visitor.VisitSelection(&selection);
    return std::any_of(visitor.m_links.begin(), visitor.m_links.end(),
                       [](const ResourceLink& l) { return l.resource && !l.resource->ValidateLink(); });
}

bool ResourceVisitor::HasMissingLinkedResources() const
{
    return std::any_of(m_links.begin(), m_links.end(),
                       [](const ResourceLink& l) { return !l.resource->IsEmbedded() && !l.resource->ValidateLink(); });
}
