#pragma once
// A small site for the resource and link passes: two pages and a master,
// pictures sharing resources, a group, shapes joined by links, hyperlinks.
#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/geometry/O2DRegisterClasses.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "web/export/resources/FileResource.h"
#include "web/objects/navtree/RegisterNavTreeClasses.h"
#include "web/objects/video/RegisterVideoClasses.h"

#include <gtest/gtest.h>

namespace vt::test {

inline void RegisterWebVisitorTestClasses()
{
    static const bool done = [] {
        O2DRegisterClasses();
        OrvelGDI::RegisterGraphicsClasses();
        OrvelGDI::DocResource::RegisterClasses();
        RegisterResourceClasses();
        RegisterDocumentClasses();
        RegisterObjectClasses();
        RegisterShapeClasses();
        RegisterPictureClasses();
        RegisterNavTreeClasses();
        RegisterVideoClasses();
        return true;
    }();
    (void)done;
}

// An embedded picture of one colour (shade tells pictures apart).
inline Kernel::CPtr<OrvelGDI::BitmapResource> Picture(uint8_t shade, int side = 4)
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(side, side, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side * 3; ++x)
            bitmap.GetRow(y)[x] = shade;
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    return resource;
}

template <class T>
T* Put(Tree* parent, T* object, const wchar_t* label, CRect box = CRect(0, 0, 1000, 1000))
{
    object->SetLabel(label);
    parent->AppendChild(object);
    object->SetTransform(O2DLtGeneral(1, 0, box.left, 0, 1, box.top));
    return object;
}

inline QuickShape* ShapeIn(Tree* parent, const wchar_t* label, CRect box = CRect(0, 0, 1000, 1000))
{
    auto* shape = new QuickShape;
    shape->SetLabel(label);
    parent->AppendChild(shape);
    shape->InitialiseInRect(box);
    return shape;
}

inline BitmapObject* PictureIn(Tree* parent, const wchar_t* label, OrvelGDI::BitmapResource* resource)
{
    auto* picture = new BitmapObject(resource);
    picture->SetLabel(label);
    parent->AppendChild(picture);
    picture->InitialiseInRect(CRect(0, 0, 2000, 2000));
    return picture;
}

inline DrawObject* Find(Tree* root, const wchar_t* label)
{
    for (Tree* c = root->GetFirstChild(); c; c = c->GetNextSibling()) {
        DrawObject* d = DrawObject::AsDrawObject(c);
        if (d && d->GetLabel() == label)
            return d;
        if (DrawObject* below = Find(c, label))
            return below;
    }
    return nullptr;
}

struct WebSite {
    struct Registration {
        Registration() { RegisterWebVisitorTestClasses(); }
    } registration;
    KendrelDoc doc;
    Spread* master;
    Spread* home;
    Spread* about;

    WebSite()
    {
        master = new Spread;
        doc.InsertMasterSpread(master);
        master->InsertPage(std::make_unique<Page>(), nullptr);
        home = new Spread;
        doc.InsertSpread(home);
        home->InsertPage(std::make_unique<Page>(), master);
        about = new Spread;
        doc.InsertSpread(about);
        about->InsertPage(std::make_unique<Page>(), master);
    }
};

} // namespace vt::test
