#pragma once
// Gathers the top-level objects of one page of a spread, optionally of one
// layer only. Hidden and non-printing layers are searched too; nothing
// inside forms, panels or merge areas is gathered.
#include "visitors/InfoVisitorEx.h"

class Layer;
class Page;

class OnPageVisitor : public InfoVisitorEx {
public:
    OnPageVisitor(Spread* spread, Page* page, Layer* layer, bool enterGroups);

    int VisitLayer(Visited<Layer> layer) override;
    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitGroupObject(Visited<GroupObject> group) override;
    int VisitInnerSpread(Visited<InnerSpread> spread) override;

private:
    void GatherIfOnPage(DrawObject* object);

    Spread* m_spread;
    Page* m_page;
    Layer* m_layer;
};
