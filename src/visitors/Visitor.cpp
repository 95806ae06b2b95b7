#include "visitors/Visitor.h"

#include "document/Layer.h"
#include "document/LogoSpread.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/IDocModel.h"
#include "document/core/KendrelDoc.h"
#include "objects/Tree.h"
#include "objects/IStory.h"

Visitor::~Visitor() = default;

int Visitor::VisitView(KendrelView*)
{
    return WALK_CONTINUE;
}

int Visitor::VisitDocument(KendrelDoc* document)
{
    if (!document)
        return WALK_CONTINUE;
    int r;
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
        if (Spread* s = document->GetMasterSpread(i))
            if ((r = VisitMasterSpread(s)) != WALK_CONTINUE)
                return r;
    for (int i = 0; i < document->GetSpreadCount(); ++i)
        if (Spread* s = document->GetSpread(i))
            if ((r = VisitPageSpread(s)) != WALK_CONTINUE)
                return r;
    if (Spread* s = document->GetModeSpread(false))
        if ((r = VisitModeSpread(s)) != WALK_CONTINUE)
            return r;
    // The typed spreads are walked when they exist, never made here.
    for (int kind : {KendrelDoc::TYPED_GENERAL_2, KendrelDoc::TYPED_GENERAL_1})
        if (Spread* s = document->GetTypedSpread(kind, false))
            if ((r = VisitPageContent(s)) != WALK_CONTINUE)
                return r;
    if (auto* logo = DynamicDowncast<LogoSpread>(document->GetTypedSpread(KendrelDoc::TYPED_LOGO, false)))
        if ((r = VisitLogoSpread(logo)) != WALK_CONTINUE)
            return r;
    if (Spread* manager = document->GetThemeGraphicMgr())
        if ((r = VisitThemeGraphicMgr(manager)) != WALK_CONTINUE)
            return r;
    return WALK_CONTINUE;
}

int Visitor::VisitMasterSpread(Spread* spread)
{
    return VisitPageContent(spread);
}

int Visitor::VisitModeSpread(Spread* spread)
{
    return VisitPageContent(spread);
}

int Visitor::VisitLogoSpread(Spread*)
{
    return WALK_CONTINUE;
}

int Visitor::VisitSpareSpread1(Spread* spread)
{
    return VisitPageContent(spread);
}

int Visitor::VisitSpareSpread2(Spread* spread)
{
    return VisitPageContent(spread);
}

int Visitor::VisitPageSpread(Spread* spread)
{
    return VisitPageContent(spread);
}

int Visitor::VisitPageContent(Spread* spread)
{
    if (!spread)
        return WALK_CONTINUE;
    int r = Tree::Visit(spread, this, false);
    if (r != WALK_CONTINUE)
        return r;
    for (int i = 0; i < spread->GetPageCount(); ++i)
        if ((r = VisitPage(spread->GetPage(i))) != WALK_CONTINUE)
            return r;
    return WALK_CONTINUE;
}

int Visitor::AcceptObject(Tree* object)
{
    return object->Accept(this);
}

int Visitor::VisitSubtree(Tree* object)
{
    return Tree::Visit(object, this, true);
}

int Visitor::VisitPage(Page*)
{
    return WALK_CONTINUE;
}

int Visitor::VisitSelection(Selection* selection)
{
    if (!selection)
        return WALK_CONTINUE;
    // By index: a visit may change the selection it walks.
    for (int i = 0; i < selection->GetCount(); ++i)
        if (const int r = Tree::Visit(selection->GetObjectAt(i), this, true); r != WALK_CONTINUE)
            return r;
    return WALK_CONTINUE;
}

int Visitor::VisitThemeGraphicMgr(Spread*)
{
    return WALK_CONTINUE;
}

int Visitor::VisitItem(Tree* object)
{
    return Tree::Visit(object, this, true);
}

int Visitor::VisitContainer(Tree* object)
{
    return Tree::Visit(object, this, true);
}

namespace {

class AnchoredObjectWalk : public IAnchoredObjectSink {
public:
    explicit AnchoredObjectWalk(Visitor& visitor) : m_visitor(visitor) {}
    bool OnAnchoredObject(Tree* object) override
    {
        return m_visitor.VisitAnchoredObject(object) != WALK_STOP;
    }

private:
    Visitor& m_visitor;
};

} // namespace

int Visitor::VisitStory(IStory* story, bool includeNotes)
{
    if (!story)
        return WALK_CONTINUE;
    AnchoredObjectWalk walk(*this);
    if (!story->ForEachAnchoredObject(walk))
        return WALK_STOP;
    if (includeNotes)
        for (int i = 0; i < story->GetNoteCount(); ++i)
            if (VisitStory(story->GetNote(i), true) == WALK_STOP)
                return WALK_STOP;
    return WALK_CONTINUE;
}

int Visitor::VisitStories(IStoryOwner* textObject, bool includeNotes)
{
    if (!textObject)
        return WALK_CONTINUE;
    for (int i = 0;; ++i) {
        IStory* story = textObject->GetStoryView(i);
        if (!story)
            return WALK_CONTINUE;
        if (VisitStory(story, includeNotes) == WALK_STOP)
            return WALK_STOP;
    }
}

int Visitor::VisitAnchoredObject(Tree* object)
{
    return object->GetParent() ? WALK_CONTINUE : Tree::Visit(object, this, true);
}

namespace {

// Shows the numbers of one page on a master for the length of one visit.
class PageNumberingScope {
public:
    PageNumberingScope(Spread* master, bool active, int spreadValue, int pageValue)
        : m_master(active ? master : nullptr)
    {
        if (!m_master)
            return;
        m_master->GetPageNumbering(m_spread, m_page, m_fixed);
        m_master->SetPageNumbering(spreadValue, pageValue, true);
    }
    ~PageNumberingScope()
    {
        if (m_master)
            m_master->SetPageNumbering(m_spread, m_page, m_fixed);
    }
    PageNumberingScope(const PageNumberingScope&) = delete;
    PageNumberingScope& operator=(const PageNumberingScope&) = delete;

private:
    Spread* m_master;
    int m_spread = -1;
    int m_page = -1;
    bool m_fixed = false;
};

} // namespace

int Visitor::VisitRepeatedItems(Spread* spread, bool numbered)
{
    if (!spread)
        return WALK_CONTINUE;
    const KendrelDoc* document = spread->GetDocument();
    const IDocModel* model = document ? document->GetDocModel() : nullptr;
    const int firstPage = model ? model->GetFirstPageIndex(spread) : -1;
    const int spreadValue = spread->GetPageNumberIndex();
    for (Layer* layer = spread->GetFirstLayer(); layer; layer = spread->GetNextLayer(layer)) {
        for (int i = 0; i < layer->GetPageSlotCount(); ++i) {
            Spread* master = layer->GetPageItem(i);
            if (!master)
                continue;
            // Without a page model the page has no document number to show.
            PageNumberingScope scope(master, numbered && firstPage >= 0, spreadValue, firstPage + i);
            if (const int r = VisitMasterSpread(master); r != WALK_CONTINUE)
                return r;
        }
    }
    return VisitPageSpread(spread);
}

int Visitor::VisitDesignObject(Visited<DesignObject> design)
{
    int r = VisitDrawObject(design.As<DrawObject>());
    if (r != WALK_CONTINUE)
        return r;
    return Tree::Visit(design.Node(), this, false);
}

int Visitor::VisitAllObjects(Tree* object)
{
    return Tree::VisitInOrder(object, this);
}
