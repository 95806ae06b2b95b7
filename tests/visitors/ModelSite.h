#pragma once
// A small site for the model visitors' tests: one master, two page spreads
// (the first of two pages on the master), real shapes and groups, and the
// pasteboard.
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"

#include <memory>
#include <string>

namespace vt::test {

inline QuickShape* Shape(Tree* parent, const wchar_t* label, CRect box = CRect(0, 0, 1000, 1000))
{
    auto* shape = new QuickShape;
    shape->SetLabel(label);
    parent->AppendChild(shape);
    shape->InitialiseInRect(box);
    return shape;
}

inline GroupObject* Group(Tree* parent, const wchar_t* label)
{
    auto* group = new GroupObject;
    group->SetLabel(label);
    parent->AppendChild(group);
    return group;
}

inline std::string Labels(const std::vector<DrawObject*>& objects)
{
    std::string out;
    for (const DrawObject* o : objects)
        out += (out.empty() ? "" : " ") + std::string(o->GetLabel().begin(), o->GetLabel().end());
    return out;
}

inline std::string Labels(const Selection& selection)
{
    std::vector<DrawObject*> objects;
    for (int i = 0; i < selection.GetCount(); ++i)
        objects.push_back(selection.GetObjectAt(i));
    return Labels(objects);
}

struct ModelSite {
    struct Registration {
        Registration()
        {
            RegisterDocumentClasses();
            RegisterObjectClasses();
            RegisterShapeClasses();
        }
    } registration;
    KendrelDoc doc;
    Spread* master;
    Spread* p0;
    Spread* p1;
    GroupObject* group;

    ModelSite()
    {
        master = new Spread;
        doc.InsertMasterSpread(master);
        master->InsertPage(std::make_unique<Page>(CRect(0, 0, 10000, 10000), false), nullptr);
        Shape(master->GetFirstLayer(), L"m");
        p0 = new Spread;
        doc.InsertSpread(p0);
        p0->InsertPage(std::make_unique<Page>(CRect(0, 0, 10000, 10000), false), master);
        p0->InsertPage(std::make_unique<Page>(CRect(10000, 0, 20000, 10000), false), master);
        group = Group(p0->GetTopLayer(), L"g");
        Shape(group, L"g.a", CRect(100, 100, 600, 600));
        Shape(group, L"g.b", CRect(700, 100, 900, 600));
        Shape(p0->GetTopLayer(), L"left", CRect(1000, 1000, 2000, 2000));
        const CRect second = p0->GetPageRect(1);
        // Past the first page's right edge: on the second page only.
        Shape(p0->GetTopLayer(), L"right", CRect(second.right - 2000, 1000, second.right - 1000, 2000));
        p1 = new Spread;
        doc.InsertSpread(p1);
        p1->InsertPage(std::make_unique<Page>(CRect(0, 0, 10000, 10000), false), master);
        Shape(p1->GetTopLayer(), L"p1");
        Shape(doc.GetModeSpread()->GetFirstLayer(), L"pasteboard");
    }

    // A second layer on the first spread, with one object.
    Layer* AddLayer(const wchar_t* objectLabel)
    {
        auto* layer = new Layer;
        p0->AppendChild(layer);
        Shape(layer, objectLabel, CRect(3000, 3000, 4000, 4000));
        return layer;
    }
};

} // namespace vt::test
