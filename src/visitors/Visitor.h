#pragma once
// Base of every pass over objects: construct on the stack with the walk
// options, call one walk, read the results, destroy. A walk answers 0 when
// everything was walked; the first non-zero result ends it and is returned.

#include "visitors/VisitorObject.h"

class IStory;
class IStoryOwner;
class KendrelDoc;
class KendrelView;
class Page;
class Selection;
class Spread;

class Visitor : public VisitorObject {
public:
    Visitor(uint32_t flags, bool forward) : VisitorObject(flags, forward) {}
    ~Visitor() override;

    // What a view shows; nothing by default.
    virtual int VisitView(KendrelView* view);
    // The whole document: master spreads, page spreads, the mode spread,
    // typed spreads 2 and 1, the logo spread and the theme-graphic manager,
    // in that order.
    virtual int VisitDocument(KendrelDoc* document);
    virtual int VisitMasterSpread(Spread* spread);
    virtual int VisitModeSpread(Spread* spread);
    // Nothing by default.
    virtual int VisitLogoSpread(Spread* spread);
    // No walk of this class calls these two.
    virtual int VisitSpareSpread1(Spread* spread);
    virtual int VisitSpareSpread2(Spread* spread);
    virtual int VisitPageSpread(Spread* spread);
    // The spread's layers and their objects, then its pages.
    virtual int VisitPageContent(Spread* spread);
    // The object's own Accept (double dispatch).
    virtual int AcceptObject(Tree* object);
    // The object and its subtree.
    virtual int VisitSubtree(Tree* object);
    // Nothing by default.
    virtual int VisitPage(Page* page);
    // Each selected object with its subtree, in selection order.
    virtual int VisitSelection(Selection* selection);
    // Nothing by default.
    virtual int VisitThemeGraphicMgr(Spread* manager);
    virtual int VisitItem(Tree* object);
    // A container object (a web form or other inner spread) and its subtree.
    virtual int VisitContainer(Tree* object);
    // The objects anchored in the story (and in its notes when asked):
    // 0, or 2 when a visit stopped the walk.
    virtual int VisitStory(IStory* story, bool includeNotes);
    // Each story of a text object in turn, until one answers 2.
    virtual int VisitStories(IStoryOwner* textObject, bool includeNotes);
    // An object anchored in text: walked here only when it is not in the
    // object tree (the tree walk reaches it otherwise).
    virtual int VisitAnchoredObject(Tree* object);
    // The masters under each page of the spread, layer by layer, then the
    // spread. With numbered, each master shows the number of the page it is
    // visited for, and its own numbering is put back afterwards.
    virtual int VisitRepeatedItems(Spread* spread, bool numbered);

    // A design is not a child in the document's tree; its own children are
    // walked here, once.
    int VisitDesignObject(Visited<DesignObject> design) override;

    // A plain pre-order walk, children first to last whatever the sibling
    // order; any non-zero result (1 included) ends the whole walk.
    int VisitAllObjects(Tree* object);
};
