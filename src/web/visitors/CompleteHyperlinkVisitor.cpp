#include "web/visitors/CompleteHyperlinkVisitor.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/rss/CRSSChannel.h"
#include "document/rss/CRSSItem.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "objects/DrawObject.h"
#include "objects/web/AnimatedMarqueeObject.h"
#include "objects/text/TextObject.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/visitors/TextLinkWalk.h"

#include <algorithm>
#include <vector>

CompleteHyperlinkVisitor::CompleteHyperlinkVisitor(KendrelDoc* document, int options)
    : Visitor(VISIT_HIDDEN_PANELS, true), m_document(document), m_options(options)
{
}

int CompleteHyperlinkVisitor::Run()
{
    m_storiesSeen.clear();
    // The framework's document walk, whatever a subclass made of its own.
    if (const int r = Visitor::VisitDocument(m_document); r != WALK_CONTINUE)
        return r;
    // Without text per object, the whole text once after the objects.
    if (!(m_options & 0x1))
        if (const int r = VisitAllText(); r != WALK_CONTINUE)
            return r;
    if (const int r = VisitSiteTree(); r != WALK_CONTINUE)
        return r;
    // The feeds last; what they answer does not end the run.
    VisitDocumentFeeds(m_document);
    return WALK_CONTINUE;
}

int CompleteHyperlinkVisitor::VisitRSSChannel(CRSSChannel* channel)
{
    OnHyperlinkIfSet(channel->GetSiteLink());
    OnHyperlinkIfSet(channel->GetImageLink());
    return RSSFeedVisitor::VisitRSSChannel(channel);
}

int CompleteHyperlinkVisitor::VisitRSSItem(CRSSItem* item)
{
    OnHyperlinkIfSet(item->GetItemLink());
    return OnHyperlinkIfSet(item->GetEnclosure());
}

int CompleteHyperlinkVisitor::VisitAllText()
{
    Story::CRoot* root = m_document ? m_document->GetStoryRoot() : nullptr;
    for (size_t i = 0; root && i < root->GetStoryCount(); ++i)
        if (Story::CStory* story = root->GetStory(i))
            if (const int r = VisitStoryLinks(*story); r != WALK_CONTINUE)
                return r;
    return WALK_CONTINUE;
}

int CompleteHyperlinkVisitor::VisitStoryLinks(Story::CStory& story)
{
    // Linked frames share their story: its links are reported once.
    if (!m_storiesSeen.insert(&story).second)
        return WALK_CONTINUE;
    TextLinkWalk walk([this](Story::CStory& s, size_t from, size_t to, const Story::CHyperLinkAtt& link) {
        return OnTextRun(s, from, to, link);
    });
    return walk.Run(story);
}

int CompleteHyperlinkVisitor::VisitSiteTree()
{
    struct Walk : WebTreeVisitor {
        Walk(KendrelDoc* document, CompleteHyperlinkVisitor& visitor) : WebTreeVisitor(document), owner(visitor) {}
        int VisitExternalLink(WebTreeExternalLink* node) override { return owner.OnExternalLink(node); }
        CompleteHyperlinkVisitor& owner;
    };
    return m_document ? Walk(m_document, *this).VisitSite() : WALK_CONTINUE;
}

int CompleteHyperlinkVisitor::OnExternalLink(WebTreeExternalLink* node)
{
    return node ? OnHyperlinkIfSet(node->GetHyperlink()) : WALK_CONTINUE;
}

int CompleteHyperlinkVisitor::OnTextRun(Story::CStory&, size_t, size_t, const Story::CHyperLinkAtt& link)
{
    return OnTextHyperlink(link);
}

int CompleteHyperlinkVisitor::OnTextHyperlink(const Story::CHyperLinkAtt&)
{
    return WALK_CONTINUE;
}

int CompleteHyperlinkVisitor::VisitTextObject(Visited<TextObject> text)
{
    // The annotations and the object's own link first.
    if (const int r = Visitor::VisitTextObject(text); r != WALK_CONTINUE || !(m_options & 0x1))
        return r;
    for (int i = 0; i < std::max(1, text->GetColumnCount()); ++i)
        if (Story::CStory* story = text->GetStory(i))
            if (const int r = VisitStoryLinks(*story); r != WALK_CONTINUE)
                return r;
    return WALK_CONTINUE;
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

int CompleteHyperlinkVisitor::VisitAnimatedMarqueeObject(Visited<AnimatedMarqueeObject> marquee)
{
    if (const int r = OnAnnotations(marquee); r != WALK_CONTINUE || !(m_options & 0x4))
        return r;
    for (int i = 0; i < marquee->GetHyperlinkCount(); ++i) {
        const Hyperlink* link = marquee->GetHyperlinkAt(i);
        if (!link || link->GetType() == Hyperlink::kNone)
            continue;
        if (const int r = OnIndexedHyperlink(marquee, i, link); r != WALK_CONTINUE)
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
