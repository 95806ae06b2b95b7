#pragma once
// Meets every hyperlink of a document: objects' own links, the links of
// navigation menus, the pages' redirect links, the links in text, the site
// tree's off-site links and those of the RSS feeds. It reports each link to
// the operations below and does nothing with them itself; subclasses give
// the operations their meaning.
#include "visitors/RSSFeedVisitor.h"
#include "visitors/Visitor.h"

#include <cstddef>
#include <set>

class Hyperlink;
class WebTreeExternalLink;
namespace Story {
class CHyperLinkAtt;
class CStory;
} // namespace Story

class CompleteHyperlinkVisitor : public Visitor, public RSSFeedVisitor {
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
    // The site tree from its root, depth first: OnExternalLink for each
    // off-site link.
    virtual int VisitSiteTree();
    // OnHyperlink for a node whose link is set.
    virtual int OnExternalLink(WebTreeExternalLink* node);
    // A linked stretch [from, to) of a story; OnTextHyperlink here.
    virtual int OnTextRun(Story::CStory& story, size_t from, size_t to, const Story::CHyperLinkAtt& link);
    virtual int OnTextHyperlink(const Story::CHyperLinkAtt& link);

    int VisitDrawObject(Visited<DrawObject> object) override;
    // The code fragments; with option 0x4, each message's link that is set,
    // by index.
    int VisitAnimatedMarqueeObject(Visited<AnimatedMarqueeObject> marquee) override;
    // The page's own (redirect) link first.
    int VisitPageContent(Spread* spread) override;
    // With option 0x1, the object's stories, each once in a walk.
    int VisitTextObject(Visited<TextObject> text) override;
    // A channel's site and image links, then its items' links and enclosures.
    int VisitRSSChannel(CRSSChannel* channel) override;
    int VisitRSSItem(CRSSItem* item) override;

    KendrelDoc* GetDocument() const { return m_document; }
    int GetOptions() const { return m_options; }

private:
    int WalkMenuTree(const Hyperlink* node);
    int VisitStoryLinks(Story::CStory& story);
    int VisitAllText();

    std::set<const Story::CStory*> m_storiesSeen;

    KendrelDoc* m_document;
    int m_options;
};
