#pragma once
// Collects one ResourceLink for every reference from the walked objects to a
// resource: pictures, animated pictures, hyperlinks to files (the object's
// own and those of its navigation menu), in the order found. Hidden panels
// and non-printing layers are always walked.
//
// Subclasses change what happens to each reference by overriding the
// resource operations (every finder ends in AddResource).
#include "visitors/RSSFeedVisitor.h"
#include "visitors/Visitor.h"
#include "web/visitors/ResourceLink.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

class Hyperlink;
class HyperlinkTree;

class ResourceVisitor : public Visitor, public RSSFeedVisitor {
public:
    // countDuplicates: each link's use count is the number of links naming
    // its resource. includeDocumentResources: references of the document
    // and its pages count too: so far the file links of the RSS feeds (page
    // backgrounds, the site's attached files and the icon come later).
    ResourceVisitor(bool countDuplicates, bool includeDocumentResources, uint32_t flags);
    ~ResourceVisitor() override;

    virtual void ClearLinks();
    // The file of a file link, then those of its nested links (a navigation
    // menu entry's children).
    virtual int AddHyperlinkResources(DrawObject* object, Hyperlink* link);
    // Every file link of a navigation menu tree, depth first.
    virtual int AddNavOptionTree(DrawObject* object, HyperlinkTree* tree);
    // Appends one link; a null resource adds nothing.
    virtual int AddResource(DrawObject* object, OrvelGDI::DocResource* resource);

    // With the document's references, those of its feeds before the objects.
    int VisitDocument(KendrelDoc* document) override;
    // The file links of a channel (site and image links) and of an item
    // (its link and enclosure).
    int VisitRSSChannel(CRSSChannel* channel) override;
    int VisitRSSItem(CRSSItem* item) override;
    // The object's file link and its navigation menu's file links.
    int VisitDrawObject(Visited<DrawObject> object) override;
    // Every layer is walked, printable or not.
    int VisitLayer(Visited<Layer> layer) override;
    int VisitAnimatedGIFObject(Visited<AnimatedGIFObject> object) override;
    // The applet's class file, then each of its further files.
    int VisitJavaAppletObject(Visited<JavaAppletObject> applet) override;
    int VisitPictureObject(Visited<PictureObject> object) override;
    // The wrapped objects are walked; the wrappers name nothing themselves.
    int VisitThreeDObject(Visited<ThreeDObject> object) override;
    int VisitWarpObject(Visited<WarpObject> object) override;
    // The glyph that anchors the object is remembered for its links.
    int VisitAnchoredObject(Tree* object) override;

    const std::vector<ResourceLink>& GetLinks() const { return m_links; }
    // The position of the object's first link.
    std::optional<size_t> FindObjectLink(const DrawObject* object) const;
    int CountLinks(const OrvelGDI::DocResource* resource) const;
    // Any linked (not embedded) resource; any whose file cannot be reached.
    bool HasLinkedResources() const;
    bool HasMissingLinkedResources() const;
    // A resource of the selected objects (theirs alone, hidden panels,
    // non-printing layers and designs included) whose file cannot be
    // reached, or embedded data that never loaded.
    static bool HasBrokenLink(Selection& selection);

protected:
    bool IncludesDocumentResources() const { return m_includeDocumentResources; }

private:
    // A file link's resource, with no object.
    int AddFileLink(const Hyperlink* link);

    std::vector<ResourceLink> m_links;
    // The positions of the links of each resource, for the use counts.
    std::unordered_map<const OrvelGDI::DocResource*, std::vector<size_t>> m_byResource;
    std::vector<IInlineHolder*> m_anchors;
    bool m_countDuplicates;
    bool m_includeDocumentResources;
};
